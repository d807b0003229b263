/*
 * Builds the hook table that points TabellenExportHook to MemTableExportieren, passing its
 * arguments through. The install and remove functions each build a fresh table and apply it.
 */
#include "courseapp/ui/table_export_hook.h"

#include "coursedata/mem_table_basis.h"
#include "foundation/ui/table_export_dialog.h"

THookTabelle TabellenExportHooks() {
    return THookTabelle().Hook(TabellenExportHook, [](MemTable& aTabelle, QString& aPfad, QString& aDatei,
                                                      QString& aTrennzeichen, const QStringList* aReihenfolge) {
        return MemTableExportieren(aTabelle, aPfad, aDatei, aTrennzeichen, aReihenfolge);
    });
}

void TabellenExportInstallieren() {
    TabellenExportHooks().Installieren();
}

void TabellenExportEntfernen() {
    TabellenExportHooks().Entfernen();
}
