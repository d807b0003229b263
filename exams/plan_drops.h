#pragma once

// What a drop onto the plan grid does to the plan. Bars and slots are numbers into
// the planning memory; each returns true when the plan changed.

// The three rows of a slot in the plan grid.
constexpr int PlanZeileZeit = 1;
constexpr int PlanZeilePruefling = 2;
constexpr int PlanZeileKommission = 3;

// Places examination aPosition of kind aZusatz of examinee aPruefling into slot aNr
// of bar aLeiste; a regular examination with a group brings its whole group into the
// slots from aNr on, in group order. Error boxes for an examination already placed
// and for a group that does not fit.
bool VersuchSchuelerInPlan(int aLeiste, int aNr, int aPruefling, int aPosition, int aZusatz);

// A cell of row kind aArt dropped onto a cell of the same kind: a start time is
// copied, examinations or boards are exchanged. Rows of different kinds change
// nothing. An exchange needs a start of the target slot (computed and taken when it
// has none of its own); without one an error box ends it.
bool PlanZellenUebertragen(int aArt, int aQuellLeiste, int aQuellNr, int aZielArt, int aZielLeiste, int aZielNr);
