#pragma once

#include <QString>
#include <QStringList>

// The examination plan's print lists of the catalogue: the overview matrix, the
// supervision plan and the plan in variants 1 and 2.
namespace drucklisten {

// aDatei: the settings file of the overview (the year group's ini in the working
// folder); the second path is not used.
void PruefungsplanGesamtDrucken(const QString& aDatei, const QString& aUnbenutzt = {});
void PruefungsplanAufsichtDrucken();
void PruefungsplanRaumDrucken();
void PruefungsplanV2Drucken();

// The choice "Auswahl..." of aAngebot, all preselected; false on Cancel or an empty
// choice, otherwise aGewaehlt holds the chosen texts in the dialog's order.
bool PpAuswahlZeigen(const QStringList& aAngebot, QStringList& aGewaehlt);

// Puts the four lists into the catalogue, and takes them out again.
void PruefungsplanListenEinsetzen();
void PruefungsplanListenEntfernen();

} // namespace drucklisten
