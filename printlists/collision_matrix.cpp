/*
 * Builds the collision matrix of the chosen course subjects from the students' subject slots and
 * lays it out as a report. KollisionsmatrixBerechnen maps each chosen subject to a row, then for
 * each student counts every ordered pair of rows that the student's slots reach.
 * KollisionsmatrixEinrichten sizes one band of n + 1 cells and splits the columns into page-wide
 * blocks. It then installs a build handler that fills and shows that same band once for each
 * heading row and each data row. The handler holds references to the matrix and the subjects
 * table, so both must live until the build ends.
 */
#include "printlists/collision_matrix.h"

#include "coursedata/record_arrays.h"
#include "foundation/text/string_list.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/matrix.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report_header.h"

#include <algorithm>

namespace drucklisten {

QStringList KursFaecher(const TClassKurse& aKurse) {
    TStringList faecher; // finds duplicates without regard to case
    for (int k = 1; k <= aKurse.AnzKurse; ++k) {
        const QString fach = (*aKurse.Kurse)[k].kFach.toString();
        if (!fach.isEmpty() && faecher.IndexOf(fach) < 0)
            faecher.Add(fach);
    }
    QStringList ergebnis;
    for (int i = 0; i < faecher.Count(); ++i)
        ergebnis.append(faecher.Strings(i));
    return ergebnis;
}

tKollisionsmatrix KollisionsmatrixBerechnen(const QStringList& aGewaehlt, const TClassFaecher& aFaecher,
                                            const TClassSchueler& aSchueler) {
    tKollisionsmatrix m;
    m.n = int(aGewaehlt.size());
    // fachNr has n + 1 entries so rows can be indexed 1..n directly. zaehler is a flat n × n array
    // with cell (a, b) at (a - 1) * n + (b - 1).
    m.fachNr.assign(size_t(m.n) + 1, 0);
    m.zaehler.assign(size_t(m.n) * size_t(m.n), 0);
    // The rows of each subject number; a subject outside the subjects table has none.
    std::vector<std::vector<int>> zeilenDesFachs(size_t(aFaecher.AnzFaecher) + 1);
    // A subject chosen twice gets two rows, and both sit in that subject's list, so every student
    // with it counts in both rows.
    for (int r = 1; r <= m.n; ++r) {
        const int f = aFaecher.Index(aGewaehlt.at(r - 1));
        m.fachNr[size_t(r)] = f;
        if (f > 0)
            zeilenDesFachs[size_t(f)].push_back(r);
    }
    std::vector<int> zeilen;
    for (int s = 1; s <= aSchueler.AnzSchueler; ++s) {
        const tRecSeSchueler& schueler = (*aSchueler.Schueler)[s];
        zeilen.clear();
        // Each non-empty slot adds every row of its subject. A slot whose subject is not in the
        // table, or has no row, adds nothing.
        for (int p = 1; p <= SchuelerFachPlaetze; ++p) {
            if (schueler.sFach[p].isEmpty())
                continue;
            const int f = aFaecher.Index(schueler.sFach[p].toString());
            if (f > 0)
                zeilen.insert(zeilen.end(), zeilenDesFachs[size_t(f)].begin(), zeilenDesFachs[size_t(f)].end());
        }
        // Every ordered pair is counted, a row with itself included. A student whose slots reach
        // rows 1 and 3 adds one each to (1,1), (1,3), (3,1) and (3,3). The same subject in two
        // slots gives zeilen {r, r} and adds four to (r, r).
        for (const int a : zeilen) {
            for (const int b : zeilen)
                ++m.zaehler[size_t((a - 1) * m.n + (b - 1))];
        }
    }
    return m;
}

void KollisionsmatrixEinrichten(report::Report& aReport, const tKollisionsmatrix& aMatrix,
                                const TClassFaecher& aFaecher, int aJahrgang) {
    report::VorlageLaden(aReport, kKollisionsmatrixVorlage);
    report::Band* zeile = ReportBandSuchen(&aReport, QStringLiteral("MasterData1"));
    report::Memo muster;
    muster.editStyle().font.size = 8;
    muster.editStyle().hAlign = report::HAlign::Right;
    // A short form stays on one line of its cell, whole and at the size of its row:
    // the cells widen to the widest head (bold) or count.
    muster.editStyle().wordWrap = false;
    muster.editStyle().gap = 1;
    report::Memo kopf(muster);
    kopf.editStyle().font.bold = true;
    QStringList texte;
    int groesster = 0;
    for (int r = 1; r <= aMatrix.n; ++r) {
        texte << aFaecher.Kurzform(aMatrix.fachNr[size_t(r)]);
        for (int c = 1; c <= aMatrix.n; ++c)
            groesster = std::max(groesster, aMatrix.wert(c, r));
    }
    texte << QString::number(groesster);
    const double zellBreite = report::MatrixZellBreite(kopf, texte, kMatrixZellBreite);
    std::vector<report::Memo*> zellen = report::MatrixZellenAnlegen(aReport, *zeile, QStringLiteral("MemoZelle"),
                                                                    aMatrix.n + 1, 0, zellBreite, &muster);
    // All n + 1 cells share one top and one height, so the row height stays fixed whatever width
    // was chosen.
    for (report::Memo* zelle : zellen) {
        zelle->top = kMatrixZellOben;
        zelle->height = kMatrixZellHoehe;
    }
    // Columns that do not fit beside the row heads go on in blocks on further pages.
    const double druckbreite = aReport.pages.front()->printableWidth();
    std::vector<std::pair<int, int>> bloecke{{1, aMatrix.n}};
    // The test counts the row-head column too. For example, 12 subjects at 30 units need 13 × 30 =
    // 390 units of printable width.
    if ((aMatrix.n + 1) * zellBreite > druckbreite)
        bloecke = report::MatrixBloecke(aMatrix.n, zellBreite, zellBreite, druckbreite);

    ReportKopfFuellen(&aReport, QStringLiteral("Kollisionsmatrix"), aJahrgang);
    aReport.onBuild = [zellen, zeile, bloecke, &aMatrix, &aFaecher](report::Builder& b) {
        const auto kurzform = [&](int r) { return aFaecher.Kurzform(aMatrix.fachNr[size_t(r)]); };
        // The heading row: an empty corner and the subjects, all bold.
        const auto koepfeSetzen = [&] {
            for (report::Memo* zelle : zellen)
                zelle->setBold(true);
            zellen[0]->setText(QString());
            for (int i = 1; i <= aMatrix.n; ++i)
                zellen[size_t(i)]->setText(kurzform(i));
        };
        // A matrix that goes on over a page repeats its heading row there.
        const auto koepfeZeigen = [&] {
            // The cells hold the data row that reached the page end. Their texts and bold flags
            // are saved so that this row still prints with its own values after the repeated
            // heading.
            std::vector<std::pair<QString, bool>> zeilenInhalt;
            for (const report::Memo* zelle : zellen)
                zeilenInhalt.emplace_back(zelle->text(), zelle->style().font.bold);
            koepfeSetzen();
            report::ZeileZeigen(b, *zeile);
            for (size_t i = 0; i < zellen.size(); ++i) {
                zellen[i]->setText(zeilenInhalt[i].first);
                zellen[i]->setBold(zeilenInhalt[i].second);
            }
        };
        for (size_t block = 0; block < bloecke.size(); ++block) {
            if (block > 0)
                b.NewPage();
            // With a single block the cells stay where they were created; only a split matrix
            // calls MatrixBlockZeigen for the current block's column range.
            if (bloecke.size() > 1)
                report::MatrixBlockZeigen(zellen, bloecke[block], 0);
            koepfeSetzen();
            report::ZeileZeigen(b, *zeile);

            for (int r = 1; r <= aMatrix.n; ++r) {
                // The row-head cell keeps the bold set by koepfeSetzen, because only cells 1..n
                // are reset to regular.
                zellen[0]->setText(kurzform(r));
                for (int c = 1; c <= aMatrix.n; ++c) {
                    zellen[size_t(c)]->setBold(false);
                    // Column c of row r shows wert(c, r). Counting always adds both (a, b) and (b,
                    // a), so the figure is the same either way round.
                    zellen[size_t(c)]->setText(QString::number(aMatrix.wert(c, r)));
                }
                report::ZeileZeigen(b, *zeile, koepfeZeigen);
            }
        }
    };
}

} // namespace drucklisten
