/*
 * Prints the examination boards of the shared planning memory Planung, one table row per board.
 * PkKommissionenSortieren reorders the boards inside that memory. PkBerichtEinrichten checks the
 * template objects, adjusts the leader heading and the header, and installs PkBauen as the build
 * handler. PkBauen fills the memos of the same band for each board and shows it.
 */
#include "printlists/exam_board_list.h"

#include "exams/board_terms.h"
#include "exams/planning_memory.h"
#include "foundation/text/exchange_sort.h"
#include "printlists/exam_list_planning.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <QStringList>

#include <algorithm>

namespace drucklisten {

namespace {

const char* const kPkObjekte[] = {"MemoKopfLeiter", "MemoKopfPruefer",  "MemoKopfProtokollant", "MemoKopfBeisitzer",
                                  "MemoNr",         "MemoFach",         "MemoKlasse",           "MemoLeiter",
                                  "MemoPruefer",    "MemoProtokollant", "MemoBeisitzer"};

// Looks the memo up by name on every call, through the same lookup that PkBerichtEinrichten has
// already run for all eleven names.
void PkSetzen(report::Report& aReport, const char* aName, const QString& aText) {
    ReportMemoSuchen(&aReport, QString::fromLatin1(aName))->setText(aText);
}

} // namespace

void PkKommissionenSortieren() {
    tPlanungSpeicher& p = *Planung;
    ExchangeSortArray(p.PpFpa, 1, p.PpAnzFpa, [](const tRecSePpFpa& a, const tRecSePpFpa& b) {
        // The key joins the subject and class texts and compares them ordinally, case-sensitive by
        // QString::compare's default.
        return (a.Fach + a.Klasse).compare(b.Fach + b.Klasse) > 0;
    });
}

void PkBerichtEinrichten(report::Report& aReport, int aBundesland) {
    ReportBandSuchen(&aReport, QStringLiteral("MasterDataTabelle"));
    for (const char* name : kPkObjekte)
        ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    // Any other federal state keeps the template's heading.
    if (aBundesland == 9)
        PkSetzen(aReport, "MemoKopfLeiter", QStringLiteral("FPL"));
    else if (aBundesland == 13 || aBundesland == 16)
        PkSetzen(aReport, "MemoKopfLeiter", QStringLiteral("Vorsitz"));
    PruefungslisteKopfFuellen(&aReport, PpTitel(BegriffeLang), Planung && Planung->PpKlassenstufe > 0);
    aReport.onBuild = [](report::Builder& b) { PkBauen(b); };
}

void PkBauen(report::Builder& aBuilder) {
    report::Report& r = aBuilder.report();
    const tPlanungSpeicher& p = *Planung;
    // Teacher lookups search at most MaxPpLehrer entries, even when the copy holds more.
    const int anzLehrer = std::min(p.PpLehrerKopie.AnzLehrer, MaxPpLehrer);
    report::Band* const zeile = ReportBandSuchen(&r, QStringLiteral("MasterDataTabelle"));
    TLangformen langformen;
    const auto lang = [&langformen](const StrKurzLe& aKurz) { return langformen(aKurz.toString()); };
    for (int k = 1; k <= p.PpAnzFpa; ++k) {
        const tRecSePpFpa& fpa = p.PpFpa[k];
        PkSetzen(r, "MemoNr", ZeilenNummer(k));
        PkSetzen(r, "MemoFach", fpa.Fach);
        PkSetzen(r, "MemoKlasse", fpa.Klasse);
        // The first three roles go through TLangformen. The assessors in slots 4 to 6 are looked
        // up in the planning teacher list instead.
        PkSetzen(r, "MemoLeiter", lang(fpa.Lehrer[1]));
        PkSetzen(r, "MemoPruefer", lang(fpa.Lehrer[2]));
        PkSetzen(r, "MemoProtokollant", lang(fpa.Lehrer[3]));
        QStringList beisitzer;
        for (int platz = 4; platz <= 6; ++platz) {
            const int l = PpLehrerSuchen(fpa.Lehrer[platz].toString(), anzLehrer, p.PpLehrer);
            // An assessor who is not found is left out. Names are joined with a comma and no
            // space, so two found out of three give two names and one comma.
            if (l > 0)
                beisitzer << p.PpLehrer[l].lLangform;
        }
        PkSetzen(r, "MemoBeisitzer", beisitzer.join(QLatin1Char(',')));
        report::ZeileZeigen(aBuilder, *zeile);
    }
}

} // namespace drucklisten
