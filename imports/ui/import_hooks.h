#pragma once

// Installs the import entries into the hooks of courseapp/core; removing them
// disables the menu items that reach them again.
void ImportHooksInstallieren();
void ImportHooksEntfernen();
