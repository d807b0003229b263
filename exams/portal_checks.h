#pragma once

#include <array>

// The plausibility checks of the examination data in the school-portal evaluation,
// six per grade. Each counts the counted students' faulty slots (not students), and
// leaves a header line and one line per fault in the detail lines.

int SchrFachFehlendPruefen(int aStufe);
int SchrFachFalschPruefen(int aStufe);
int SchrNoteJFehlendPruefen(int aStufe);
int SchrNotePFehlendPruefen(int aStufe);
int MdlFachFehlendPruefen(int aStufe);
int MdlFachFalschPruefen(int aStufe);

// The checks in the order of the check labels.
enum class tDatenpruefung {
    SchrFachFehlend = 1,
    SchrFachFalsch,
    SchrNoteJFehlend,
    SchrNotePFehlend,
    MdlFachFehlend,
    MdlFachFalsch
};
constexpr int DatenpruefungAnzahl = 6;

// Runs check aPruefung for grade aStufe.
int DatenPruefen(int aStufe, tDatenpruefung aPruefung);

// The twelve counts: the six checks of grade 9, then those of grade 10, each in the
// order of the labels.
struct tDatenpruefungErgebnis {
    std::array<int, DatenpruefungAnzahl> Stufe9{};
    std::array<int, DatenpruefungAnzahl> Stufe10{};
};
tDatenpruefungErgebnis DatenpruefungZaehlen();
