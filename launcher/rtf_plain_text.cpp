#include "launcher/rtf_plain_text.h"

#include "foundation/text/ansi_codec.h"

#include <QSet>
#include <QVector>

namespace {

// Groups whose text is not part of the document.
bool istZiel(const QString& aWort) {
    static const QSet<QString> ziele = {
        QStringLiteral("fonttbl"),   QStringLiteral("colortbl"),          QStringLiteral("stylesheet"),
        QStringLiteral("info"),      QStringLiteral("pict"),              QStringLiteral("header"),
        QStringLiteral("headerl"),   QStringLiteral("headerr"),           QStringLiteral("headerf"),
        QStringLiteral("footer"),    QStringLiteral("footerl"),           QStringLiteral("footerr"),
        QStringLiteral("footerf"),   QStringLiteral("footnote"),          QStringLiteral("object"),
        QStringLiteral("fldinst"),   QStringLiteral("listtable"),         QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),   QStringLiteral("generator"),         QStringLiteral("filetbl"),
        QStringLiteral("revtbl"),    QStringLiteral("themedata"),         QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"),      QStringLiteral("xmlnstbl"),
        QStringLiteral("pgdsctbl"),  QStringLiteral("shppict"),           QStringLiteral("nonshppict"),
    };
    return ziele.contains(aWort);
}

QString ersatz(const QString& aWort) {
    if (aWort == QLatin1String("par") || aWort == QLatin1String("line") || aWort == QLatin1String("sect")
        || aWort == QLatin1String("row"))
        return QStringLiteral("\n");
    if (aWort == QLatin1String("tab") || aWort == QLatin1String("cell"))
        return QStringLiteral("\t");
    if (aWort == QLatin1String("emdash"))
        return QStringLiteral("\u2014");
    if (aWort == QLatin1String("endash"))
        return QStringLiteral("\u2013");
    if (aWort == QLatin1String("bullet"))
        return QStringLiteral("\u2022");
    if (aWort == QLatin1String("lquote"))
        return QStringLiteral("\u2018");
    if (aWort == QLatin1String("rquote"))
        return QStringLiteral("\u2019");
    if (aWort == QLatin1String("ldblquote"))
        return QStringLiteral("\u201C");
    if (aWort == QLatin1String("rdblquote"))
        return QStringLiteral("\u201D");
    return {};
}

bool istHex(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

struct Gruppe {
    bool ueberspringen = false;
    int uc = 1; // fallback characters after "\u"
};

} // namespace

bool IstRtf(const QString& aText) {
    return aText.startsWith(QLatin1String("{\\rtf"));
}

QString RtfKlartext(const QString& aRtf) {
    QString ergebnis;
    QVector<Gruppe> stapel{Gruppe()};
    int fallback = 0; // fallback characters still to skip
    const qsizetype n = aRtf.size();
    qsizetype i = 0;
    // Whether a group begins here: its first control word decides a destination.
    bool gruppenAnfang = false;

    auto ausgeben = [&](const QString& aText) {
        if (fallback > 0) {
            --fallback;
            return;
        }
        if (!stapel.last().ueberspringen)
            ergebnis += aText;
    };

    while (i < n) {
        const QChar c = aRtf[i];
        if (c == QLatin1Char('{')) {
            stapel.append(stapel.last());
            gruppenAnfang = true;
            fallback = 0;
            ++i;
            continue;
        }
        if (c == QLatin1Char('}')) {
            if (stapel.size() > 1)
                stapel.removeLast();
            gruppenAnfang = false;
            fallback = 0;
            ++i;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++i;
            continue;
        }
        if (c != QLatin1Char('\\')) {
            gruppenAnfang = false;
            ausgeben(QString(c));
            ++i;
            continue;
        }
        // A control symbol or word.
        ++i;
        if (i >= n)
            break;
        const QChar s = aRtf[i];
        if (!s.isLetter() || s.unicode() > 127) {
            ++i;
            if (s == QLatin1Char('*')) {
                if (gruppenAnfang)
                    stapel.last().ueberspringen = true;
            } else if (s == QLatin1Char('\'')) {
                if (i + 1 < n && istHex(aRtf[i]) && istHex(aRtf[i + 1])) {
                    const auto byte = static_cast<unsigned char>(aRtf.mid(i, 2).toUInt(nullptr, 16));
                    i += 2;
                    ausgeben(QString(Ansi::decodeByte(byte)));
                }
            } else if (s == QLatin1Char('~')) {
                ausgeben(QStringLiteral("\u00A0"));
            } else if (s == QLatin1Char('_')) {
                ausgeben(QStringLiteral("-"));
            } else if (s == QLatin1Char('\\') || s == QLatin1Char('{') || s == QLatin1Char('}')) {
                ausgeben(QString(s));
            } else if (s == QLatin1Char('\r') || s == QLatin1Char('\n')) {
                ausgeben(QStringLiteral("\n"));
            }
            gruppenAnfang = false;
            continue;
        }
        const qsizetype wortAnfang = i;
        while (i < n && aRtf[i].unicode() < 128 && aRtf[i].isLetter())
            ++i;
        const QString wort = aRtf.mid(wortAnfang, i - wortAnfang);
        const qsizetype zahlAnfang = i;
        if (i < n && aRtf[i] == QLatin1Char('-'))
            ++i;
        while (i < n && aRtf[i].isDigit() && aRtf[i].unicode() < 128)
            ++i;
        const bool mitZahl = i > zahlAnfang && !(i == zahlAnfang + 1 && aRtf[zahlAnfang] == QLatin1Char('-'));
        const int zahl = mitZahl ? aRtf.mid(zahlAnfang, i - zahlAnfang).toInt() : 0;
        if (i < n && aRtf[i] == QLatin1Char(' '))
            ++i;

        const bool anfang = gruppenAnfang;
        gruppenAnfang = false;
        if (anfang && istZiel(wort)) {
            stapel.last().ueberspringen = true;
            continue;
        }
        if (wort == QLatin1String("uc")) {
            stapel.last().uc = qMax(0, zahl);
        } else if (wort == QLatin1String("u") && mitZahl) {
            const int einheit = zahl < 0 ? zahl + 65536 : zahl;
            fallback = 0;
            ausgeben(QString(QChar(char16_t(einheit))));
            fallback = stapel.last().uc;
        } else {
            const QString text = ersatz(wort);
            if (!text.isEmpty())
                ausgeben(text);
        }
    }
    return ergebnis;
}
