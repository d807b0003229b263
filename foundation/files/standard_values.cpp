#include "foundation/files/standard_values.h"

#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"

QString StandardwertLesen(const QString& key, const QString& def) {
    // Before the folders are set up the program folder is found the same way.
    const QString system = PfadSystem.isEmpty() ? ProgrammordnerErmitteln() + QStringLiteral("System") : PfadSystem;
    return IniTextLesen(system + QStringLiteral("/Standardwerte.ini"), QStringLiteral("Standardwerte"), key, def);
}
