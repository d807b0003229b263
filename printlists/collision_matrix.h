#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TClassFaecher;
class TClassKurse;
class TClassSchueler;

namespace report {
class Report;
}

// The collision matrix of the course subjects: for every pair of subjects, how many
// students chose both; on the diagonal, how many chose the subject.
namespace drucklisten {

inline const QString kKollisionsmatrixVorlage = QStringLiteral(":/drucklisten/Kollisionsmatrix.fr3");

// Cells of the matrix in report units.
constexpr double kMatrixZellBreite = 30;
constexpr double kMatrixZellHoehe = 20;
constexpr double kMatrixZellOben = 4;

// The distinct non-empty course subjects in course order; a subject that differs from
// an earlier one only in letter case is left out (the first spelling stays).
QStringList KursFaecher(const TClassKurse& aKurse);

struct tKollisionsmatrix {
    int n = 0;
    // Row r (1..n): the subject number of the r-th chosen subject (exact short form), 0
    // when it is no subject of the year group. Index 0 unused.
    std::vector<int> fachNr;
    // M[a][b]: over all students the ordered pairs of subject slots (a slot paired with
    // itself too) whose subjects are rows a and b; sized by the chosen subjects.
    std::vector<int> zaehler;

    int wert(int a, int b) const { return zaehler[size_t((a - 1) * n + (b - 1))]; }
};

tKollisionsmatrix KollisionsmatrixBerechnen(const QStringList& aGewaehlt, const TClassFaecher& aFaecher,
                                            const TClassSchueler& aSchueler);

// Loads the designed report, creates the n + 1 cells of a row and sets the build
// handler: the heading row, then a row per subject. A matrix wider than the page goes
// on in blocks of columns on further pages, the row heads repeated. The copies must
// outlive the report's building.
void KollisionsmatrixEinrichten(report::Report& aReport, const tKollisionsmatrix& aMatrix,
                                const TClassFaecher& aFaecher, int aJahrgang);

} // namespace drucklisten
