/*
 * Declares the courses table. Its constructor creates the columns and keeps their indices in the
 * private fields. The record, key and array methods then use those indices to move tRecSeKurs
 * values between rows and arrays.
 */
#pragma once

#include "coursedata/mem_table_basis.h"
#include "coursedata/records.h"

// The courses, table "SeKurse". Its column positions stay private.
class TMemTableKurse : public TMemTableBasis {
public:
    TMemTableKurse();

    void FromRecord(int aZeile, const tRecSeKurs& rec);
    void ToRecord(int aZeile, tRecSeKurs& rec) const;
    void DatensatzSpeichern(const tRecSeKurs& rec);
    bool DatensatzNeu(const tRecSeKurs& rec);
    void DatensatzLoeschen(const QString& key);
    void FromArray(const tArrSeKurs* arr, int anz);
    void IntoArray(pArrSeKurs arr, int& anz);

private:
    int FiKurzform = 0;
    int FiLangform = 0;
    int FiFach = 0;
    int FiStunden = 0;
    int FiKursleiter = 0;
    OneBased<int, 4> FiMerkmal;
    OneBased<int, 4> FiMerkmalUnbedingt;
};
