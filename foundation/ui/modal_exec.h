#pragma once

#include <functional>

class QDialog;

// Every own modal window runs through here, scaled to the display, made wide enough
// for its whole title and no larger than the screen first (ModalesFensterEinrichten).
// Tests replace the runner with a callback that drives the window as a user would and
// then closes it.
using ModalRunner = std::function<int(QDialog&)>;

int FensterAusfuehren(QDialog& dialog);
// nullptr (an empty function) restores QDialog::exec.
void ModalRunnerSetzen(ModalRunner runner);
