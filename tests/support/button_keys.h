#pragma once

// Reaching a window's button as a user does from the keyboard: Tab through the window
// until the button has the focus, then Enter on it.
#include <QString>

class QWidget;

// Presses Tab (a key event to the control that has the focus) until aZiel has the
// focus; a control that keeps Tab for itself is left with Ctrl+Tab, a grid that keeps
// even that is passed as a click would. False when twice the window's focus chain does
// not reach aZiel.
bool MitTabHin(QWidget& aFenster, QWidget* aZiel);

// Tabs to the button named aName and presses Enter while it has the focus. False when
// there is no such button or Tab does not reach it.
bool EnterAufKnopf(QWidget& aFenster, const QString& aName);
bool EnterAufKnopf(QWidget& aFenster, QWidget* aKnopf);

// Enter on whatever control has the focus.
void EnterImFokus(QWidget& aFenster);
