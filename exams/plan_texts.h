#pragma once

#include "coursedata/records.h"

#include <QString>

// The texts that name boards, bars, slots and supervisions in the planning windows
// and lists. Bars, slots and boards are numbers into the planning memory.

// Place 1's short form (also when empty), then "," and each non-empty place of 2 to 6.
QString KommissionText(const tArrKommissionLehrer& aLehrer);
// Subject + "-" + class, then "," and each non-empty place of 1 to 6; two boards are
// the same board when these texts are equal.
QString KommissionBeschreibung(const tRecSePpFpa& aKommission);
// The first of boards 1..aAnz with that description; 0 for none or an empty text.
int KommissionSuchen(const QString& aText, int aAnz, const tArrSePpFpa& aKommissionen);
// "3. Mo, 02.03.2026 Raum 101": number, day and examination room; empty below 1.
QString LeisteText(int aLeiste);
// The first bar 1..PpAnzLeisten whose LeisteText equals aText; 0 when none.
int LeisteSuchen(const QString& aText);
// "Prüfung " + slot + ": " and then, for mode 2, the slot's KommissionText, otherwise
// its examinee.
QString PruefungAuswahlText(int aLeiste, int aNr, int aModus);
// The teachers of every supervision record with number aNr, in record order and
// places 1 to 3, the non-empty ones joined with ",".
QString AufsichtLehrerText(int aNr);
// An exam's listener value as the lists show it: "ja" for 1, "nein" for -1, "vorhanden"
// for 2; empty for 0 (no statement) and any other value.
QString ZuhoererText(int aWert);
