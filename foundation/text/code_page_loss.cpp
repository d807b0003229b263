/*
 * Collects, record by record, the characters that Windows-1252 cannot hold and turns them into one
 * confirmation question. Pruefen is called once per text. Consecutive calls with the same record
 * description merge into one entry, so a record's texts should be checked one after the other.
 * Frage lists the first ten entries, and Bestaetigt asks only when something was noted.
 */
#include "foundation/text/code_page_loss.h"

#include "foundation/core/dialogs.h"
#include "foundation/text/ansi_codec.h"

#include <algorithm>

QStringList NichtAnsiZeichen(const QString& aText) {
    QStringList zeichen;
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText.at(i);
        // A surrogate pair is one character.
        if (c.isHighSurrogate() && i + 1 < aText.size() && aText.at(i + 1).isLowSurrogate()) {
            const QString paar = aText.mid(i, 2);
            if (!zeichen.contains(paar))
                zeichen << paar;
            ++i;
            continue;
        }
        // A typed '?' is skipped: encodeChar maps it to '?' as well, which would otherwise look
        // like a lost character.
        if (c != QLatin1Char('?') && Ansi::encodeChar(c) == '?' && !zeichen.contains(QString(c)))
            zeichen << QString(c);
    }
    return zeichen;
}

void AnsiVerluste::Pruefen(const QString& aDatensatz, const QString& aText) {
    const QStringList zeichen = NichtAnsiZeichen(aText);
    if (zeichen.isEmpty())
        return;
    // An entry starts only when the record differs from the last one noted, so records A, B, A
    // give three entries, not two.
    if (m_eintraege.isEmpty() || m_eintraege.last().datensatz != aDatensatz)
        m_eintraege.append({aDatensatz, {}});
    QStringList& bisher = m_eintraege.last().zeichen;
    for (const QString& z : zeichen) {
        if (!bisher.contains(z))
            bisher << z;
    }
}

QString AnsiVerluste::Frage() const {
    constexpr qsizetype kHoechstens = 10;
    const QString umbruch = QStringLiteral("\n\r");
    QString text = QStringLiteral("Die Datei wird im Zeichensatz Windows-1252 geschrieben, den ihr Leser erwartet. "
                                  "Diese Zeichen gibt es darin nicht, sie werden als \"?\" geschrieben:") +
                   umbruch;
    // With 13 entries, the first 10 are listed, followed by "und 3 weitere".
    for (qsizetype i = 0; i < std::min(kHoechstens, m_eintraege.size()); ++i) {
        const Eintrag& e = m_eintraege.at(i);
        QStringList zitiert;
        for (const QString& z : e.zeichen)
            zitiert << QLatin1Char('"') + z + QLatin1Char('"');
        text += e.datensatz + QStringLiteral(": ") + zitiert.join(QStringLiteral(", ")) + umbruch;
    }
    if (m_eintraege.size() > kHoechstens)
        text += QStringLiteral("und %1 weitere").arg(m_eintraege.size() - kHoechstens) + umbruch;
    return text + QStringLiteral("Trotzdem speichern?");
}

bool AnsiVerluste::Bestaetigt() const {
    if (Leer())
        return true;
    // Any answer other than mrOk, Cancel included, counts as not confirmed.
    return DialogFacility::instance().message(MessageKind::Warning, Frage(), mbOKCancel) == mrOk;
}
