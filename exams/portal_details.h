#pragma once

#include <QString>

// The detail lists behind the statistics grids of the school-portal evaluation: a
// click on a cell recounts with that cell's filter and leaves a header line and the
// matching students in the detail lines, to be shown in two columns under the title.
// A cell that lists nothing is not clickable (no hand cursor) and gives an empty title.

// The mark-matrix grid (8 columns x 13 rows): row 2P-1 male and 2P female, column
// J+1; aTermin is the term of the radio buttons (1 first, 2 later, 0 both).
bool NotenMatrixKlickbar(int aStufe, int aZeile, int aSpalte);
QString NotenMatrixDetails(int aStufe, int aZeile, int aSpalte, int aTermin);

// The participants and the two average grids (4 x 4): rows male, female, all;
// columns first term, later term, both.
bool TeilnehmerKlickbar(int aStufe, int aZeile, int aSpalte);
QString TeilnehmerDetails(int aStufe, int aZeile, int aSpalte);

// The oral grid (5 x 22): rows 1 to 21, columns male, female, all; aArt is the kind
// of the radio buttons (1 regular, 2 additional).
bool MuendlichKlickbar(int aZeile, int aSpalte);
QString MuendlichDetails(int aStufe, int aZeile, int aSpalte, int aArt);
