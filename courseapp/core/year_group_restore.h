#pragma once

#include <QString>

// The main window's commands around copies of the year group: restoring backup copies,
// changing the password, importing the archives of versions 5 and 6 and turning the
// year group into demonstration data. The folders they start in are remembered per
// user in [SePfade] of "MerkenLokal.ini".

// The remembered folder of aSchluessel ("PfadSicherung", "PfadImportV5",
// "PfadImportV6"), with a trailing separator; aVorgabe (empty: the documents folder)
// while none is remembered.
QString GemerkterOrdner(const QString& aSchluessel, const QString& aVorgabe = QString());
// Remembers aOrdner under aSchluessel.
void OrdnerMerken(const QString& aSchluessel, const QString& aOrdner);

// "Wiederherstellen" (Datei): a year group chosen in the backup folder is opened.
void SicherungOeffnen();
// "Passwort ändern": a new password takes effect with the next save.
void JahrgangPasswortAendern();
// "Import aus Version 6" and "Import aus Version 5".
void ImportV6Aufrufen();
void ImportV5Aufrufen();

// Extras "Sicherungskopie" and "Sicherungskopie (Zip)": a copy under a chosen name,
// with the year group's password or (aZip) as a plain archive.
void ExtrasSicherungskopie(bool aZip);
// Extras "Wiederherstellen" and "Wiederherstellen (Zip)": a copy loaded into the open
// year group, which keeps its file name and registration. True when it was loaded;
// the caller then restarts the automatic backup with the restored settings.
bool ExtrasWiederherstellen(bool aZip);

// "Daten anonymisieren (Demodaten) ...": after two confirmations the data are
// replaced by invented ones and saved under a new name.
void JahrgangAnonymisieren();
