#pragma once

#include "foundation/core/hook_table.h"

// Installs the examination planning's dialogs into the hooks of its logic (date,
// time, two-list choice, board dialog, the checks' result window) and its entry into
// the course data's hook; start-up calls it once. Later parts of the planning add their entries here.
THookTabelle PruefungsplanungHooks();
void PruefungsplanungHooksInstallieren();
// Removes them again (shut-down, tests).
void PruefungsplanungHooksEntfernen();
