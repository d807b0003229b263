#pragma once

#include "foundation/view/print_list_record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The print lists, which live above the windows that start them: the print-list
// subsystem installs these hooks at start-up. While a hook is not installed, every
// menu item, button or grid that reaches it is disabled.

// One entry of the print-list catalogue and the procedure that builds its list
// from the five texts.
struct TDrucklistenEintrag {
    QString Name;
    QString Kategorie; // "Listen", "Formulare" or "Prüfung"
    QString Beschreibung;
    std::function<void(const std::array<QString, 5>& aTexte)> Prozedur;
};

struct TDrucklistenKatalog {
    static constexpr int MaxListen = 500;
    int Anzahl = 0;
    std::array<TDrucklistenEintrag, MaxListen + 1> Listen{}; // 1-based, in catalogue order
};

// A print list by name (empty: the catalogue window) with five texts; returns when
// its preview has been closed.
using DrucklisteAufrufenFunktion =
    std::function<void(const QString& aName, const QString& aText1, const QString& aText2, const QString& aText3,
                       const QString& aText4, const QString& aText5)>;
extern DrucklisteAufrufenFunktion DrucklisteAufrufenHook;
// Fills the caller's catalogue.
using DrucklistenKatalogFunktion = std::function<void(TDrucklistenKatalog& aKatalog)>;
extern DrucklistenKatalogFunktion DrucklistenKatalogHolenHook;
// The dialog "Informationen zur Druckliste"; true on OK.
using DrucklisteInfoFunktion = std::function<bool(tRecDruckliste& aListe)>;
extern DrucklisteInfoFunktion DrucklisteInfoBearbeitenHook;

// The calls; without the hook they do nothing (the catalogue stays empty, the
// information dialog answers false).
void DrucklisteAufrufen(const QString& aName, const QString& aText1 = {}, const QString& aText2 = {},
                        const QString& aText3 = {}, const QString& aText4 = {}, const QString& aText5 = {});
void DrucklistenKatalogHolen(TDrucklistenKatalog& aKatalog);
bool DrucklisteInfoBearbeiten(tRecDruckliste& aListe);

bool DrucklisteAufrufenVorhanden();
bool DrucklistenKatalogVorhanden();
bool DrucklisteInfoVorhanden();

// Prints lines under a title with the string-list report (the list display's
// "Drucken"); without the hook it does nothing.
using StringListeDruckenFunktion = std::function<void(const QStringList& aListe, const QString& aTitel)>;
extern StringListeDruckenFunktion StringListeDruckenHook;
void StringListeDrucken(const QStringList& aListe, const QString& aTitel);
bool StringListeDruckenVorhanden();

// "&Drucken" of the student sets hands the names of the combined set here; the print
// lists install it. Without it the button is disabled.
using SchuelermengeDruckenFunktion = std::function<void(const QStringList& aNamen)>;
extern SchuelermengeDruckenFunktion SchuelermengeDruckenHook;
