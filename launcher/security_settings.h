#pragma once

#include <QString>

// "Sicherheit.ini" in the data folder, section "Sicherheit": whether the
// upper-school year groups and their backups are written as AES containers, and
// whether the suite's other programs cross-check each container they write.

// The file's path; empty while the data folder is not set.
QString SicherheitIniDatei();

// "JahrgangAes", false when missing.
bool JahrgangAesLesen();
// "AesGegenprobe", true when missing.
bool AesGegenprobeLesen();

// Writes both switches and drops "HerstellerWiederherstellung" in one atomic
// replacement of the file, then reads both back; true only when they read back as
// written. False without a data folder.
bool SicherheitSchreiben(bool aAes, bool aGegenprobe);

// The window's OK: writes the new values and logs each changed switch as event 130,
// AES first. False (nothing logged) when writing failed.
bool SicherheitAendern(bool aAesAlt, bool aGegenprobeAlt, bool aAes, bool aGegenprobe);

// The error text of a failed save.
QString SicherheitFehlerText();
