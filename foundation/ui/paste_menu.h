#pragma once

#include <functional>

class QLineEdit;
class QPoint;

// The line edit's own context menu, opened at aOrt (global), whose "Einfügen" runs
// aEinfuegen in place of the line edit's paste (enabled when aAktiv): a field that
// reads a pasted text as typed gets it from the menu as from Ctrl+V.
void KontextmenueMitEinfuegen(QLineEdit* aZeile, const QPoint& aOrt, bool aAktiv,
                              const std::function<void()>& aEinfuegen);
