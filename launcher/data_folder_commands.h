#pragma once

#include <QString>

#include <functional>

// The data-folder and working-folder commands of the network settings window and
// of the start window's "Extras": each asks its questions and shows its errors
// through the dialog facility.

// The data-folder copy: a save dialog names the target folder, a warning asks,
// the copy goes into the target as a folder of the data folder's name, and the
// file explorer shows the target. A target that is the data folder or lies in it,
// and a target that already holds a folder of that name, are refused before
// anything is copied. aNachrichten runs while the copy goes on.
void DatenverzeichnisKopieren(const std::function<void()>& aNachrichten = {});

// The program folder's own "Daten" (the data folder before "daten.txt" moved it).
QString AltesDatenverzeichnis();
// The commands that change or delete the data folder for everyone are refused to
// anyone but an administrator (InstallationAendernPruefen).

// Deletes AltesDatenverzeichnis into the trash after a warning; refused while it
// is the active data folder or holds it (also when spelled through a link). True
// when the folder is gone afterwards.
bool AltesDatenverzeichnisLoeschen();

// "Extras": the working folder PfadTemp and the data folder PfadDaten, each after
// the typed answer "JA". The working folder is refused while a running program
// holds a work folder in it.
void ArbeitsverzeichnisLoeschen();
void DatenverzeichnisLoeschen();

// Opens the folder a label shows in the file explorer: its first "%NAME%"
// replaced, one trailing separator removed; the error box when it is missing.
void VerzeichnisAnzeigen(const QString& aText);
