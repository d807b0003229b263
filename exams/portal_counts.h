#pragma once

#include <QStringList>

#include <array>

// The pupil counts of the school-portal evaluation ("Schülerzahlen"): fourteen
// figures over the chosen students of grades 9 and 10, and the choice of students
// that the evaluation offers.

enum class tSchuelerzahl {
    HS9Gesamt = 1,
    HS9m,
    HS9w,
    RS9Gesamt,
    RS9m,
    RS9w,
    BLF9,
    Kl10Gesamt,
    Kl10m,
    Kl10w,
    P10Gesamt,
    P10m,
    P10w,
    Nicht10
};
constexpr int SchuelerzahlenAnzahl = 14;

// The fourteen counts in the order above (index 0 is the first field).
using tSchuelerzahlen = std::array<int, SchuelerzahlenAnzahl>;

// Counts the chosen students of the working data. With a field it also leaves that
// field's header line and one line per counted student in the detail lines.
tSchuelerzahlen SchuelerzahlenZaehlen(int aFeld = 0);
// The header line of a field's detail list ("HS-Bildungsgang alle", ...).
QString SchuelerzahlKopf(tSchuelerzahl aFeld);

// The entries "class, key" of every student of the working data who takes the
// examination of grade 9 or 10, students marked "keine Prüfung" included.
QStringList PruefungsschuelerAngebot();
// Replaces the chosen students by the keys of the offered students whose entry is
// in aGewaehlt.
void PruefungsschuelerUebernehmen(const QStringList& aGewaehlt);
