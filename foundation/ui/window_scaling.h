#pragma once

class QWidget;

// Scales what a window holds from the scale it stands at (alt) to another (neu), both
// in pixels per inch: fonts of its own, minimum and maximum sizes, the places of
// controls placed by hand, grid sizes, layout margins and spacing, and the window's
// size. Controls inside another base window or another window are left to it.
void FensterSkalieren(QWidget* aFenster, int alt, int neu);

// The display scale for a window that is not a base window (message, input and
// password boxes, the sign-in, standard dialogs): its contents, built at 96 ppi, are
// scaled to AnzeigeDpi once, as a base window scales itself when it is created.
void FensterAnAnzeigeAnpassen(QWidget& aFenster);

// What every own modal window gets before it runs, base window or not: the display
// scale, room for its whole title, and no more than the screen's available area.
void ModalesFensterEinrichten(QWidget& aFenster);
