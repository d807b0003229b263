#pragma once

// The examination plan's student lists, teacher lists and board list of the
// catalogue; each works on the plan as stored in the examination tables.
namespace drucklisten {

void PruefungsplanSchuelerDrucken();
void PruefungsplanSchuelerV2Drucken();
void PruefungsplanLehrerDrucken();
void PruefungsplanLehrerV2Drucken();
void PpKommissionDrucken();

// Puts the five lists into the catalogue, and takes them out again.
void PruefungslistenEinsetzen();
void PruefungslistenEntfernen();

} // namespace drucklisten
