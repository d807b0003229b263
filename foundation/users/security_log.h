#pragma once

#include <QString>
#include <QtGlobal>

// The security log: every sign-in attempt and every change to users, roles and
// security settings, written as one line to "Sicherheitsprotokoll.txt" in the
// data folder (shared by all programs and workstations) and to the system event
// log. Logging never raises; an entry that cannot be written to the file is said,
// to the system event log and in a message box.

// Event ids, the same in every program of the suite.
constexpr int kEreignisAnmeldungErfolgreich = 100;
constexpr int kEreignisAnmeldungFalschesPasswort = 101;
constexpr int kEreignisAnmeldungAbgewiesen = 102;
constexpr int kEreignisBenutzerAngelegt = 110;
constexpr int kEreignisBenutzerGeloescht = 111;
constexpr int kEreignisPasswortGeaendert = 112;
constexpr int kEreignisRollenGeaendert = 113;
constexpr int kEreignisBenutzerAktiviert = 114; // activated or deactivated
constexpr int kEreignisRolle = 120;
constexpr int kEreignisSicherheitseinstellungen = 130;

// From this size on the log is moved aside to "Sicherheitsprotokoll.alt.txt"
// before the next entry.
constexpr qint64 kSicherheitsprotokollGrenze = 5 * 1024 * 1024;

// The path of the log file; empty while the data folder is not yet known.
QString SicherheitsprotokollDatei();

// One event for the program user aBenutzer ("(leer)" when empty), to the event
// log and to the log file.
void SicherheitsprotokollSchreiben(int aEreignis, bool aWarnung, const QString& aBenutzer, const QString& aAktion,
                                   const QString& aDetails);

// One event for the signed-in user ("(nicht angemeldet)" before sign-in).
void SicherheitsprotokollEintrag(int aEreignis, bool aWarnung, const QString& aAktion, const QString& aDetails);

// Tests lower the rotation size; 0 or less restores kSicherheitsprotokollGrenze.
void SicherheitsprotokollGrenzeSetzen(qint64 aBytes);
