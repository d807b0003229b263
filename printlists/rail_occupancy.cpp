#include "printlists/rail_occupancy.h"

#include "coursedata/student_rail_helpers.h"
#include "foundation/core/error.h"
#include "printlists/rail_columns.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/text_layout.h"
#include "printlists/report_header.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace drucklisten {

namespace {

constexpr int kPlaetze = 20;

// Lines are looked up as objects: their left edge and width are changed.
report::ReportObject* ObjektSuchen(report::Report& aReport, const QString& aName) {
    if (report::ReportObject* objekt = aReport.findObject(aName))
        return objekt;
    throw Fehler(QStringLiteral("Objekt ") + aName + QStringLiteral(" nicht gefunden."));
}

bool PositionBelegt(int aPlatz, const TClassSchienen& aSchienen) {
    for (int l = 1; l <= kListenSchienen; ++l) {
        if (!(*aSchienen.Schienen)[l].siKurs[aPlatz].isEmpty())
            return true;
    }
    return false;
}

// The texts a column's cells may show, with the memo of the first column that shows
// them: course, hours, leader and strength of every used slot.
double SpaltenBedarf(const std::vector<tSchienenMemos>& aSpalten, int aAnzahl, const TClassKurse& aKurse,
                     const TClassSchueler& aSchueler, const TClassSchienen& aSchienen) {
    const QHash<QString, int> kursSchueler = KursSchuelerZahlen(aSchueler);
    double bedarf = 0;
    const auto messen = [&bedarf](const report::Memo* aMemo, const QString& aText) {
        if (!aText.isEmpty())
            bedarf = std::max(bedarf, std::ceil(report::MemoZeilenBreite(*aMemo, aText)));
    };
    for (int l = 1; l <= aAnzahl; ++l) {
        messen(aSpalten[0][size_t(l)], aSpalten[0][size_t(l)]->text());
        const tRecSeSchiene& schiene = (*aSchienen.Schienen)[l];
        for (int p = 1; p <= kPlaetze; ++p) {
            const QString kurzform = schiene.siKurs[p].toString();
            const int k = kurzform.isEmpty() ? 0 : aKurse.Index(kurzform);
            if (k == 0)
                continue;
            messen(aSpalten[2][size_t(l)], kurzform);
            messen(aSpalten[3][size_t(l)], QString::number(schiene.siStunden[p]));
            messen(aSpalten[4][size_t(l)], (*aKurse.Kurse)[k].kKursleiter.toString());
            messen(aSpalten[5][size_t(l)], QStringLiteral("(%1)").arg(kursSchueler.value(kurzform)));
        }
    }
    return bedarf;
}

} // namespace

int BenutzteSchienen(const TClassSchienen& aSchienen) {
    for (int l = kListenSchienen; l >= 1; --l) {
        const tRecSeSchiene& schiene = (*aSchienen.Schienen)[l];
        for (int p = 1; p <= kPlaetze; ++p) {
            if (!schiene.siKurs[p].isEmpty())
                return l;
        }
    }
    return 0;
}

int SchienenGesamtstunden(const TClassSchienen& aSchienen) {
    int summe = 0;
    for (int l = 1; l <= kListenSchienen; ++l) {
        const tRecSeSchiene& schiene = (*aSchienen.Schienen)[l];
        int groesste = 0;
        for (int p = 1; p <= kPlaetze; ++p) {
            if (!schiene.siKurs[p].isEmpty())
                groesste = std::max(groesste, schiene.siStunden[p]);
        }
        summe += groesste;
    }
    return summe;
}

