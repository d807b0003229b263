#pragma once

// Installs the password dialogs that the archive classes ask through.
void ArchivDialogeEinrichten();
