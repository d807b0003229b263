#pragma once

#include <QByteArray>

// Whether the open year group holds changes its file does not: what a save would
// write now is compared with what it wrote or read last. The question whether to
// store the year group asks only this, so no window, import, dialog or list has to
// mark anything, and a change made and undone again counts as none.

// A digest of the open year group's tables, settings, selections and notes as a
// save would write them, leaving out the settings in which windows only remember
// their view (view_sections.h).
QByteArray JahrgangInhaltStand();

// The year group as it stands now is what its file holds: after an open that read
// it as it is and after each successful save.
void JahrgangStandMerken();

// True when a save would write other than the file holds: the content differs from
// the one remembered, none was remembered, or JahrgangGeaendert marks a change that
// the content does not show (an open that changed the data, a restore, a new
// password). A content that cannot be compared counts as changed.
bool JahrgangUngespeichert();