void SchienenbelegungEinrichten(report::Report& aReport, const TClassKurse& aKurse, const TClassSchueler& aSchueler,
                                const TClassSchienen& aSchienen, int aJahrgang) {
    report::VorlageLaden(aReport, kSchienenbelegungVorlage);
    const int n = BenutzteSchienen(aSchienen);

    report::ReportObject* kopfH1 = ObjektSuchen(aReport, QStringLiteral("LineKopfH1"));
    report::ReportObject* kopfH2 = ObjektSuchen(aReport, QStringLiteral("LineKopfH2"));
    report::ReportObject* zeileH1 = ObjektSuchen(aReport, QStringLiteral("LineH1"));
    std::array<report::ReportObject*, kListenSchienen + 1> kopfV{};
    std::array<report::ReportObject*, kListenSchienen + 1> zeileV{};
    for (int i = 0; i <= kListenSchienen; ++i) {
        kopfV[size_t(i)] = ObjektSuchen(aReport, QStringLiteral("LineKopfV%1").arg(i));
        zeileV[size_t(i)] = ObjektSuchen(aReport, QStringLiteral("LineV%1").arg(i));
    }
    const QString spaltenStaemme[] = {QStringLiteral("MemoKopfSchiene"), QStringLiteral("MemoKopfStaerke"),
                                      QStringLiteral("MemoKurs"),        QStringLiteral("MemoStunden"),
                                      QStringLiteral("MemoKursleiter"),  QStringLiteral("MemoStaerke")};
    std::vector<tSchienenMemos> spalten;
    for (const QString& stamm : spaltenStaemme)
        spalten.push_back(SchienenMemosSuchen(aReport, stamm));
    ReportMemoSuchen(&aReport, QStringLiteral("MemoGesamtstundenzahl"));

    // Columns as wide as their texts need, as far as the page has room for the used
    // rails; what still does not fit wraps in its cell.
    const double links = kopfV[0]->left;
    const double entworfen = kopfV[1]->left - links;
    if (n > 0) {
        const double platz = (aReport.pages.front()->printableWidth() - links) / n;
        const double spalte =
            std::min(std::max(entworfen, SpaltenBedarf(spalten, n, aKurse, aSchueler, aSchienen)), platz);
        if (spalte > entworfen) {
            for (int i = 0; i <= kListenSchienen; ++i) {
                kopfV[size_t(i)]->left = links + i * spalte;
                zeileV[size_t(i)]->left = links + i * spalte;
            }
            for (int i = 1; i <= kListenSchienen; ++i) {
                for (const tSchienenMemos& reihe : spalten) {
                    report::Memo* m = reihe[size_t(i)];
                    m->left += (i - 1) * (spalte - entworfen);
                    m->width += spalte - entworfen;
                }
            }
        }
    }

    // The table as wide as the used rails.
    const double breite = kopfV[size_t(n)]->left - kopfH1->left;
    for (report::ReportObject* linie : {kopfH1, kopfH2, zeileH1})
        linie->width = breite;
    for (int i = 1; i <= kListenSchienen; ++i) {
        kopfV[size_t(i)]->visible = i <= n;
        zeileV[size_t(i)]->visible = i <= n;
        for (const tSchienenMemos& reihe : spalten)
            reihe[size_t(i)]->visible = i <= n;
    }

    ReportKopfFuellen(&aReport, QString(), aJahrgang);
    aReport.onBuild = [&aKurse, &aSchueler, &aSchienen](report::Builder& b) {
        report::Report& r = b.report();
        const tSchienenMemos kopfStaerke = SchienenMemosSuchen(r, QStringLiteral("MemoKopfStaerke"));
        const tSchienenMemos kurs = SchienenMemosSuchen(r, QStringLiteral("MemoKurs"));
        const tSchienenMemos stunden = SchienenMemosSuchen(r, QStringLiteral("MemoStunden"));
        const tSchienenMemos leiter = SchienenMemosSuchen(r, QStringLiteral("MemoKursleiter"));
        const tSchienenMemos staerke = SchienenMemosSuchen(r, QStringLiteral("MemoStaerke"));

        for (int l = 1; l <= kListenSchienen; ++l)
            kopfStaerke[size_t(l)]->setText(QStringLiteral("(%1)").arg(SchuelerInSchiene(l, aSchueler, aSchienen)));
        report::Band* koepfe = ReportBandSuchen(&r, QStringLiteral("MasterData1"));
        report::Band* zeile = ReportBandSuchen(&r, QStringLiteral("MasterData2"));
        // The rail heads start every page the table goes on to.
        const auto koepfeZeigen = [&] { report::ZeileZeigen(b, *koepfe); };
        koepfeZeigen();

        // Counted once for the whole list, not once a cell.
        const QHash<QString, int> kursSchueler = KursSchuelerZahlen(aSchueler);
        for (int p = 1; p <= kPlaetze; ++p) {
            if (!PositionBelegt(p, aSchienen))
                continue;
            for (int l = 1; l <= kListenSchienen; ++l) {
                for (const tSchienenMemos* reihe : {&kurs, &stunden, &leiter, &staerke})
                    (*reihe)[size_t(l)]->setText(QString());
                const tRecSeSchiene& schiene = (*aSchienen.Schienen)[l];
                const QString kurzform = schiene.siKurs[p].toString();
                const int k = kurzform.isEmpty() ? 0 : aKurse.Index(kurzform);
                if (k == 0)
                    continue;
                kurs[size_t(l)]->setText(kurzform);
                stunden[size_t(l)]->setText(QString::number(schiene.siStunden[p]));
                leiter[size_t(l)]->setText((*aKurse.Kurse)[k].kKursleiter.toString());
                const int anzahl = kursSchueler.value(kurzform);
                staerke[size_t(l)]->setText(anzahl > 0 ? QStringLiteral("(%1)").arg(anzahl) : QString());
            }
            report::ZeileZeigen(b, *zeile, koepfeZeigen);
        }

        ReportMemoSuchen(&r, QStringLiteral("MemoGesamtstundenzahl"))
            ->setText(QString::number(SchienenGesamtstunden(aSchienen)));
        b.ShowBand(QStringLiteral("MasterData3"));
    };
}

} // namespace drucklisten
