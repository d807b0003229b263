#pragma once

#include "exams/planning_memory.h"

// Moving the plan between the year group's tables and the planning memory.

// Every student of SchuelerDatei becomes examinee n in the students array's order,
// whatever his class; aAnz := their number.
void PrueflingeEinlesen(tArrPrueflinge& aPrueflinge, int& aAnz);
// The subjects of FaecherDatei: short form, long form, kind.
void PpFaecherEinlesen(tArrPpFaecher& aFaecher, int& aAnz);
// The teachers' short and long forms of LehrerDatei; every deployment list emptied.
void PpLehrerEinlesen(tArrPpLehrer& aLehrer, int& aAnz);

// Loads boards, supervisions and bars from PpFpaDatei, PpAufsichtenDatei and
// PruefungenDatei into the allocated memory: defaults overlaid by the stored settings,
// every bar a new bar, then the examination records (bars outside 1..100 skipped;
// slots outside 1..30 still set their bar), then LeistenSortieren.
void PruefungsplanEinlesen();
// Stores boards, supervisions, the bars (30 records each, free slots too) and the
// students' listener, group and group-order fields into the year group's arrays and
// tables. Only the in-memory tables change; the caller marks the year group modified.
// The stored plan is remembered as by PlanStandMerken. A value a table refuses is a
// Fehler naming the field, with every array and table as it was before.
void PruefungsplanSpeichern();

// Remembers the plan of the planning memory as the one the tables hold (after it was
// read); PlanGeaendert tells whether the planning memory now holds another plan than
// the one remembered or stored last, i.e. whether a store would change the tables.
void PlanStandMerken();
bool PlanGeaendert();
