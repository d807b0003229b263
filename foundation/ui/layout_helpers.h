#pragma once

#include "foundation/core/tcolor.h"

class QLabel;
class QWidget;
class TDrawGrid;
class TStringGrid;

// Helpers every window's creation calls to give it the suite's look.

// The warning colour for labels: $507FFF on a dark style, pure red otherwise.
TColor StilRot(QWidget* aForm);
// Every label of the form whose font colour is aAlt gets aNeu; every speed button
// (tool button) of the form is set not flat.
void LabelFarbeTauschen(QWidget* aForm, TColor aAlt, TColor aNeu);
// Every speed button of the form: flat := not aDunkel.
void SpeedButtonsFlachSetzen(QWidget* aForm, bool aDunkel);
// Dark style: blue labels become aqua, red ones $507FFF, speed buttons not flat.
// Light style: the other way round, speed buttons flat.
void FormStilAnpassen(QWidget* aForm);
// Whole-row selection, no range selection, gradient look, default row height
// 18 x AnzeigeFaktor cut to an integer.
void GridStilSetzen(TDrawGrid* aGrid);
void GridVerlaufSetzen(TDrawGrid* aGrid);
// "MS Sans Serif", "Arial" and "Tahoma" become "Segoe UI" (a height of 11 pixels
// 12) on the window and every control with a font of its own, title fonts of grids
// also scaled to AnzeigeDpi; then default row height 17 for every grid.
void FormLayoutAnpassen(QWidget* aForm);
// Client width := the first aAnzahl columns plus one grid line each, minus 1 (0 or
// out of range: all columns); at 144 ppi plus the column count - 1.
void GridBreiteAnpassen(TDrawGrid* aGrid, int aAnzahl);
// Widens every column narrower than its widest text plus 8 pixels at 96 ppi;
// returns the total widening. Columns are never narrowed.
int SpaltenbreitenAnpassen(TStringGrid* aGrid);
// Lets every string grid without scroll bars that does not fill its area show all
// its rows; controls below it move down and its container grows.
void GridHoehenAnpassen(QWidget* aForm);

// A label's font colour as the helpers above see it (clWindowText when none is
// set), and setting it.
TColor LabelFarbe(const QLabel* aLabel);
void LabelFarbeSetzen(QLabel* aLabel, TColor aFarbe);
// The font that stands for "Segoe UI" here is known to the font look-up.
void SchriftErsatzEinrichten();

// The width a window needs for its whole title in the title bar: the title in the
// bold title font and room for the frame's icon and buttons, both at the screen's ppi,
// where the window manager draws them.
int TitelMindestbreite(const QWidget* aFenster);
// Makes the window at least TitelMindestbreite wide (within the screen's available
// area), whatever its layout: a window as
// narrow as its fields would show only the ends of its title. Every own modal window
// gets it when it runs (foundation/ui/modal_exec.h).
void TitelPlatzGeben(QWidget& aFenster);
