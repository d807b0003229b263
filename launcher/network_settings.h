#pragma once

#include <QString>

// The logic of the network settings window: "Netz.ini" and the folders it shows.

// The working folder at the per-user base folder: PfadLokalBasis + "/Qv7Temp/".
QString ArbeitsverzeichnisText();
// The working folder inside the program folder: PfadProgramm + "Qv7Temp".
QString InstallArbeitsverzeichnisText();

// Writes [NetzEinstellungen] PfadInstall into "Netz.ini" at once, in place (the
// file's other lines stay as they are). Raises Fehler when it cannot be written.
void NetzEinstellungenSchreiben(bool aPfadInstall);

// "Datenverzeichnis neu einlesen": PfadDaten computed again from "mandanten.txt",
// "daten.txt" or the program folder. False after its error box when it cannot be
// had (PfadDaten then stays).
bool DatenpfadNeuEinlesen();

// Opens "daten.txt" of the system folder in the desktop's editor; the error box
// when it cannot be opened.
void DatenTxtOeffnen();

// After the window has closed, in any way: the launcher's file names and folders
// again, the per-user base folder and "PfadInstall"; the project status follows
// the access and recent files when they moved. False after its error box
// when the folders cannot be had.
bool NetzEinstellungenUebernehmen();
