#pragma once

#include <QString>

// The questions a close asks after a change, decided here for every window that
// takes its changes into the year group. Where the year group is open only to read
// (another user edits it, or the role only reads), no answer can save its file: the
// box says so, that the change is not kept, and how to keep it ("Sicherungskopie"
// as a new file), and "Abbrechen" leads back to the window with the change.

// The main window's close: true when it may close. A year group without changes
// closes at once. One that can be saved asks "Daten speichern?": "Ja" saves and
// closes only when nothing is left unsaved, "Nein" closes, anything else stays.
// One open only to read offers the backup copy instead: "Ja" closes only when the
// copy was written, "Nein" closes without keeping the change, anything else stays.
bool JahrgangSchliessenErlaubt();

// A tool window's close after a change (aFrage, e.g. "Änderungen speichern?"):
// mrYes takes the change into the open year group, mrNo drops it, anything else
// keeps the window open. Where the year group is open only to read, the box says
// that "Ja" takes the change into the open year group only, which keeps it only
// with a backup copy from the main window.
int FensterAenderungenFrage(const QString& aFrage);

// The first lines of the read-only box: open only to read, the change is not kept,
// keep it with "Sicherungskopie" as a new file.
QString NurLesenAenderungenText();
