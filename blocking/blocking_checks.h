#pragma once

// The blocking window's checks of the current distribution. They report in message
// boxes and never change the distribution; Cancel ends the part of a check the .cpp
// names; "Keine Fehler gefunden." comes only when no other message was shown.

// Teachers twice in a rail, subjects over their teacher and room limits, students
// whose choice cannot be distributed.
void KurszuteilungPruefen();
// Assigned courses whose mandatory features the student lacks, and students who cannot
// be distributed over fitting courses.
void AufteilbarkeitMitMerkmalenPruefen();
// Assigned courses of another subject than the slot's, and students twice in a rail.
void SchuelerzuteilungPruefen(bool mitMeldung);
