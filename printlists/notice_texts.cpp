/*
 * Reads, writes and prints the notice texts shown above and below a list. Each text has kZeilen
 * upper and kZeilen lower lines, stored in a settings section under numbered keys and cut to the
 * length the 8-bit settings hold. MitteilungenFuellen puts the non-empty lines into the report's
 * memos and sizes or hides their bands. It returns whether a lower notice exists, and that result
 * is what the caller passes to MitteilungUntenZeigen.
 */
#include "printlists/notice_texts.h"

#include "foundation/files/mem_ini.h"
#include "foundation/text/ansi_codec.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <algorithm>

namespace drucklisten {

namespace {

// Keys are numbered from 1, for example "TextMitteilungOben1" to "TextMitteilungUnten" plus
// kZeilen.
QString Schluessel(bool aOben, int aZeile) {
    return (aOben ? QStringLiteral("TextMitteilungOben") : QStringLiteral("TextMitteilungUnten")) +
           QString::number(aZeile);
}

// One line as the 8-bit settings hold it.
QString Gekuerzt(const QString& aZeile) {
    // The line is cut by encoded bytes, not by characters, and then decoded back.
    return Ansi::decode(Ansi::encode(aZeile).left(TMitteilungstexte::kLaenge));
}

} // namespace

void MitteilungenLesen(const TMemIniFile& aIni, const QString& aAbschnitt, TMitteilungstexte& aTexte) {
    for (int i = 1; i <= TMitteilungstexte::kZeilen; ++i) {
        QString& oben = aTexte.Oben[size_t(i - 1)];
        QString& unten = aTexte.Unten[size_t(i - 1)];
        // The current value is the default, so a missing key keeps it, but it is shortened either
        // way.
        oben = Gekuerzt(aIni.ReadString(aAbschnitt, Schluessel(true, i), oben));
        unten = Gekuerzt(aIni.ReadString(aAbschnitt, Schluessel(false, i), unten));
    }
}

void MitteilungenSchreiben(TMemIniFile& aIni, const QString& aAbschnitt, const TMitteilungstexte& aTexte) {
    for (int i = 1; i <= TMitteilungstexte::kZeilen; ++i) {
        // Lines are shortened before writing too, so the file holds no longer lines.
        aIni.WriteString(aAbschnitt, Schluessel(true, i), Gekuerzt(aTexte.Oben[size_t(i - 1)]));
        aIni.WriteString(aAbschnitt, Schluessel(false, i), Gekuerzt(aTexte.Unten[size_t(i - 1)]));
    }
}

QStringList MitteilungZeilen(const std::array<QString, TMitteilungstexte::kZeilen>& aZeilen) {
    QStringList zeilen;
    for (const QString& z : aZeilen) {
        // Empty lines are dropped, so blank lines between texts close up.
        if (!z.isEmpty())
            zeilen.append(z);
    }
    return zeilen;
}

std::array<QString, TMitteilungstexte::kZeilen> MitteilungAusZeilen(const QStringList& aZeilen) {
    std::array<QString, TMitteilungstexte::kZeilen> zeilen;
    // Lines beyond kZeilen are ignored, and missing ones stay empty.
    for (int i = 0; i < TMitteilungstexte::kZeilen && i < aZeilen.size(); ++i)
        zeilen[size_t(i)] = Gekuerzt(aZeilen.at(i));
    return zeilen;
}

bool MitteilungenFuellen(report::Report& aReport, const TMitteilungstexte& aTexte) {
    const QStringList oben = MitteilungZeilen(aTexte.Oben);
    const QStringList unten = MitteilungZeilen(aTexte.Unten);
    report::Memo* memoOben = ReportMemoSuchen(&aReport, QStringLiteral("MemoMitteilungOben"));
    report::Memo* memoUnten = ReportMemoSuchen(&aReport, QStringLiteral("MemoMitteilungUnten"));
    report::Band* fuss = ReportBandSuchen(&aReport, QStringLiteral("ColumnFooter1"));
    memoOben->setLines(oben);
    // Without an upper text, the memo is hidden and ChildMitteilung shrinks to zero height.
    if (oben.isEmpty()) {
        memoOben->visible = false;
        ReportBandSuchen(&aReport, QStringLiteral("ChildMitteilung"))->height = 0;
    }
    memoUnten->setLines(unten);
    if (unten.isEmpty()) {
        fuss->visible = false;
        return false;
    }
    // The starting height is 12 per line plus 32; three lines give 68.
    fuss->height = 12.0 * double(unten.size()) + 32;
    // The memo ends with its band at the foot of the column, not below the paper;
    // lines that need more room make the band higher.
    memoUnten->height = fuss->height - memoUnten->top;
    // The memo is then resized to the height its text needs.
    memoUnten->height = report::MemoBenoetigteHoehe(*memoUnten, memoUnten->text());
    fuss->height = std::max(fuss->height, memoUnten->top + memoUnten->height);
    return true;
}

void MitteilungUntenZeigen(report::Builder& aBuilder, bool aZeigen) {
    if (aZeigen)
        aBuilder.ShowBand(QStringLiteral("MasterDataMitteilungUnten"));
}

} // namespace drucklisten
