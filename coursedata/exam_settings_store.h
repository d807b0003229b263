#pragma once

#include "coursedata/records.h"
#include "foundation/files/mem_ini.h"

#include <functional>

// What the course data rely on of the examination planning: storing its settings in
// the year group's settings ini (the migration of older year groups calls it), and
// the two entry procedures, which the examination subsystem installs at start-up.

// Writes the settings into section "Pruefungsplanung" of aJahrgangIni (in memory):
// "PrAufsichten", "PrAbstand", "FePlanSpaltenbreite", "FePlanFarbeSchueler", "Zeit1"
// to "Zeit30" as times "hh:mm:ss", "VorgabeDauerV", "VorgabeDauerP", "VorgabeDauerB"
// and "SchuelerProGruppe". Existing values are overwritten; nothing fails.
void PpEinstellungenSchreiben(TMemIniFile& aJahrgangIni, const tRecPpEinstellungen& aEinstellungen);

// The planning's default settings: supervision checks on, no minimum gap, plan
// columns 120 pixels wide, light cyan student rows, 20, 30 and 15 minutes of
// preparation, examination and deliberation, no preset times, 3 students per group.
tRecPpEinstellungen PpEinstellungenStandard();

// The examination planning of grade 9 or 10: returns when its window has closed.
using PruefungsplanungFunktion = std::function<void(int aKlassenstufe)>;
extern PruefungsplanungFunktion PruefungsplanungAufrufenHook;
// Calls the installed planning; nothing without one.
void PruefungsplanungAufrufen(int aKlassenstufe);

// The school-portal evaluation.
using PruefungsauswertungFunktion = std::function<bool()>;
extern PruefungsauswertungFunktion PruefungsauswertungStartenHook;
// Calls the installed evaluation; false without one.
bool PruefungsauswertungStarten();
