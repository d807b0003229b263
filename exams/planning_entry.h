#pragma once

#include <QString>

// The logic of the planning's entry and of the main window's plan-wide commands.
// Everything works on the allocated planning memory; the windows refresh afterwards.

// Fills the allocated memory for grade aKlassenstufe from the year group: board
// terms of the federal state, examinees, subjects, classes, teachers, the stored
// plan (one new bar when none is in use) and the current numbers. False after the
// error box when there is no student or no class.
bool PlanungEinlesen(int aKlassenstufe);

// The subject-teacher warning's text for the first examinee, position and subject
// without subject teacher; empty when every one has one.
QString FachlehrerWarnungText();
// Shows that warning (OK only) when there is one.
void FachlehrerPruefen();

// "Fachprüfungsausschüsse für mehrere Fachlehrer anlegen": the two-list choice of
// class, subject and subject teacher not yet staffed by a board; every chosen one
// becomes a new board with the subject teacher at place 2 (up to 300). True when a
// board was added.
bool FpaFuerFachlehrerAnlegen();
// The candidate text of class aKlasse and subject aFach; empty without subject teacher.
QString FpaKandidatText(const QString& aKlasse, const QString& aFach);

// A new bar appended and made current; false at 100 bars.
bool NeueLeisteAnhaengen();
// Deletes the current bar (with its error boxes); true when it was deleted.
bool AktuelleLeisteLoeschen();
// The two-list choice of the bars; every slot of each chosen bar is cleared. True
// on OK with a bar chosen.
bool LeistenPruefungenEntfernen();
