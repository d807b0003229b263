#pragma once

#include <QRect>
#include <QString>

// The rules that place a window, as pure functions of stored rectangle, screen and
// display scale, so that they hold without a screen.

// A window's outer place: top, left, height, width in pixels.
struct TFensterLage {
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;
    bool operator==(const TFensterLage&) const = default;
};

// value x ppi / 96, to the nearest integer, a half to the even neighbour.
int PpiSkaliert(int aWert, int aPpi);
// The platform's integer multiply-divide: a x b / c rounded, a half away from zero.
int MulDiv(int a, int b, int c);
// 96, 120 and 144 are the scales a window can be set to.
bool IstAnzeigePpi(int aPpi);

// Section of the position ini for a window and scale: "FormKurs" and 120 give
// "FormKurs_Ppi120".
QString PositionsSection(const QString& aSection, int aPpi);

// A stored place is used only when Left >= -100, Left + Width <= desktop width + 200
// and Top + Height <= desktop height + 200, the desktop spanning all screens
// (measured from its own origin).
bool GespeicherteLageZulaessig(const TFensterLage& aLage, const QRect& aDesktop);

// The frame a window manager puts around a top-level window: its borders and title
// bar, in pixels.
struct TFensterRahmen {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
    int Breite() const { return Links + Rechts; }
    int Hoehe() const { return Oben + Unten; }
};

// A place fitted into an area (the screen's available area): Top and Left are the
// frame's outer corner, Height and Width the inside, as windows are moved and sized.
// The window shrinks to the area less its frame where it is larger, and moves in
// where it reaches out.
TFensterLage InBereichEinpassen(const TFensterLage& aLage, const QRect& aBereich, const TFensterRahmen& aRahmen);

// How a window without a usable stored place is put on the screen.
struct TFensterPlatzierung {
    TFensterLage Lage;
    bool Maximiert = false;     // the window stays maximized; Lage is unused
    bool Zentriert = false;     // centred on the screen
    bool Standardplatz = false; // too tall for the screen: put at its top instead
};

// A base window: its current top and left and its designed height and width (at
// 96 ppi) are scaled to aPpi; a window that does not fit the screen's height with its
// frame goes to the top with the screen height less the frame, at least 30, any other
// is centred; in the end it is fitted into the screen (InBereichEinpassen), so a
// window wider than the screen is narrowed to it.
TFensterPlatzierung DesignLagePlatzieren(const TFensterLage& aEntwurf, int aPpi, const QRect& aBildschirm,
                                         bool aMaximiert, const TFensterRahmen& aRahmen = {});
// A child window: its default place is already at the display scale and is kept
// as it is, but for a window taller than the screen, which goes to the top with
// the screen height - 30; a negative top becomes 0. Never centred.
TFensterPlatzierung ClientLagePlatzieren(const TFensterLage& aVorgabe, const QRect& aBildschirm, bool aMaximiert);
