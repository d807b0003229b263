#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The timetable module's project file (".tx7"): a ZIP archive of JSON tables, ini
// texts and notes inside the encrypted file container. The course module reads a few
// of its members; only the members of the list below are ever unpacked.

// One member of a project archive.
struct tRecZipDatei {
    QString zdName; // file name inside the archive, compared exactly
    bool zdMuss = false;
};

constexpr int AnzDateilisteTv = 23;

// The project's member list, 1-based (element 0 unused), filled by DateilisteTvFuellen.
extern tRecZipDatei DateilisteTv[AnzDateilisteTv + 1];

// Writes the 23 member names with their required mark into the list. Idempotent.
void DateilisteTvFuellen();

// Unpacks the encrypted project file aDatei into aZielordner: files already in the
// folder are deleted first (sub-folders stay), a missing folder is created (0700).
// Unless aOhneAbfrage, the password is asked for first ("Wiederherstellen
// verschlüsselt", "Passwort Stundenplanprojekt:", aPasswort as preset; an empty entry
// stands for the default file password); cancelling sets aAbgebrochen and returns
// false without touching any file. The archive is decrypted and read in memory; the
// listed members it contains are written (0600), missing ones skipped, others never
// written. True on success, aPasswort then holds the password that opened it. A wrong
// password or a file that is no project archive gives false with aAbgebrochen false.
// The plain members are written where the caller says: it passes a folder of its own
// run (never a shared one). Throws Fehler when a listed member cannot be unpacked or
// written.
bool ProjektdateiEntpacken(const QString& aDatei, const QString& aZielordner, bool aOhneAbfrage, QString& aPasswort,
                           bool& aAbgebrochen);

// The same into memory: aMitglieder receives the listed members the archive holds,
// by name (it is emptied first).
bool ProjektdateiLesen(const QString& aDatei, bool aOhneAbfrage, QString& aPasswort, bool& aAbgebrochen,
                       QHash<QString, QByteArray>& aMitglieder);

// Files of the course module are always written encrypted.
bool VerschluesselungAktiv();

// The suite's default password of protected files (year groups and timetable projects
// without one of their own): the value "Dateipasswort" of "Standardwerte.ini"; empty
// when it is missing there.
QString StandardDateipasswortLesen();
