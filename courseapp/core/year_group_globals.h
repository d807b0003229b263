#pragma once

#include "coursedata/year_group_open_save.h"
#include "foundation/files/mem_ini.h"

#include <QString>

// The shell's globals of the open year group, owned by start-up.

extern QString AktJahrgangDatei; // the open year-group file
extern QString JahrgangPasswort; // its password; empty when none is set
extern QString JahrgangNotizen;  // the notes
extern bool JahrgangGeaendert;   // modified since the last successful save
extern QString EchtdatenDatei;   // the file with the real data while the data are anonymised
extern TMemIniFile* JahrgangIni; // the year group's settings ("Config.Ini")
extern TMemIniFile* AuswahlIni;  // the saved selections ("Auswahl.Ini")
extern int JahrgangRecht;        // the user's right on it: 0 none, 1 read only, 2 edit

// These globals as the open, save and backup procedures take them.
TJahrgangKontext JahrgangKontext();
