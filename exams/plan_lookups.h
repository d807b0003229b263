#pragma once

#include "exams/planning_memory.h"

#include <QString>

// Look-ups of examinees, classes, bars and boards in the planning memory. Examinees,
// bars, slots and boards are numbers into it; positions are the examination-subject
// positions 1 to 5.

// The examination subject at the position; empty when either number is 0.
QString PruefungsfachText(int aPruefling, int aPosition);
// The first position whose subject equals aFach; 0 for an examinee below 1, an empty
// subject or none.
int PruefungsfachIndex(int aPruefling, const QString& aFach);
// The same for an examinee of the given array.
int PrFachPosition(const QString& aFach, int aPruefling, const tArrPrueflinge& aPrueflinge);
// The subject teacher of the class for the subject: the first of the class's 20
// entries with that subject gives its teacher, even an empty one; empty when the
// subject is empty, the class is not in PpKlassen or no entry matches.
QString FachlehrerSuchen(const QString& aKlasse, const QString& aFach);
// The grade level of the examinee's class; 0 without class or when it is not found.
int PrueflingKlassenstufe(int aPruefling, const tArrPrueflinge& aPrueflinge, const TClassKlassen& aKlassen);
// Some slot of the bars holds this examinee with the subject at the position and this
// kind; false for an examinee or position below 1, a position above PlanFachBis or an
// empty subject.
bool PruefungVerplant(int aPruefling, int aPosition, int aZusatz);
// The number of slots of the bar with an examinee.
int LeistePrueflingeAnz(int aLeiste);
// The first bar (bars, then slots, in order) with a slot staffed as the board and of
// its subject (any subject when the board has none); 0 when the board has no member
// or no slot matches.
int LeisteMitKommission(int aKommission);
// The first supervision record on the bar's day in its preparation room; 0 when the
// bar has no preparation room or none matches.
int LeisteAufsicht(int aLeiste);
