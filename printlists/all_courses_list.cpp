/*
 * Fills "Liste aller Kurse". After loading the designed report and its header, a build handler
 * walks the courses 1 to AnzKurse. For each course it sets six memos and shows the detail band
 * once. KursStaerkeText counts students by sex across their course slots for the strength column.
 */
#include "printlists/all_courses_list.h"

#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report_header.h"

namespace drucklisten {

namespace {

const char* const kListeAllerKurseObjekte[] = {"MemoNr",       "MemoFach",     "MemoKursKurz",
                                               "MemoKursLang", "MemoSchueler", "MemoKursleiter"};

} // namespace

QString KursStaerkeText(const TClassSchueler& aSchueler, const tRecSeKurs& aKurs) {
    int m = 0;
    int w = 0;
    // Students and their slots are counted from 1. Each of a student's 15 slots that matches the
    // short form counts once, so a student holding the course in two slots adds two.
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        const tRecSeSchueler& s = (*aSchueler.Schueler)[i];
        for (int l = 1; l <= 15; ++l) {
            if (!(s.sKurs[l] == aKurs.kKurzform))
                continue;
            if (s.sGeschlecht == ShortString<1>("w"))
                ++w;
            else
                ++m;
        }
    }
    if (m + w == 0)
        return {};
    // Example: 12 matches with a sex other than "w" and 10 with "w" give "22 (12,10)".
    return QStringLiteral("%1 (%2,%3)").arg(m + w).arg(m).arg(w);
}

void ListeAllerKurseEinrichten(report::Report& aReport, const TKursKopien& aKopien, int aJahrgang) {
    report::VorlageLaden(aReport, kListeAllerKurseVorlage);
    for (const char* name : kListeAllerKurseObjekte)
        ReportObjektSuchen(&aReport, QString::fromLatin1(name));
    ReportKopfFuellen(&aReport, QStringLiteral("Liste aller Kurse"), aJahrgang);
    // aKopien is captured by reference. The memo and band lookups run once per build, not once per
    // course.
    aReport.onBuild = [&aKopien](report::Builder& b) {
        report::Report* r = &b.report();
        report::Memo* nr = ReportMemoSuchen(r, QStringLiteral("MemoNr"));
        report::Memo* fach = ReportMemoSuchen(r, QStringLiteral("MemoFach"));
        report::Memo* kurz = ReportMemoSuchen(r, QStringLiteral("MemoKursKurz"));
        report::Memo* lang = ReportMemoSuchen(r, QStringLiteral("MemoKursLang"));
        report::Memo* schueler = ReportMemoSuchen(r, QStringLiteral("MemoSchueler"));
        report::Memo* leiter = ReportMemoSuchen(r, QStringLiteral("MemoKursleiter"));
        report::Band* folgeKopf = ReportBandSuchen(r, QStringLiteral("MasterDataFolgeKopf"));
        report::Band* zeile = ReportBandSuchen(r, QStringLiteral("DetailData1"));
        // The list starts under the title; every further page under the column heads.
        const auto kopfZeigen = [&] { report::ZeileZeigen(b, *folgeKopf); };
        // The title band is shown once, before the course lines.
        b.ShowBand(QStringLiteral("MasterData1"));
        for (int n = 1; n <= aKopien.Kurse.AnzKurse; ++n) {
            const tRecSeKurs& kurs = (*aKopien.Kurse.Kurse)[n];
            nr->setText(ZeilenNummer(n));
            fach->setText(kurs.kFach.toString());
            kurz->setText(kurs.kKurzform.toString());
            lang->setText(kurs.kLangform.toString());
            schueler->setText(KursStaerkeText(aKopien.Schueler, kurs));
            leiter->setText(aKopien.Kursleiter(kurs));
            report::ZeileZeigen(b, *zeile, kopfZeigen);
        }
    };
}

} // namespace drucklisten
