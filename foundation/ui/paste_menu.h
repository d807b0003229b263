#pragma once

#include <functional>

class QLineEdit;
class QPoint;
class QString;

// The line edit's own context menu, opened at aOrt (global), whose "Einfügen" runs
// aEinfuegen in place of the line edit's paste (enabled when aAktiv): a field that
// reads a pasted text as typed gets it from the menu as from Ctrl+V.
void KontextmenueMitEinfuegen(QLineEdit* aZeile, const QPoint& aOrt, bool aAktiv,
                              const std::function<void()>& aEinfuegen);

// The middle button over aZeile pastes the window system's selection through
// aEinfuegen, never through the line edit's own paste: a field that reads a pasted
// text as typed gets it from the middle button as from Ctrl+V. A read-only line edit
// takes nothing.
void MittelklickEinfuegen(QLineEdit* aZeile, const std::function<void(const QString&)>& aEinfuegen);
