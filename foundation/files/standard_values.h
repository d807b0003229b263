#pragma once

#include <QString>

// Values that must not be built into the programs (default passwords, the
// sign-in text, the key-store entropy text) come from "Standardwerte.ini" in the
// program folder's "System" folder, section "Standardwerte". The file is read
// once per call; a missing file or key gives def.
QString StandardwertLesen(const QString& key, const QString& def = {});
