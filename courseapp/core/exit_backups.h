#pragma once

#include <QDate>

// The end of a run: the exit backups of the open year group and the start of the
// suite's launcher.

// Nothing when AutoSicher is off. Otherwise, with the hourglass shown,
// the backup folder PfadSicherungenSe created when missing (Fehler when it cannot be)
// and the open year group written three times there by AutosicherungSchreiben: "R" +
// a random number from 1 to 10, the file's base name + "_T" + the day of aDatum, and
// the base name + "_M" + its month (two digits each, ".jx7"); of anonymised data only
// those of their own name.
void AutoSicherungBeimBeenden(const QDate& aDatum);

// The launcher "Quorvant7" in the program folder.
QString ModulverwaltungDatei();
bool ModulverwaltungVorhanden();
// Starts the launcher without arguments; a launcher that is not there is not
// started. The result is not looked at.
void ModulverwaltungStarten();
