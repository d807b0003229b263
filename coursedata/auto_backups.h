#pragma once

#include "coursedata/year_group_open_save.h"
#include "foundation/crypto/auto_backup_secrets.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// Automatic backups of the open year group in the per-user backup folder
// (PfadSicherungenSe): the timed "Z" files and the files of the exit. They are
// encrypted under a per-user 32-byte key, kept protected by the key store in
// "MerkenLokal.ini" [AutosicherSe], or, when that key cannot be had, under the
// automatic-backup password kept there in scrambled form. Nothing here shows a box.

// The course module's backup key and password: those of the foundation in the
// section "AutosicherSe".
inline void AutosicherungSchluessel(bool aErzeugen, QByteArray& aSchluessel) {
    AutosicherungSchluessel(QStringLiteral("AutosicherSe"), aErzeugen, aSchluessel);
}
inline void AutosicherungPasswort(QString& aPasswort) {
    AutosicherungPasswort(QStringLiteral("AutosicherSe"), aPasswort);
}

// Writes a backup of the open year group to aDatei: with the per-user key, and when
// that fails with the automatic-backup password. False when both failed, or while a
// save or open of the year group is running (also while one of its boxes is shown).
// Anonymised data get backups of their own name or none: false when aDatei is the file
// with the real data, a rotating backup ("Z1"-"Z10", "R1"-"R10") or the real file's
// day or month backup ("<name>_T07", "<name>_M12").
bool AutosicherungSchreiben(const TJahrgangKontext& aKontext, const QString& aDatei);

// The autosave timer's backup: nothing when aAutoSicher is off or a save is running;
// otherwise one of "Z1.jx7" to "Z10.jx7", drawn at random, in the backup folder.
void ZeitsicherungAnlegen(const TJahrgangKontext& aKontext, bool aAutoSicher);

// The three files the exit backs up to, in the backup folder: "R" followed by
// aZufall (1 to 10), the year group's file name without folder and extension
// followed by "_T" and the day of aDatum as two digits, and the same with "_M" and
// the month.
QStringList SicherungsdateienBeimBeenden(const QString& aJahrgangDatei, const QDate& aDatum, int aZufall);

// Every backup in the backup folder that a year group of aJahrgangDatei holds or may
// take: the rotating "Z1"-"Z10" and "R1"-"R10" that every year group takes in turn,
// and its day and month backups ("<name>_T01"-"_T31", "<name>_M01"-"_M12").
QStringList SicherungenDerDatei(const QString& aJahrgangDatei);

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
