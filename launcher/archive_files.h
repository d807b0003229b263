#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The archive files of the timetable (".tx7") and upper-school (".gx7") modules:
// a ZIP of the module's member files, built and read in memory, stored as an AES
// container or in the older scrambled format.

// The password questions, installed by the launcher's windows; without them every
// question counts as cancelled.
// The entry dialog: caption, prompt, password, show switch, minimum and maximum
// length (0 = none); an empty entry gives the default file password.
using ArchivPasswortFunktion = std::function<bool(const QString&, const QString&, QString&, bool, int, int)>;
// A new password with repetition: caption, password, minimum and maximum length.
using ArchivNeuesPasswortFunktion = std::function<bool(const QString&, QString&, int, int)>;
extern ArchivPasswortFunktion ArchivPasswortHook;
extern ArchivNeuesPasswortFunktion ArchivNeuesPasswortHook;

// The members of an upper-school archive, in archive order.
const QStringList& OtArchivMitglieder();

// This run's own work folder: the default target and source of the archives, so
// that no plain member lies in a folder that another program uses.
QString ArchivArbeitsordner();
// Removes it (tests, the end of the run).
void ArchivArbeitsordnerFreigeben();

// The password dialog with caption and prompt when given, the show switch, and the
// lengths handed to its check; true and the entered password on OK.
bool OtPasswortDialog(const QString& aCaption, const QString& aPrompt, QString& aPasswort, int aMaxLaenge,
                      int aMinLaenge, bool aAnzeigeSchalter);

// The user recorded in "Netz.ini" [LoginModulTv] for the file (aArt > 1), else empty.
QString LoginModulLesen(int aArt, const QString& aDatei);

// "AesGegenprobe" for the suite's other programs. The container writer here always
// decrypts and compares each container before it replaces a file, whatever it says.
bool AesGegenprobeSetzen();

// The timetable members of aOrdner (the work folder when empty) in the older format
// with aPasswort (the default file password when empty); false when writing failed.
bool TvArchivSpeichern(const QString& aZiel, const QString& aOrdner, QString& aPasswort);

// The upper-school members of aOrdner: asks for a password when aPasswort is empty;
// an AES container with the maker's copy when "JahrgangAes" is on (refused without
// the maker's key), else the older format. Boxes only unless aStill.
bool JahrgangOtSpeichern(const QString& aZiel, const QString& aOrdner, bool aStill, QString& aPasswort);
// A raw-key container with the maker's copy.
bool JahrgangOtMitSchluesselSpeichern(const QString& aZiel, const QString& aOrdner, const QByteArray& aSchluessel);

// Readers: the archive is decrypted and every member read in memory first; only then
// are the listed members written into aOrdner (the work folder when empty). On any
// failure the folder stays as it was.
bool JahrgangOtMitSchluesselEinlesen(const QString& aArchiv, const QString& aOrdner, const QByteArray& aSchluessel);
// Asks for the password first unless aPasswortBekannt; a cancelled question sets
// aAbgebrochen. On success aPasswort holds the password used.
bool JahrgangOtEinlesen(const QString& aArchiv, const QString& aOrdner, bool aPasswortBekannt, bool& aAbgebrochen,
                        QString& aPasswort);
// The timetable reader: the members of the project list only.
bool TvArchivEinlesen(const QString& aArchiv, const QString& aOrdner, bool aPasswortBekannt, bool& aAbgebrochen,
                      QString& aPasswort);

// The backup-number file: the last number as one text line, 0 when missing.
int SicherungsnummerLesen(const QString& aDatei);
void SicherungsnummerSchreiben(const QString& aDatei, int aNummer);

// The daily backup's copies: aDatei copied over "_T" + day and "_M" + month names of
// today (from aName in aOrdner with aEndung).
bool TageskopienAnlegen(const QString& aDatei, const QString& aOrdner, const QString& aName, const QString& aEndung);

// The shared password attempts of Einlesen: aVersuch with the given password (the
// default when empty) unasked, then up to three asked attempts, each failure shown as
// "Passwort falsch!". aVersuch(passwort, fragen, abgebrochen) reads the archive.
bool MitPasswortversuchenLesen(QString& aPasswort, const std::function<bool(QString&, bool, bool&)>& aVersuch);
