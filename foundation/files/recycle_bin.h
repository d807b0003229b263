#pragma once

#include <QString>

// The user's recycle bin as the desktops keep it ($XDG_DATA_HOME/Trash, with "files"
// and "info"), so that their file managers show and restore what the suite put there.
QString PapierkorbOrdner();

// Moves the file or folder aPfad, taken as given, into the recycle bin under a name
// that nothing there has, its ".trashinfo" written first. Each step goes through the
// folder seam, so root moves another account's folder with that account's rights.
// False with errno where it was not moved (then no ".trashinfo" of it stays behind).
bool InPapierkorbVerschieben(const QString& aPfad);
