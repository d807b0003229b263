#pragma once

// The entries of the four lists the blocking window prints besides the statistics.
// Each takes private copies of the year group's tables, builds its list and shows it
// in the modal preview.
namespace drucklisten {

// "Schienenbelegung".
void SchienenKursbelegungDrucken();
// "Schülerliste Kursstundenverteilung".
void SchuelerlisteKursstundenDrucken();
// "Schülerliste Schienen", after the student choice.
void SchuelerlisteSchienenDrucken();
// "Kollisionsmatrix", after the choice of subjects.
void KollisionsmatrixDrucken();

// Puts the four lists into the catalogue, or takes them out again.
void SchienenlistenEinsetzen();
void SchienenlistenEntfernen();

} // namespace drucklisten
