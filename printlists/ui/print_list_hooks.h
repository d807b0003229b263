#pragma once

#include "foundation/core/hook_table.h"

#include <QString>

#include <functional>

class QWidget;

namespace drucklisten {

// Print-by-name: the name and the five texts through Windows-1252 and cut to 100
// characters, the dialogs in German, the catalogue rebuilt; an empty name opens
// the catalogue window.
void DrucklisteAufrufen(const QString& aName, const QString& aText1, const QString& aText2, const QString& aText3,
                        const QString& aText4, const QString& aText5);

// The main window, parent of the catalogue window; null before start-up set it.
QWidget* DrucklistenHauptfenster();

} // namespace drucklisten

// The print-list services of the course program and the print of the student sets,
// as entries of the program's hook table; aHauptfenster says how to reach its main window.
THookTabelle DrucklistenHooks(std::function<QWidget*()> aHauptfenster = {});
// Installs those entries alone (tests).
void DrucklistenHooksInstallieren(std::function<QWidget*()> aHauptfenster = {});
// Empties them again (tests).
void DrucklistenHooksEntfernen();
