#pragma once

// The commands of the boards window on the planning boards. Each works on the
// current board AktKommission where it needs one (nothing without a valid one),
// opens the board dialog through its hook and returns true when the boards or the
// plan changed; the window then refreshes all planning windows.

// Sorts the boards in place by subject (ordinal exchange sort). Board numbers are
// positions, so they follow; AktKommission is left as it is.
void KommissionenSortieren();
// An empty board through the board dialog, appended on OK; "Zu viele ..." at 300.
bool KommissionNeu();
// A copy of the current board through the board dialog, appended on OK.
bool KommissionKopieren();
// The current board through the board dialog; the slots that carried its teachers
// and have its new subject follow the change (asked first when a bar uses it).
bool KommissionAendern();
// Removes the current board after the question; an error box when a bar uses it.
bool KommissionLoeschen();
// When a bar uses board aKommission: the error box that it is still in use, and true.
bool KommissionInGebrauchMelden(int aKommission);
