#pragma once

#include "coursedata/records.h"

// The settings of the oral-examination planning, kept in section "Pruefungsplanung"
// of the year group's settings (JahrgangIni). They fall into two parts that are read,
// reset and shown together: part 0 the display and check values (einPrAufsichten,
// einPrAbstand, einFePlanSpaltenbreite, einFePlanFarbeSchueler), part 1 the presets
// of a new bar (einDauerV, einDauerP, einDauerB, einZeit, einSchuelerProGruppe);
// part 99 both. Any other part number changes nothing.

constexpr int PpTeilAnzeige = 0;
constexpr int PpTeilVorgaben = 1;
constexpr int PpTeilAlle = 99;

// The settings of the run; zero until the planning first sets its defaults.
extern tRecPpEinstellungen PpEinstellungen;

// The defaults of the given part into PpEinstellungen; part 1 clears every preset time.
void PpEinstellungenVorgabe(int aTeil);
// Reads the given part from JahrgangIni over the values PpEinstellungen holds: a
// missing key, or a time that is no "h:mm[:ss]", leaves its field unchanged. After
// part 1 a number of students per group of 0 or less becomes 3. Nothing without a
// settings ini.
void PpEinstellungenLesen(int aTeil);
// Writes every field of aWerte into JahrgangIni (in memory) through the course data's
// writer; nothing without a settings ini.
void PpEinstellungenSchreiben(const tRecPpEinstellungen& aWerte);
