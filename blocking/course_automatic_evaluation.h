#pragma once

#include "blocking/engine_state.h"

// How the course automatic rates a complete distribution. All of it expects
// BlockungNeuBerechnen to have run after the last change.

using tFachKursgroessen = OneBased<double, MaxBlockFaecher>;
using tSchienenAuswahl = OneBased<bool, MaxBlockSchienen>;

// Fehlschüler of the working distribution: 1000 when a rail holds more courses of a
// subject than its teachers or rooms allow; otherwise the students with two courses
// in one rail plus those whose open choices cannot be distributed (a student may count
// twice). Counting stops once the count exceeds fehlschuelerMax.
int FehlschuelerZaehlen(int fehlschuelerMax);

// The weekly hours the selected rails need: per rail its largest slot hours.
int SchienenStundenzahl(const tSchienenAuswahl& gewaehlt);

// The largest expected rail size M over the selected rails (the sum of the expected
// course sizes of the rail's courses, truncated) and U, that size minus the number
// of students, of the first rail that reaches it; both 0 when no rail reaches 1.
void SchienenSchuelerMaximum(const tSchienenAuswahl& gewaehlt, const tFachKursgroessen& FachKursgroesse, int& M,
                             int& U);

// The expected number of students per course of each subject, from the engine's
// private copies: the subject's choices over its courses, 0 without a course.
void KursgroessenBerechnen(tFachKursgroessen& FachKursgroesse);
