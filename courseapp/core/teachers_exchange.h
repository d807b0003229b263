#pragma once

#include "foundation/data/mem_table.h"

#include <QString>

#include <vector>

class TLehrerDatei;

// A value a teachers' import stored otherwise than its file brought it (cut to what
// the record keeps, or a letter of another code page as "?"), for the import's warning.
struct TLehrerImportAenderung {
    QString Datensatz; // the teacher's short form as the file has it
    QString Feld;
    QString Wert;
    QString Gespeichert;
    // Not taken: another teacher holds the short form in another letter case, as this.
    QString Vergeben;
};

// The teachers' imports and exports that need no window: the timetable module's
// teachers (its project files and its version-6 archives) and the teachers exchange
// file. All act on the global LehrerDatei.

// The timetable project's teachers table: each row's "Kurzform" (rows without one
// are skipped) is looked up ignoring the case of A to Z. Adding (aNurFaecher false)
// takes only unknown teachers, "Frau " or "Herr " + "Nachname" and the subjects
// "Fach1" … "Fach10", and stops at the teachers' capacity; matching subjects (true)
// replaces the ten subjects of known teachers only. Values are trimmed, a missing
// field is empty; short form, long form and subjects are shortened to what the
// record keeps, each such value noted in aGeaendert. Returns how many teachers were
// added or changed.
int TvLehrerUebernehmen(const MemTable& aTvLehrer, bool aNurFaecher,
                        std::vector<TLehrerImportAenderung>* aGeaendert = nullptr);

// The teachers read from an older timetable archive that are not yet in the table
// (short forms compared ignoring the case of A to Z), added in their order; the count.
// A long form longer than the record keeps is shortened and noted in aGeaendert.
int TvLehrerHinzufuegen(const TLehrerDatei& aGelesen, std::vector<TLehrerImportAenderung>* aGeaendert = nullptr);

// Unpacks the teacher table "TvLehrer.dat" of the version-6 timetable archive
// aArchiv into aOrdner. A file without the signature "Tv6-Archiv" or without the
// member shows its error and answers false; a damaged archive is a Fehler.
bool TvV6LehrerEntpacken(const QString& aArchiv, const QString& aOrdner);

// The teachers exchange file: the teachers memory table in the memory table's JSON
// text. The file gets a byte-order mark, the ZIP member "Lehrerdatei.json"
// (deflated) none; both are written atomically. Fehler when writing fails.
void LehrerJsonSchreiben(const QString& aDatei);
void LehrerZipSchreiben(const QString& aDatei);

// Replaces the teachers by the rows of an exchange file (with or without byte-order
// mark) and rebuilds the array. A file whose table has no column "Kurzform" copies
// nothing and empties nothing (answer 0); otherwise the number of rows taken; a short
// form wider than its record is renamed as at opening (wide_key_renames.h), said in a
// box. A file that cannot be read or whose values do not fit is a Fehler with the
// teachers as they were.
int LehrerJsonEinlesen(const QString& aDatei);
