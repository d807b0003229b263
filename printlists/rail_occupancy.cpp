/*
 * Sets up the rail occupancy report. After loading the template, SchienenbelegungEinrichten
 * measures what the used rails' texts need, moves and resizes the per-rail memos and the vertical
 * lines between them, hides the unused rails and sets a build handler. The handler fills one table
 * row per course slot that any rail uses, repeats the rail heads on each page and closes with the
 * total hours. It holds references to the course, student and rail data, which are read only when
 * the report is built.
 */
#include "printlists/rail_occupancy.h"

#include "coursedata/student_rail_helpers.h"
#include "foundation/core/error.h"
#include "printlists/rail_columns.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "printlists/report_header.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace drucklisten {

namespace {

// Course slots per rail, numbered 1..20.
constexpr int kPlaetze = 20;

// Lines are looked up as objects: their left edge and width are changed.
report::ReportObject* ObjektSuchen(report::Report& aReport, const QString& aName) {
    // A missing line ends the setup with a Fehler instead of returning a null pointer.
    if (report::ReportObject* objekt = aReport.findObject(aName))
        return objekt;
    throw Fehler(QStringLiteral("Objekt ") + aName + QStringLiteral(" nicht gefunden."));
}

bool PositionBelegt(int aPlatz, const TClassSchienen& aSchienen) {
    for (int l = 1; l <= kListenSchienen; ++l) {
        // Any non-empty slot counts, known course or not, so such a row may show only empty cells.
        if (!(*aSchienen.Schienen)[l].siKurs[aPlatz].isEmpty())
            return true;
    }
    return false;
}

// What each used rail's column wants and needs for its texts (course, hours, leader
// and strength of every used slot, and the rail's head), each measured with the memo
// of that column that shows it: with the inner distance at the memo's size, and once
// both gave way.
struct SpaltenBedarf {
    // One entry per used rail, with rail l stored at l - 1.
    std::vector<double> voll;
    std::vector<double> knapp;
};

SpaltenBedarf SpaltenMessen(const std::vector<tSchienenMemos>& aSpalten, int aAnzahl, const TClassKurse& aKurse,
                            const TClassSchueler& aSchueler, const TClassSchienen& aSchienen) {
    const QHash<QString, int> kursSchueler = KursSchuelerZahlen(aSchueler);
    SpaltenBedarf bedarf{std::vector<double>(size_t(aAnzahl)), std::vector<double>(size_t(aAnzahl))};
    for (int l = 1; l <= aAnzahl; ++l) {
        double& voll = bedarf.voll[size_t(l - 1)];
        double& knapp = bedarf.knapp[size_t(l - 1)];
        // The lambda is defined inside the loop, so voll and knapp always refer to the current
        // rail l.
        const auto messen = [&](size_t aSpalte, const QString& aText) {
            const report::Memo* memo = aSpalten[aSpalte][size_t(l)];
            if (aText.isEmpty())
                return;
            // The full width is rounded up. The tight width is measured at the memo's size or at
            // the smallest size, whichever is less.
            voll = std::max(voll, std::ceil(report::MemoZeilenBreite(*memo, aText)));
            knapp = std::max(knapp, report::MemoKnappeBreite(
                                        *memo, aText, std::min(memo->style().font.size, report::kKleinsteSchrift)));
        };
        // The head is measured with its own design text. Column 1, the head strength, is not
        // measured.
        messen(0, aSpalten[0][size_t(l)]->text());
        const tRecSeSchiene& schiene = (*aSchienen.Schienen)[l];
        for (int p = 1; p <= kPlaetze; ++p) {
            const QString kurzform = schiene.siKurs[p].toString();
            // A slot whose course the course list does not know is skipped, since its cells stay
            // empty when the report is built.
            const int k = kurzform.isEmpty() ? 0 : aKurse.Index(kurzform);
            if (k == 0)
                continue;
            messen(2, kurzform);
            messen(3, QString::number(schiene.siStunden[p]));
            messen(4, (*aKurse.Kurse)[k].kKursleiter.toString());
            messen(5, QStringLiteral("(%1)").arg(kursSchueler.value(kurzform)));
        }
    }
    return bedarf;
}

} // namespace

int BenutzteSchienen(const TClassSchienen& aSchienen) {
    // The scan runs downward, so the first rail with any slot gives the count and empty rails
    // below it still count as used.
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

    // All lines are looked up before anything is changed, so a missing one throws while the
    // template is still untouched.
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
    // rails: a column whose codes stand whole only once their margin gave way takes
    // room the others leave; what still does not fit wraps in its cell.
    const double links = kopfV[0]->left;
    const double entworfen = kopfV[1]->left - links;
    if (n > 0) {
        SpaltenBedarf bedarf = SpaltenMessen(spalten, n, aKurse, aSchueler, aSchienen);
        // Raising each want to the design width means that when every text fits the design, all
        // widths equal it and nothing moves.
        for (double& v : bedarf.voll)
            v = std::max(v, entworfen);
        const std::vector<double> breiten =
            SchienenSpaltenBreiten(bedarf.voll, bedarf.knapp, aReport.pages.front()->printableWidth() - links);
        // Widths equal to the design leave the template as it is.
        if (breiten != std::vector<double>(size_t(n), entworfen)) {
            double x = links;
            for (int i = 1; i <= kListenSchienen; ++i) {
                // Unused rails keep the design width but still move along with the rails before
                // them.
                const double breite = i <= n ? breiten[size_t(i - 1)] : entworfen;
                for (const tSchienenMemos& reihe : spalten) {
                    report::Memo* m = reihe[size_t(i)];
                    m->left += x - (links + (i - 1) * entworfen);
                    m->width += breite - entworfen;
                }
                x += breite;
                // Line i marks the right edge of rail i.
                kopfV[size_t(i)]->left = x;
                zeileV[size_t(i)]->left = x;
            }
        }
    }

    // The table as wide as the used rails.
    const double breite = kopfV[size_t(n)]->left - kopfH1->left;
    for (report::ReportObject* linie : {kopfH1, kopfH2, zeileH1})
        linie->width = breite;
    for (int i = 1; i <= kListenSchienen; ++i) {
        // Rails beyond the used ones are hidden: both of their lines and all six memo kinds.
        kopfV[size_t(i)]->visible = i <= n;
        zeileV[size_t(i)]->visible = i <= n;
        for (const tSchienenMemos& reihe : spalten)
            reihe[size_t(i)]->visible = i <= n;
    }

    ReportKopfFuellen(&aReport, QString(), aJahrgang);
    aReport.onBuild = [&aKurse, &aSchueler, &aSchienen](report::Builder& b) {
        // Memos are looked up again through the builder's report rather than kept from the setup.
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
        // Slots unused in every rail give no row.
        for (int p = 1; p <= kPlaetze; ++p) {
            if (!PositionBelegt(p, aSchienen))
                continue;
            for (int l = 1; l <= kListenSchienen; ++l) {
                // Every cell is cleared first, so the previous row's texts do not remain where
                // this rail has no known course.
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
                // A course without students shows no strength.
                staerke[size_t(l)]->setText(anzahl > 0 ? QStringLiteral("(%1)").arg(anzahl) : QString());
            }
            report::ZeileZeigen(b, *zeile, koepfeZeigen);
        }

        ReportMemoSuchen(&r, QStringLiteral("MemoGesamtstundenzahl"))
            ->setText(QString::number(SchienenGesamtstunden(aSchienen)));
        // After the last slot row, the band with the total hours follows.
        b.ShowBand(QStringLiteral("MasterData3"));
    };
}

} // namespace drucklisten
