#pragma once

#include "coursedata/records.h"

// Writes whole student records into the students table of the open year group; the
// array is rebuilt once by Abschliessen, not after every record (which would sort all
// students again each time). It runs inside the import's change: a refusal leaves the
// table to that change to put back, and nothing, not even a destructor, reads a
// half-written row into the array.
class TSchuelerSchreiber {
public:
    // A new row holding the record; a refusal at its first cell names the student.
    void Neu(const tRecSeSchueler& aRec);
    // Every row with the record's Id rewritten.
    void Speichern(const tRecSeSchueler& aRec);
    // The array rebuilt from the table, once the writing ended without a refusal.
    void Abschliessen();
    // The rows of the table; a new student is refused from 500 on.
    static int Zeilen();

private:
    bool m_geschrieben = false;
};
