#pragma once

#include <QString>

#include <functional>

// The launcher's process-wide state, owned by its start-up.

// The write test of "Netz.ini" passed; the network and basic-data windows allow OK only then.
extern bool NetzSchreibbar;
// The message download announced new messages; the start window's timer shows them.
extern bool MitteilungenFertig;
// A message download is running.
extern bool MitteilungenLaeuft;

// The launcher's own files, set by ModulverwaltungPfadeSetzen.
extern QString DateiAccessIni; // "Access.ini" in the data folder
extern QString DateiLastUser;  // "LastUser.txt" per user
extern QString DateiUserToken; // "UserToken.json" per user
extern QString DateiRecentIni; // "Recent.ini" per user

// Windows and downloads of the launcher's later parts, installed by start-up; the
// start-up goes on without them.
extern std::function<void()> GrunddatenBearbeitenHook;
extern std::function<void(bool aAutomatisch)> MitteilungenHerunterladenStartenHook;

// The suite's folders, then the launcher's file names and its display ini
// (AnzeigeIniDatei). Raises ProgrammAbbruch like the suite's path set-up.
void ModulverwaltungPfadeSetzen();

// The suite's folders with their per-user temporary part (PfadTemp, the update
// download folder, the per-user files), created when missing. False after the
// error box when they cannot be had.
bool TemporaerePfadeSichern();

// While Testmodus is on: the text in a box with OK and Cancel; any answer but OK
// switches the test mode off for the rest of the run.
void TestmodusMeldung(const QString& aText);

// Empties the state above but its two hooks, which LauncherHooks empties (tests).
void LauncherZustandZuruecksetzen();
