#pragma once

#include "coursedata/year_group_open_save.h"
#include "foundation/files/mem_ini.h"

#include <QByteArray>
#include <QString>

// The shell's globals of the open year group, owned by start-up.

extern QString AktJahrgangDatei; // the open year-group file
extern QString JahrgangPasswort; // its password; empty when none is set
extern QString JahrgangNotizen;  // the notes
// Modified in a way its content does not show (an open that changed the data, a
// restore, a new password) since the last successful save; whether to ask about
// saving is JahrgangUngespeichert's (year_group_change_watch.h).
extern bool JahrgangGeaendert;
extern QByteArray JahrgangDateiStand; // JahrgangInhaltStand of what the file holds; empty: unknown
extern QString EchtdatenDatei;        // the file with the real data while the data are anonymised
extern TMemIniFile* JahrgangIni;      // the year group's settings ("Config.Ini")
extern TMemIniFile* AuswahlIni;       // the saved selections ("Auswahl.Ini")
extern int JahrgangRecht;             // the user's right on it: 0 none, 1 read only, 2 edit

// These globals as the open, save and backup procedures take them.
TJahrgangKontext JahrgangKontext();
