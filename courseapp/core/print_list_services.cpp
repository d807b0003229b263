/*
 * Forwards print-list calls to hooks installed from elsewhere, so windows can call them without
 * depending on the print lists. Each call checks its hook and does nothing without it, and the
 * Vorhanden functions let callers disable their controls beforehand.
 */
#include "courseapp/core/print_list_services.h"

DrucklisteAufrufenFunktion DrucklisteAufrufenHook;
DrucklistenKatalogFunktion DrucklistenKatalogHolenHook;
DrucklisteInfoFunktion DrucklisteInfoBearbeitenHook;
SchuelermengeDruckenFunktion SchuelermengeDruckenHook;

void DrucklisteAufrufen(const QString& aName, const QString& aText1, const QString& aText2, const QString& aText3,
                        const QString& aText4, const QString& aText5) {
    if (DrucklisteAufrufenHook)
        DrucklisteAufrufenHook(aName, aText1, aText2, aText3, aText4, aText5);
}

void DrucklistenKatalogHolen(TDrucklistenKatalog& aKatalog) {
    // The count is reset before the hook runs, so without a hook the catalogue reads as empty;
    // entries beyond Anzahl are not cleared.
    aKatalog.Anzahl = 0;
    if (DrucklistenKatalogHolenHook)
        DrucklistenKatalogHolenHook(aKatalog);
}

bool DrucklisteInfoBearbeiten(tRecDruckliste& aListe) {
    // Without a hook the answer is false and nothing is called, the same as a cancelled dialog.
    return DrucklisteInfoBearbeitenHook && DrucklisteInfoBearbeitenHook(aListe);
}

bool DrucklisteAufrufenVorhanden() {
    return static_cast<bool>(DrucklisteAufrufenHook);
}

bool DrucklistenKatalogVorhanden() {
    return static_cast<bool>(DrucklistenKatalogHolenHook);
}

bool DrucklisteInfoVorhanden() {
    return static_cast<bool>(DrucklisteInfoBearbeitenHook);
}

StringListeDruckenFunktion StringListeDruckenHook;

void StringListeDrucken(const QStringList& aListe, const QString& aTitel) {
    if (StringListeDruckenHook)
        StringListeDruckenHook(aListe, aTitel);
}

bool StringListeDruckenVorhanden() {
    return static_cast<bool>(StringListeDruckenHook);
}
