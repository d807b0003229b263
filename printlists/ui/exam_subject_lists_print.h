#pragma once

// The examination lists read from the students' examination subjects: the collision
// matrix of the examination subjects and the examinee list per subject.
namespace drucklisten {

class TPruefungsliste;

// Mode 0 by subjects, 1 by classes and subjects: the offered entries, all chosen, in
// "Fächer auswählen", then the matrix in the preview.
void PpKollisionsmatrixDrucken(int aModus);

// The settings dialog, the template, the choice of subjects, then the preview.
void PruefungslisteDrucken();
// Marks the year group modified first, whatever the answer; true on OK.
bool PruefungslisteEinstZeigen();
// All subjects offered, none chosen; on OK the chosen ones go into the list.
bool PlsFaecherWaehlen(TPruefungsliste& aListe);

// Puts the three entries into the catalogue, and takes them out again.
void PruefungsfachlistenEinsetzen();
void PruefungsfachlistenEntfernen();

} // namespace drucklisten
