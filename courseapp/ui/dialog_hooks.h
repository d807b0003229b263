#pragma once

#include "foundation/core/hook_table.h"

// The course data ask through hooks for the shared dialogs they cannot show
// themselves: the question box and the two-list choice of the student selection,
// and the change-password dialog of the year-group password. Start-up installs
// the real dialogs; shut-down (and a test) removes them again.
THookTabelle DialogHooks();
void DialogHooksInstallieren();
void DialogHooksEntfernen();
