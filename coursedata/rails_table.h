#pragma once

#include "coursedata/mem_table_basis.h"
#include "coursedata/records.h"

// The rails of the course blocking, table "SeSchienen": one row per rail, numbered
// 1..20. Its column positions stay private.
class TMemTableBlockung : public TMemTableBasis {
public:
    TMemTableBlockung();

    // Writes rail aNummer; hours of 0 are written as null.
    void FromRecord(int aZeile, int aNummer, const tRecSeSchiene& rec);
    // Always 20 rows, "Nummer" 1 to 20.
    void FromArray(const tArrSeSchiene* arr);
    // Clears all 20 rails, then fills rail "Nummer" from each row numbered 1..20 (a
    // later row of the same number wins); rows of other numbers are skipped.
    void IntoArray(pArrSeSchiene arr);

private:
    int FiNummer = 0;
    OneBased<int, 20> FiKurs;
    OneBased<int, 20> FiStunden;
};
