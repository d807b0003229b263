#pragma once

#include "foundation/core/hook_table.h"

// Installs the import entries into the hooks of courseapp/core; removing them
// disables the menu items that reach them again.
THookTabelle ImportHooks();
void ImportHooksInstallieren();
void ImportHooksEntfernen();
