#pragma once

class QWidget;

// One notch of the mouse wheel (aRasten > 0 away from the user, < 0 towards) with the
// mouse over the middle of aUnter: sent through the application to the control under
// the mouse there, as the window system hands it on. False when the mouse would stand
// over another control there (aUnter covered or scrolled away), and nothing is sent.
bool RadDrehen(QWidget* aUnter, int aRasten);
