#pragma once

#include "coursedata/year_group_open_save.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// Automatic backups of the open year group in the per-user backup folder
// (PfadSicherungenSe): the timed "Z" files and the files of the exit. They are
// encrypted under a per-user 32-byte key, kept protected by the key store in
// "MerkenLokal.ini" [AutosicherSe], or, when that key cannot be had, under the
// automatic-backup password kept there in scrambled form. Nothing here shows a box.

// "AesSchluessel_" followed by the user name (the variable "USERNAME", else the
// login name).
QString AutosicherungSchluesselName();

// The per-user backup key, or empty bytes. A stored key is only ever read: when it
// does not unprotect (another user or machine, a damaged entry) the result is empty
// and the entry stays. Only when no key is stored and aErzeugen is set, 32 random
// bytes are made, protected and stored.
void AutosicherungSchluessel(bool aErzeugen, QByteArray& aSchluessel);

// The automatic-backup password: the stored one, or 32 random bytes in Base64, made
// and stored scrambled when none (or none readable) is stored. Empty when it could
// not be stored.
void AutosicherungPasswort(QString& aPasswort);

// Writes a backup of the open year group to aDatei: with the per-user key, and when
// that fails with the automatic-backup password. False when both failed, or while a
// save or open of the year group is running (also while one of its boxes is shown).
bool AutosicherungSchreiben(const TJahrgangKontext& aKontext, const QString& aDatei);

// The autosave timer's backup: nothing when aAutoSicher is off or a save is running;
// otherwise one of "Z1.jx7" to "Z10.jx7", drawn at random, in the backup folder.
void ZeitsicherungAnlegen(const TJahrgangKontext& aKontext, bool aAutoSicher);

// The three files the exit backs up to, in the backup folder: "R" followed by
// aZufall (1 to 10), the year group's file name without folder and extension
// followed by "_T" and the day of aDatum as two digits, and the same with "_M" and
// the month.
QStringList SicherungsdateienBeimBeenden(const QString& aJahrgangDatei, const QDate& aDatum, int aZufall);

// True while a save or an open of the year group is running.
bool JahrgangWirdGespeichert();

// Marks a save or open as running for its lifetime.
class TJahrgangSpeicherSperre {
public:
    TJahrgangSpeicherSperre();
    ~TJahrgangSpeicherSperre();
    TJahrgangSpeicherSperre(const TJahrgangSpeicherSperre&) = delete;
    TJahrgangSpeicherSperre& operator=(const TJahrgangSpeicherSperre&) = delete;
};
