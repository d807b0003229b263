#pragma once

#include "blocking/engine_state.h"

#include <functional>

// The course automatic's store of the ten best distributions: the engine's
// Verteilungsspeicher, slot 0 the start distribution of the last run, slots
// 1..AnzVerteilungen the best of that run, each with four ranking values kept here.
// The values live as long as the process, like the slots; AnzVerteilungen says which
// of them count.

extern OneBased<int, MaxVerteilungen> VerteilungStunden; // hours the rails need
extern OneBased<int, MaxVerteilungen> VerteilungFehlschueler;
extern OneBased<int, MaxVerteilungen> VerteilungSchuelerMax; // largest expected rail size
extern OneBased<int, MaxVerteilungen> VerteilungUeberhang;   // that size minus the students

// A whole distribution copied byte for byte (padding included), so that a restored
// distribution compares equal to the one remembered.
void VerteilungKopieren(tVerteilung& ziel, const tVerteilung& quelle);
bool VerteilungGleich(const tVerteilung& a, const tVerteilung& b);

// Slot 0 := the working distribution.
void AusgangsverteilungSpeichern();

// Offers the working distribution with its values to slots 1..10. While the store is
// not full it always enters; a full store refuses it unless it beats slot 10 (with
// SchuelerMin the rail size decides between equal hours and Fehlschüler, without it
// the older one stays). True when it was stored; the store is then sorted.
bool Top10Einfuegen(int H, int F, int M, int U, bool SchuelerMin);
// Exchange sort of slots 1..AnzVerteilungen, better first: fewer hours, then fewer
// Fehlschüler, then the smaller rail size (whatever SchuelerMin says).
void Top10Sortieren();

// The working distribution := stored distribution n (0..10); anything else does nothing.
void VerteilungUebernehmen(int n);
