#pragma once

#include "foundation/view/window_geometry.h"

#include <QRect>
#include <QSize>

class QWidget;

// Where top-level windows may lie: the available area of the screen a window is on
// (without panels and docks) and the frame the window manager puts around it.

// The available area of the window's screen (the primary screen without a window);
// tests without a real screen of that size set their own.
QRect VerfuegbarerBereich(const QWidget* aFenster);
// The desktop of all screens.
QRect DesktopBereich(const QWidget* aFenster);
// aBereich null returns to the real screens.
void BereicheFuerTestsSetzen(const QRect& aBereich, const QRect& aDesktop);

// The window manager's frame around aFenster: the real one once the window is shown
// with a frame, else the last one seen on a window of this program, else an estimate
// (borders of 2 and a title bar of 28 pixels at 96 ppi, grown with the screen's ppi).
TFensterRahmen FensterRahmen(const QWidget* aFenster);

// The largest size a top-level window may take: its screen's available area less
// the frame.
QSize GroessteFenstergroesse(const QWidget& aFenster);

// Moves and, where it is larger, shrinks a top-level window into the available area of
// its screen, frame included. Where its contents need more room than that area has,
// they go into a scroll area (below the menu bar; a main window's central widget), so
// no control is squeezed below its minimum. Other windows stay as they are.
void FensterEinpassen(QWidget& aFenster);
// Shrinks a top-level window that is larger than the available area of its screen,
// frame included, its contents scrolled as above, without moving it (a dialog is then
// centred by its own rule).
void FenstergroesseBegrenzen(QWidget& aFenster);
// A shown window that has grown past the available area of its screen, frame included
// (its contents asked for more room, as a window's results after a run may), is
// fitted back as FensterEinpassen fits it; a window inside the area stays as it is.
void FensterImBereichHalten(QWidget& aFenster);
