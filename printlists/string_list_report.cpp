#include "printlists/string_list_report.h"

#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report_header.h"

namespace drucklisten {

void StringListeBerichtEinrichten(report::Report& aReport, const QStringList& aZeilen, const QString& aTitel,
                                  int aJahrgang)
{
    report::VorlageLaden(aReport, kStringListeVorlage);
    ReportMemoSuchen(&aReport, QStringLiteral("MemoNr"));
    ReportMemoSuchen(&aReport, QStringLiteral("MemoSchuelername"));
    ReportKopfFuellen(&aReport, aTitel.isEmpty() ? QStringLiteral("Liste") : aTitel, aJahrgang);
    aReport.onBuild = [aZeilen](report::Builder& b) {
        report::Memo* nr = ReportMemoSuchen(&b.report(), QStringLiteral("MemoNr"));
        report::Memo* name = ReportMemoSuchen(&b.report(), QStringLiteral("MemoSchuelername"));
        for (int i = 0; i < aZeilen.size(); ++i) {
            nr->setText(QString::number(i + 1));
            name->setText(aZeilen.at(i));
            b.ShowBand(QStringLiteral("MasterData1"));
        }
    };
}

} // namespace drucklisten
