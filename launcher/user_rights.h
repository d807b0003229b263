#pragma once

#include <QString>

class TBenutzer;

// Who may do what in the launcher's users and roles windows.

// The signed-in user has the role "Administrator" (without regard to case).
bool IstAdministrator();

// What only an administrator may change: the settings of the whole installation
// ("Grund.ini", "Netz.ini", "Sicherheit.ini") and the data folder for everyone.
// Whether those files can be written says nothing of it: on a desktop every member
// of the data folder's group may write them.
bool InstallationAendernErlaubt();
// The note beside the values a window shows to anyone else.
QString InstallationNurAdministratorenText();
// For a command: anyone else is told in an error box, and it is false.
bool InstallationAendernPruefen();
// The signed-in user is the first user of the users file (names compared with case).
bool IstErsterBenutzer();
bool IstErsterBenutzerName(const QString& aName);
// True for the first user; otherwise the error box "Nur für Benutzer "Admin" erlaubt.".
bool NurErsterBenutzer();
// ModulRecht of the signed-in user on the users module: 2 edit, 1 read, 0 none.
int BenutzerverwaltungRecht();

// The name as the user list shows it: in parentheses when the user is inactive.
QString BenutzerAnzeigeName(const TBenutzer& aBenutzer);

// The rights cycle of a role cell: "Bearbeiten" -> "Lesen" -> none -> both.
void RolleRechtWeiterschalten(const QString& aRolle, const QString& aModul);
// "X" for "Bearbeiten", "(X)" for "Lesen" only, empty otherwise.
QString RolleRechtText(const QString& aRolle, const QString& aModul);
// A user holding the role (exact comparison), or empty.
QString BenutzerMitRolle(const QString& aRolle);
