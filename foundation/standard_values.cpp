#include "foundation/standard_values.h"

#include "foundation/ini_helpers.h"
#include "foundation/paths.h"

QString StandardwertLesen(const QString& key, const QString& def)
{
    // Before the folders are set up the program folder is found the same way.
    const QString system = PfadSystem.isEmpty() ? ProgrammordnerErmitteln() + QStringLiteral("System") : PfadSystem;
    return IniTextLesen(system + QStringLiteral("/Standardwerte.ini"), QStringLiteral("Standardwerte"), key, def);
}
