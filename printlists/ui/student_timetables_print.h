#pragma once

#include <QString>

// The student timetables of the catalogue: the single plan (a page per student) and
// the overall plan (the students one after the other).
namespace drucklisten {

// aModus 0 single plan, 1 overall plan; aName "Nachname, Vorname" is chosen at the
// start of the student choice (may be empty).
void StundenplanSchuelerDrucken(int aModus, const QString& aName);

// Puts both plans into the catalogue, and takes them out again.
void StundenplaeneEinsetzen();
void StundenplaeneEntfernen();

} // namespace drucklisten
