#pragma once

class QEvent;
class QObject;

// Keys that every window of the suite treats alike, held once for all of them rather
// than in each kind of control:
// - Enter (the main key or the keypad's) on a focused push or tool button presses that
//   button; a dialog's default button takes Enter only while no button has the focus.
//   A focused push button also shows as the default while it has the focus.
// - Tab and Shift+Tab lead out of every memo instead of typing a tab character.
// The application object calls it for every event before delivering it; true when
// the event was taken here and goes no further.
bool FensterTasteVorab(QObject* aEmpfaenger, QEvent* aEreignis);
