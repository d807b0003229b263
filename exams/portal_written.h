#pragma once

#include "coursedata/one_based_array.h"
#include "coursedata/records.h"

#include <QString>

#include <array>

// The written examinations of the school-portal evaluation per subject: mark
// distributions, participants and averages. Terms: 0 both, 1 first ("Ersttermin"),
// 2 later ("Nachtermin"); sexes: 0 all, 1 male, 2 female.

// Cell [P][J] counts the slots with exam mark P and year mark J (1..6); row 0 holds
// the sums over P for each J, column 0 the sums over J for each P; [0][0] stays 0.
using tNotenMatrix = std::array<std::array<int, 7>, 7>;

struct tRecFachNotenSchr {
    // Male first term, female first term, male later term, female later term.
    std::array<tNotenMatrix, 4> Noten{};
    // [term 1 or 2, as index 0 or 1][sex 0 all, 1 male, 2 female].
    std::array<std::array<int, 3>, 2> Teilnehmer{};
    // [sex][term]: the year-mark and the exam-mark averages; 0 over nothing.
    std::array<std::array<double, 3>, 3> DurchschnittJ{};
    std::array<std::array<double, 3>, 3> DurchschnittP{};
};

// One record per subject number of the evaluation's subjects.
using tArrFachNotenSchr = OneBased<tRecFachNotenSchr, MaxFaecher>;

// The matrix of one term (1, 2) and sex (1, 2).
tNotenMatrix& NotenMatrix(tRecFachNotenSchr& aFach, int aTermin, int aGeschlecht);
const tNotenMatrix& NotenMatrix(const tRecFachNotenSchr& aFach, int aTermin, int aGeschlecht);
// Cell [P][J] summed over the matrices of the term and sex (0 for both or all).
int NotenAnzahl(const tRecFachNotenSchr& aFach, int aTermin, int aGeschlecht, int aPNote, int aJNote);
// The participants of the term and sex (0 for both or all).
int TeilnehmerAnzahl(const tRecFachNotenSchr& aFach, int aTermin, int aGeschlecht);

// Rebuilds matrices and averages of grade aStufe (9 or 10) in the working data. With
// aPNote and aJNote both in 1..6 it also lists, one line per slot, the students of
// the current subject with these marks, of sex aGeschlecht (1, 2) and term aTermin.
void SchriftlicheNotenZaehlen(int aStufe, int aPNote, int aJNote, int aTermin, int aGeschlecht);
// Recounts the participants of every subject of grade aStufe; marks are not looked
// at. With a current subject it lists its participants of sex aGeschlecht and term
// aTermin, one line per slot; either outside 0..2 lists nothing.
void SchriftlicheTeilnehmerZaehlen(int aStufe, int aGeschlecht, int aTermin);

// The texts of the statistics: two decimals with the decimal comma ("2,50"), and
// the same followed by " %".
QString DurchschnittText(double aWert);
QString AnteilText(double aWert);
