#pragma once

#include <QString>

// Each reader of outside data refuses a file far larger than any real one of its
// kind before reading a byte of it, so that a wrong or damaged file costs no time.

// Fehler "Die Datei "x" ist größer als N MB und wird nicht gelesen." when aGroesse
// lies above aGrenze (bytes; N is aGrenze in whole MiB).
void DateigroessePruefen(const QString& aDatei, qint64 aGroesse, qint64 aGrenze);
// The same for the file on disk; a missing or unreadable one passes, its reader
// decides what that means.
void DateigroessePruefen(const QString& aDatei, qint64 aGrenze);
// The same for a member of an archive, named with the archive the user chose:
// "Die Datei "m" in "a" ist größer als N MB und wird nicht gelesen."
void MitgliedgroessePruefen(const QString& aMitglied, const QString& aArchiv, qint64 aGroesse, qint64 aGrenze);
