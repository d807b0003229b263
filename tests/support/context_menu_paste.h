#pragma once

class QLineEdit;

// The context menu of aZeile opened with the right button, as the window system turns
// the press into the menu's event, and its entry "Einfügen" clicked; the window gets
// its activation back once the menu closes. False when the menu showed no enabled
// "Einfügen" (and was closed).
bool UeberKontextmenueEinfuegen(QLineEdit* aZeile);
