/*
 * Sets up the string list report: loads the template, checks that the row memos exist, fills the
 * header, and installs a build handler that prints one numbered row per line.
 */
#include "printlists/string_list_report.h"

#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report_header.h"

namespace drucklisten {

void StringListeBerichtEinrichten(report::Report& aReport, const QStringList& aZeilen, const QString& aTitel,
                                  int aJahrgang) {
    report::VorlageLaden(aReport, kStringListeVorlage);
    // These lookups run only so that a missing memo throws now, before any build starts.
    ReportMemoSuchen(&aReport, QStringLiteral("MemoNr"));
    ReportMemoSuchen(&aReport, QStringLiteral("MemoSchuelername"));
    ReportKopfFuellen(&aReport, aTitel.isEmpty() ? QStringLiteral("Liste") : aTitel, aJahrgang);
    // A long title wraps at its own size; the header grows for it.
    if (report::Memo* titel = aReport.findMemo(QStringLiteral("MemoTitel")))
        report::MemoGanzZeigen(aReport, *titel);
    // The lines are captured by value, so the handler keeps its own copy. It looks its objects up
    // again in the builder's report.
    aReport.onBuild = [aZeilen](report::Builder& b) {
        report::Memo* nr = ReportMemoSuchen(&b.report(), QStringLiteral("MemoNr"));
        report::Memo* name = ReportMemoSuchen(&b.report(), QStringLiteral("MemoSchuelername"));
        report::Band* zeile = ReportBandSuchen(&b.report(), QStringLiteral("MasterData1"));
        for (int i = 0; i < aZeilen.size(); ++i) {
            // Rows are numbered from 1.
            nr->setText(ZeilenNummer(i + 1));
            name->setText(aZeilen.at(i));
            report::ZeileZeigen(b, *zeile);
        }
    };
}

} // namespace drucklisten
