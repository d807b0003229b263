#pragma once

#include "courseapp/core/print_list_services.h"

#include <QString>

#include <array>

// The fixed catalogue of the print lists: every list is reached by its name.
namespace drucklisten {

using tRecDrucklistenEintrag = TDrucklistenEintrag;
using tRecDrucklistenKatalog = TDrucklistenKatalog;
// Builds and shows one list from the five texts of a call.
using TDrucklistenAufruf = std::function<void(const std::array<QString, 5>& aTexte)>;
using TDruckTexte = std::array<QString, 5>;

// Rebuilt on every print-by-name; lives for the whole run.
extern tRecDrucklistenKatalog DrucklistenKatalog;

// Anzahl := 0, then the 21 lists in their fixed order.
void DrucklistenRegistrieren(tRecDrucklistenKatalog& aKatalog);
void DrucklistenKatalogHolen(tRecDrucklistenKatalog& aKatalog);

// Puts in the procedure of a list (each list's part does so when its hooks are
// installed); an empty procedure takes it out again. Until then the entry tells
// that the list is not part of this version.
void DrucklisteEinsetzen(const QString& aName, TDrucklistenAufruf aAufruf);
QString NochNichtEnthaltenText(const QString& aName);
QString NichtVorhandenText(const QString& aName);

// A text of a call as the lists receive it: through Windows-1252 and cut to 100
// characters.
QString DruckText(const QString& aText);

// Runs the first entry of DrucklistenKatalog whose name equals aName exactly;
// without one an error box tells that the list does not exist.
void DrucklisteAusfuehren(const QString& aName, const TDruckTexte& aTexte);
// The name of the list DrucklisteAusfuehren is running; empty outside of it.
QString LaufendeDruckliste();

} // namespace drucklisten
