/*
 * Declares the teachers table: column numbers for the key, the long form and ten subject columns,
 * plus record, array and keyed-edit converters.
 */
#pragma once

#include "coursedata/mem_table_basis.h"
#include "coursedata/records.h"

// The teachers, table "SeLehrer".
class TMemTableLehrer : public TMemTableBasis {
public:
    TMemTableLehrer();

    int FiSeLe_Kurzform = 0;
    int FiSeLe_Langform = 0;
    // Indexed 1 to 10, matching the columns Fach1..Fach10 and rec.lFach.
    OneBased<int, 10> FiSeLe_Fach;

    void FromRecord(int aZeile, const tRecSeLehrer& rec);
    void ToRecord(int aZeile, tRecSeLehrer& rec) const;
    void DatensatzSpeichern(const tRecSeLehrer& rec);
    bool DatensatzNeu(const tRecSeLehrer& rec);
    void DatensatzLoeschen(const QString& key);
    void FromArray(const tArrSeLehrer* arr, int anz);
    void IntoArray(pArrSeLehrer arr, int& anz);
};
