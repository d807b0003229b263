#pragma once

#include "exams/planning_memory.h"

#include <QString>

#include <span>

// The rules of the plan that the checks, the deployments and the windows share.
// Bars and slots are numbers into the planning memory (1..PpAnzLeisten, 1..30).

// The start of slot aNr of bar aLeiste: going back from the slot to slot 1, the first
// slot i with a start (or else a preset time of number i) gives that time plus
// (aNr - i) times the bar's examination and deliberation minutes; 0 when there is none
// or the bar is below 1. The preparation is not part of the step.
TDateTime PruefungsbeginnBerechnen(int aLeiste, int aNr);
// Slot aNr (2..30) continues a group: it has a group, the slot before it has an
// examinee and a start, and both have the same group and subject.
bool PruefungGruppeFortsetzung(int aLeiste, int aNr);
// Whether supervisions of the bar's preparation room on its day cover the slot's
// preparation (its own minutes, else the bar's, before its start). Supervisions that
// follow each other within 10 seconds join.
bool VorbereitungBeaufsichtigt(int aLeiste, int aNr);
// The same over the given supervision records only, in that order: those of the bar's
// day and preparation room that have a teacher (the checks look them up once per bar).
bool VorbereitungBeaufsichtigtDurch(int aLeiste, int aNr, std::span<const int> aAufsichten);
// Some of the record's three teacher places is filled.
bool AufsichtMitLehrer(const tRecSePpAufsicht& aAufsicht);
// One of the six places equals aKurzform.
bool LehrerInKommission(const QString& aKurzform, const tArrKommissionLehrer& aLehrer);
