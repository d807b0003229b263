#pragma once

#include "coursedata/year_group_file.h"
#include "foundation/files/file_identity.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Opening and saving the program's open year group: the nine global file objects
// (FaecherDatei ...) and the shell's objects named in the context below.

// The open year group's objects that the shell owns (courseapp/core binds them to
// its globals JahrgangIni, AuswahlIni, JahrgangNotizen, JahrgangPasswort and
// EchtdatenDatei). All must be set.
struct TJahrgangKontext {
    TMemIniFile* JahrgangIni = nullptr;
    TMemIniFile* AuswahlIni = nullptr;
    QString* JahrgangNotizen = nullptr;
    QString* JahrgangPasswort = nullptr;       // the open file's password; empty when none is set
    QString* EchtdatenDatei = nullptr;         // the file with the real data while the data are anonymised
    bool* Angepasst = nullptr;                 // set by a restore: a table was converted from an older layout
    bool* Abgebrochen = nullptr;               // set by a restore: the user cancelled the password prompt
    const QString* AktJahrgangDatei = nullptr; // the open year-group file
    const int* JahrgangRecht = nullptr;        // the user's right on it: 1 read only, 2 edit
};

// The nine global file objects and the two ini objects of the context.
void DateienZusammenstellen(const TJahrgangKontext& aKontext, tArrayDateien& aDat);

// Writes the whole open year group with its notes to aDatei (see ZipSicherungskopieSe).
bool DatenbankSpeichern(const TJahrgangKontext& aKontext, const QString& aDatei, const QString& aPasswort,
                        const QByteArray& aSchluessel, bool aAuto);

// Whether aDatei is the file with the real data while the open data are anonymised
// (the same file, GleicheDatei): no write may replace it.
bool IstEchtdatenDatei(const TJahrgangKontext& aKontext, const QString& aDatei);

// Whether aDatei is the real file of anonymised data or a backup of the backup folder
// that it holds or may take (SicherungenDerDatei), known as the same file by whatever
// path. Invented data there would come back as the school's data.
bool IstSicherungDerEchtdaten(const TJahrgangKontext& aKontext, const QString& aDatei);

// Whether a write of the open year group may go to aDatei; a box says why not: the
// real data or their backups while the data are anonymised; any file that stands there
// while the year group is open to read only (a copy is then written only as a new
// file); a year group another program has open (the file's lock, open_file_lock.h; the
// access file names who, and decides where the file system takes no locks), unless it
// is the open file itself. Files are known by what they are (GleicheDatei).
bool JahrgangszielPruefen(const TJahrgangKontext& aKontext, const QString& aDatei);

// The save of the year-group file and every copy of it: refused with a box where
// JahrgangszielPruefen refuses; otherwise DatenbankSpeichern with the password,
// reporting failures.
bool JahrgangsdateiSchreiben(const TJahrgangKontext& aKontext, const QString& aDatei, const QString& aPasswort);

// Opens a year-group file into the open year group: a raw-key container with this
// user's backup key, anything else by password (aPasswort, or the automatic-backup
// password when aAuto, then prompts). On success the tables, both ini objects and the
// notes are replaced, EchtdatenDatei is emptied, and unless aAuto aPasswort holds the
// file's password (empty for a key-protected backup). A key wider than its record is
// renamed with its references (wide_key_renames.h), said in a box, and Angepasst set.
// On failure nothing of the open year group changes; the reason has been shown in a box
// (a cancelled prompt shows none).
bool JahrgangWiederherstellen(const TJahrgangKontext& aKontext, const QString& aDatei, QString& aPasswort, bool aAuto);

// The change-password dialog, installed by start-up: caption, the current password
// (the new one after OK), passwords visible, minimum and maximum length, mode (1: the
// old password must be confirmed). True on OK.
using PasswortAendernFunktion = std::function<bool(const QString& aCaption, QString& aPasswort, bool aSichtbar,
                                                   int aMinLaenge, int aMaxLaenge, int aModus)>;
extern PasswortAendernFunktion PasswortAendernHook;

// Makes sure that the year group has a password: true at once when it has one and
// aNeu is false; otherwise asks for a new one (8 to 20 characters) and stores it.
// False when the dialog was cancelled (the password stays as it was).
bool JahrgangPasswortAbfragen(const TJahrgangKontext& aKontext, bool aNeu);

// Takes the tables of an older year group, unpacked into the work folder, into the
// file objects. The reader of the older formats installs it; without it an older
// year group cannot be taken over (Fehler). The result is a note for the message
// that ends the import (empty when there is nothing to say), naming the keys renamed
// because they were wider than their record.
using AlteDateienFunktion = std::function<QString(const TJahrgangKontext& aKontext)>;
extern AlteDateienFunktion AlteDateienUebernehmenHook;
QString AlteDateienUebernehmen(const TJahrgangKontext& aKontext);
