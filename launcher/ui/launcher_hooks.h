#pragma once

#include "foundation/core/hook_table.h"

// The launcher's windows and downloads in the hooks of its logic: the messages
// download, the basic-data window and the password dialogs of the archives. Start-up
// installs them for the run; a test installs and removes them.
THookTabelle LauncherHooks();
