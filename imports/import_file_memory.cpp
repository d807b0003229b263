/*
 * Stores the last chosen import file's folder and file value in the memory file.
 */
#include "imports/import_file_memory.h"

#include "foundation/core/error.h"
#include "foundation/files/ini_helpers.h"

void ImportDateiMerken(const QString& aMerken, const QString& aAbschnitt, const QString& aPfadSchluessel,
                       const QString& aOrdner, const QString& aDateiSchluessel, const QString& aDateiWert) {
    // A Fehler from either write is swallowed. If the first write succeeds and the second fails,
    // the folder is stored without the file.
    try {
        IniTextSchreiben(aMerken, aAbschnitt, aPfadSchluessel, aOrdner + QLatin1Char('/'));
        IniTextSchreiben(aMerken, aAbschnitt, aDateiSchluessel, aDateiWert);
    } catch (const Fehler&) {
    }
}
