#pragma once

#include "imports/import_changes.h"
#include "imports/sax_reading.h"

#include <QString>

// The SaxSVS import's opening sequence and its writing into the year group's
// teachers, classes and students (through the file objects).

// A progress box as the writers use it; the window gives the suite's box, tests a
// recorder.
class TSaxFortschritt {
public:
    virtual ~TSaxFortschritt() = default;
    virtual void Zeigen(const QString& aText) = 0;
    // False when the user cancelled (the cancel button shows with aMitAbbrechen).
    virtual bool Aktualisieren(bool aMitAbbrechen, const QString& aText) = 0;
    virtual void Schliessen() = 0;
};

// The school year that today falls in: "2025/2026" from August 2025 to July 2026.
QString SaxSchuljahrVorgabe();
// All decimal digits of the text joined ("5/1" gives 51); 0 without a digit or
// beyond the integer range.
int SaxStufeAusText(const QString& aText);

// Asks for the school year and the file, remembers both (also when the load
// fails later), loads the export and runs the readers and the class choice. False
// when the import is to end: a cancel, a file that does not exist, no class chosen.
// A file that cannot be read raises Fehler.
bool SaxImportOeffnen(const TSaxKlassenWahl& aWahl);

// The writers note in aAenderungen every value that the year group keeps otherwise
// than the file brings it (cut to its field, a letter outside the code page); a key
// is looked up as its record keeps it, so that a cut one never makes a second record.

// The short forms of the teacher list into the teachers: a present one (exact
// short form) gets the long form, a new one is added up to 255 teachers.
void SaxLehrerSchreiben(TSaxFortschritt& aBox, TImportAenderungen& aAenderungen);
// The chosen classes into the classes: a present one gets an empty long form and
// the grade, a new one is added up to 255 classes.
void SaxKlassenSchreiben(TSaxFortschritt& aBox, TImportAenderungen& aAenderungen);
// After asking, adds every new student of the list (up to 500 with the students of the
// window's copy, which stays as it was) showing its progress in aBox, then says so;
// true when the user confirmed.
bool SaxSchuelerAnlegen(TSaxFortschritt& aBox, TImportAenderungen& aAenderungen);
