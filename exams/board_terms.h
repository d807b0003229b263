#pragma once

#include <QString>

// The words for a board and its chair, which differ by federal state; every
// examination window and list uses them in captions and messages. Set once per
// planning or printing run.
extern QString RolleLeiter;  // name of board place 1
extern QString BegriffKurz;  // short singular
extern QString BegriffeKurz; // short plural
extern QString BegriffLang;  // long singular
extern QString BegriffeLang; // long plural
// The plannable examination-subject positions: always 1 to 5.
extern int PlanFachVon;
extern int PlanFachBis;

// The terms of federal state aBundesland (9, 13 and 16 have their own).
void KommissionBegriffeSetzen(int aBundesland);
