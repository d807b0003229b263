#pragma once

#include "coursedata/records.h"

// Writes whole student records into the students table of the open year group and
// rebuilds the array once when it goes, however the writing ends: a rebuild after
// every record would sort all students again each time.
class TSchuelerSchreiber {
public:
    TSchuelerSchreiber() = default;
    ~TSchuelerSchreiber();
    TSchuelerSchreiber(const TSchuelerSchreiber&) = delete;
    TSchuelerSchreiber& operator=(const TSchuelerSchreiber&) = delete;

    // A new row holding the record.
    void Neu(const tRecSeSchueler& aRec);
    // Every row with the record's Id rewritten.
    void Speichern(const tRecSeSchueler& aRec);
    // The rows of the table; a new student is refused from 500 on.
    static int Zeilen();

private:
    bool m_geschrieben = false;
};
