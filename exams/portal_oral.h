#pragma once

#include "coursedata/one_based_array.h"

#include <QString>

#include <bitset>

// The oral examinations of the school-portal evaluation, counted in fixed subject
// rows per grade. Kinds: 1 regular, 2 additional; sexes: 0 all, 1 male, 2 female.

struct dRecFachPruefungM {
    QString Kurz;               // the portal's short code
    QString Name;               // the row's caption
    int FachId = 0;             // the portal's subject number
    std::bitset<256> Facharten; // the subject kinds of the row
    int Anzahl = 0;             // regular exams: all, male, female
    int AnzahlM = 0;
    int AnzahlW = 0;
    int AnzahlZusatz = 0; // additional exams
    int AnzahlZusatzM = 0;
    int AnzahlZusatzW = 0;
};

constexpr int MuendlichZeilen = 21; // row 21 holds the totals
using dArrFachPruefungM = OneBased<dRecFachPruefungM, MuendlichZeilen>;

// The fixed rows of grade 9 ("BLF mdl.") and grade 10 ("Prüfung mdl."), counts 0.
void MuendlichZeilenBlf(dArrFachPruefungM& aZeilen);
void MuendlichZeilenPruefung(dArrFachPruefungM& aZeilen);
// The first row whose kinds hold aFachart; 20 when none does.
int MuendlicheZeile(const dArrFachPruefungM& aZeilen, int aFachart);
int MuendlicheZeileBlf(int aFachart);
int MuendlicheZeilePruefung(int aFachart);

// The count of the row for kind aArt and sex aGeschlecht.
int MuendlicheAnzahl(const dRecFachPruefungM& aZeile, int aArt, int aGeschlecht);
// All of the row x 100 / all of row 21 for kind aArt; 0 when row 21 is 0.
double MuendlicherAnteil(const dArrFachPruefungM& aZeilen, int aZeile, int aArt);

// Recounts the oral exams of grade aStufe (9 or 10) in the working data, one per
// exam. It lists the exams of row aZeile (21: every row; 0 lists nothing) of kind
// aArt and sex aGeschlecht.
void MuendlichePruefungenZaehlen(int aZeile, int aStufe, int aGeschlecht, int aArt);
