#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/text/string_list.h"

#include <QString>

#include <vector>

namespace report {
class Report;
}

// "Kollisionsmatrix Prüfungsfächer": for every pair of examination subjects, how many
// students have both among their five examination subjects; the diagonal holds how
// many are examined in the subject. By subjects (all students count) or by classes
// and subjects (only the chosen classes' students count).
namespace drucklisten {

inline const QString kPpKollisionsmatrixVorlage = QStringLiteral(":/drucklisten/PpKollisionsmatrix.fr3");

constexpr int PkmNachFaechern = 0;
constexpr int PkmNachKlassen = 1;
constexpr double kPkmZellBreite = 30;
// How far the banding reaches past the last cell.
constexpr double kPkmBandUeberstand = 20;

class TPpKollisionsmatrix {
public:
    explicit TPpKollisionsmatrix(int aModus);

    int Modus;
    TClassFaecher Faecher;
    TClassKlassen Klassen;
    TClassSchueler Schueler;
    // Subject short forms (mode 0) or class short forms (mode 1), case-sensitive.
    TStringList Auswahl;
    TStringList NichtGewaehlt;

    int PkmZeilenAnz = 0;
    std::vector<int> PkmZeilenFach; // row -> subject number; [0] unused
    std::vector<int> PkmFachZeile;  // subject number -> row, 0 = not in the matrix

    // From the year group's file objects; without one its copy stays empty.
    void KopienNehmen();
    // Some student (of that class when aKlasse is not empty) has aFach among his
    // examination subjects, compared exactly; false for an empty subject.
    bool PkmPrueflingHatFach(const QString& aKlasse, const QString& aFach) const;
    // The offer: every subject that some class lists and some student of that class
    // takes; mode 0 offers the subjects, mode 1 the classes in the order in which a
    // subject first makes them qualify.
    void PkmAuswahlFuellen();
    // Rows from Auswahl (the chosen entries) and the counts.
    void PkmMatrixFaecher();
    void PkmMatrixKlassen();
    void MatrixBerechnen() { Modus == PkmNachKlassen ? PkmMatrixKlassen() : PkmMatrixFaecher(); }

    // The count of column c in row r (1-based).
    int Wert(int c, int r) const { return m_matrix[size_t((r - 1) * PkmZeilenAnz + (c - 1))]; }
    QString ZeilenFach(int r) const { return Faecher.Kurzform(PkmZeilenFach[size_t(r)]); }
    QString Titel() const;

    // Loads the designed report, creates the cells (PkmZellenAnlegen), fills the header
    // and sets the build handler. A matrix wider than the page goes on in blocks of
    // columns on further pages, the row heads repeated.
    void BerichtEinrichten(report::Report& aReport, int aJahrgang);

private:
    void ZeilenBeginnen();
    void ZeileAnlegen(int aFach);
    void Zaehlen(const tRecSeSchueler& aSchueler);

    std::vector<int> m_matrix;
};

} // namespace drucklisten
