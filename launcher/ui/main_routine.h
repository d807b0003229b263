#pragma once

#include <QStringList>

#include <functional>

class TFormStart;

// The launcher's main routine: folders and files, display settings, the start
// window, the sign-in (token, command line or dialog), the sign-in's files for the
// module programs, the project status and the menu tree; then the start window
// runs until it closes, and everything is freed. aArgumente: the arguments after
// the program's name. Returns the program's exit code.
int ModulverwaltungAusfuehren(const QStringList& aArgumente);

// Tests drive the start window in place of a user: the function runs once the
// window is shown; the window is closed after it when it is still open. nullptr
// restores the user.
void StartfensterBedienerSetzen(std::function<void(TFormStart&)> aBediener);
