#pragma once

// Reaching a window's button as a user does from the keyboard: Tab through the window
// until the button has the focus, then Enter on it.
#include <QString>
#include <QStringList>
#include <qnamespace.h>

#include <vector>

class QWidget;

// One way of pressing Enter: the main key, or the keypad's (which some keyboards send
// without the keypad modifier).
struct EnterTaste {
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
    const char* name;
};
const std::vector<EnterTaste>& EnterTasten();
inline const EnterTaste& HauptEnter() {
    return EnterTasten().front();
}

// Presses Tab (a key event to the control that has the focus) until aZiel has the
// focus; a control that keeps Tab for itself is left with Ctrl+Tab, a grid that keeps
// even that is passed as a click would. False when twice the window's focus chain does
// not reach aZiel.
bool MitTabHin(QWidget& aFenster, QWidget* aZiel);

// Tabs to the button named aName and presses Enter while it has the focus. False when
// there is no such button or Tab does not reach it.
bool EnterAufKnopf(QWidget& aFenster, const QString& aName, const EnterTaste& aTaste = HauptEnter());
bool EnterAufKnopf(QWidget& aFenster, QWidget* aKnopf, const EnterTaste& aTaste = HauptEnter());

// Enter on whatever control has the focus.
void EnterImFokus(QWidget& aFenster, const EnterTaste& aTaste = HauptEnter());

// Every tool button of the window that Tab reaches, reached with Tab and pressed with
// each Enter of EnterTasten. What the buttons do is taken off them first, so only the
// key is judged: each Enter must press the focused button once, press no other button
// and leave the window open. The names of the buttons tried, and what went wrong.
struct WerkzeugknopfBefund {
    QStringList knoepfe;
    QStringList fehler;
};
WerkzeugknopfBefund EnterAufWerkzeugknoepfen(QWidget& aFenster);
// Fails the test when aBefund lacks one of aMindestens or holds a fault.
void WerkzeugknoepfePruefen(const WerkzeugknopfBefund& aBefund, const QStringList& aMindestens);
