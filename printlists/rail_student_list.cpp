#include "printlists/rail_student_list.h"

#include "coursedata/student_rail_helpers.h"
#include "coursedata/student_selection.h"
#include "foundation/text/text_helpers.h"
#include "printlists/rail_columns.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report_header.h"

#include <array>

namespace drucklisten {

namespace {

constexpr int kKursPlaetze = 15;

} // namespace

bool SchuelerlisteSchienenAuswaehlen(const TClassSchueler& aSchueler, TMemIniFile& aAuswahlIni, QStringList& aNamen) {
    return SchuelerAuswahlBearbeiten(kSchuelerlisteSchienenAuswahl, QString(), aSchueler, aAuswahlIni, aNamen);
}

void SchuelerlisteSchienenEinrichten(report::Report& aReport, const QStringList& aNamen, const TClassFaecher& aFaecher,
                                     const TClassSchueler& aSchueler, const TClassSchienen& aSchienen, int aJahrgang) {
    report::VorlageLaden(aReport, kSchuelerlisteSchienenVorlage);
    const tSchienenMemos staerke = SchienenMemosSuchen(aReport, QStringLiteral("MemoStaerke"));
    for (const char* name : {"MemoNr", "MemoSchueler", "MemoKlasse", "MemoStunden"})
        ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    SchienenMemosSuchen(aReport, QStringLiteral("MemoFach"));

    ReportKopfFuellen(&aReport, QStringLiteral("Schülerliste Schienen"), aJahrgang);
    for (int k = 1; k <= kListenSchienen; ++k)
        staerke[size_t(k)]->setText(ZahlOhneNull(SchuelerInSchiene(k, aSchueler, aSchienen)));

    aReport.onBuild = [aNamen, &aFaecher, &aSchueler, &aSchienen](report::Builder& b) {
        report::Report& r = b.report();
        report::Memo* nr = ReportMemoSuchen(&r, QStringLiteral("MemoNr"));
        report::Memo* name = ReportMemoSuchen(&r, QStringLiteral("MemoSchueler"));
        report::Memo* klasse = ReportMemoSuchen(&r, QStringLiteral("MemoKlasse"));
        report::Memo* stunden = ReportMemoSuchen(&r, QStringLiteral("MemoStunden"));
        const tSchienenMemos fach = SchienenMemosSuchen(r, QStringLiteral("MemoFach"));
        report::Band* zeile = ReportBandSuchen(&r, QStringLiteral("MasterData1"));
        // Looked up once for the whole list, not once a row.
        const QHash<QString, int> nummern = SchuelerNamenIndex(aSchueler);
        const QHash<QString, QList<int>> kursSchienen = KursSchienenIndex(aSchienen);
        int n = 0;
        for (const QString& eintrag : aNamen) {
            const int s = nummern.value(eintrag);
            if (s == 0)
                continue;
            const tRecSeSchueler& schueler = (*aSchueler.Schueler)[s];
            nr->setText(ZeilenNummer(++n));
            name->setText(eintrag);
            klasse->setText(schueler.sKlasse.toString());
            stunden->setText(QString());
            for (int k = 1; k <= kListenSchienen; ++k)
                fach[size_t(k)]->setText(QString());
            for (int p = 1; p <= kKursPlaetze; ++p) {
                if (schueler.sKurs[p].isEmpty())
                    continue;
                const QString kurs = schueler.sKurs[p].toString();
                for (int k : kursSchienen.value(kurs)) {
                    if (k <= kListenSchienen)
                        fach[size_t(k)]->setText(kurs);
                }
            }
            stunden->setText(QString::number(SchuelerStundenzahl(s, 0, aSchueler, aFaecher)));
            if (n == 1)
                b.ShowBand(QStringLiteral("PageHeader1"));
            report::ZeileZeigen(b, *zeile);
        }
    };
}

} // namespace drucklisten
