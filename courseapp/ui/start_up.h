#pragma once

#include "foundation/core/hook_table.h"

#include <QStringList>

#include <functional>

class THauptForm;

// The course program's one run: command line, folders, display, sign-in, module
// right, the year-group file, the main window and its message loop, then the exit
// backups, the clean-up and the start of the launcher or of a checked update.
// aArgumente without the program itself. 0 after a normal end; 1 when the program
// ended early or on an error.
int ModulSe(const QStringList& aArgumente);

// The message loop: shows the window and returns once it has closed. Tests replace it
// with a function that drives the window and closes it; nullptr restores the loop.
using HauptschleifeFunktion = std::function<void(THauptForm& aForm)>;
void HauptschleifeSetzen(HauptschleifeFunktion aSchleife);

// The windows of this layer in the hooks of the layers below: the shared dialogs, the
// table export, the reader of older year groups and the manual as help. Start-up
// installs them; its end (and a test) removes them.
THookTabelle ShellHooks();
void ShellHooksInstallieren();
void ShellHooksEntfernen();
