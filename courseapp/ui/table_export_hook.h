#pragma once

#include "foundation/core/hook_table.h"

// The year-group tables offer the table export dialog through their export hook;
// start-up installs the dialog, shut-down (and a test) removes it again.
THookTabelle TabellenExportHooks();
void TabellenExportInstallieren();
void TabellenExportEntfernen();
