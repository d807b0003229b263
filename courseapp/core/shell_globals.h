#pragma once

#include <QString>

// The course program's run-wide state outside the open year group, owned by
// start-up (ModulSe) and set by the main window.

// Start the launcher again after the message loop.
extern bool NeustartModulverwaltung;
// A downloaded setup to start after the message loop; empty: none.
extern QString UpdateSetupDatei;
// A print list started from the main window's grid is running.
extern bool DrucklisteAktiv;
// The user answered "immer" in the raw table editor's warning.
extern bool TabellenEditorImmer;
// The main window's view switch "Kursblockung".
extern bool AnsichtKursblockung;
// The program's version text and build number from the version file.
extern QString Version;
extern QString VersionBuild;

// File names set by DateipfadeSetzen.
extern QString JahrgangIniDatei; // "Jahrgang.ini" in the work folder
extern QString AuswahlIniDatei;  // "SeAuswahl.ini" in the work folder
extern QString DateiConfigPp;    // "configpp.xml" in the work folder
extern QString DateiAccessIni;   // "Access.ini" in the data folder
extern QString DateiRecentIni;   // "Recent.ini" in the per-user folder
extern QString DateiLastUser;    // "LastUser.txt" in the per-user folder
extern QString DateiUserToken;   // "UserToken.json" in the per-user folder
extern QString DateiAnzeigeMo;   // the launcher's display ini "AnzeigeMo.ini" in the per-user folder

// The course program's manual, opened by "Handbuch" and the help of the tool windows.
inline constexpr char HandbuchSelvaroName[] = "Handbuch Selvaro 7.pdf";

// Sets the folders (ModulPfadeEinlesen with folder creation), creates this run's
// work folder "Se_" + 10 digits in PfadTemp as PfadTempSe and sets the file names
// above, AnzeigeIniDatei and DateiHandbuch. Raises ProgrammAbbruch (box shown) when
// the folders cannot be had, Fehler when the work folder cannot be created.
void DateipfadeSetzen();

// Empties the names above and the flags to their start values (tests and the end
// of a run).
void ShellGlobaleZuruecksetzen();
