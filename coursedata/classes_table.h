/*
 * Declares the table of the classes, which moves tRecSeKlasse records between table rows and
 * arrays and saves, adds or deletes them by key. FiFach and FiFachlehrer each hold twenty column
 * indices.
 */
#pragma once

#include "coursedata/mem_table_basis.h"
#include "coursedata/records.h"

// The classes, table "SeKlassen". Its column positions stay private.
class TMemTableKlassen : public TMemTableBasis {
public:
    TMemTableKlassen();

    void FromRecord(int aZeile, const tRecSeKlasse& rec);
    void ToRecord(int aZeile, tRecSeKlasse& rec) const;
    void DatensatzSpeichern(const tRecSeKlasse& rec);
    bool DatensatzNeu(const tRecSeKlasse& rec);
    void DatensatzLoeschen(const QString& key);
    void FromArray(const tArrSeKlasse* arr, int anz);
    void IntoArray(pArrSeKlasse arr, int& anz);

private:
    int FiKurzform = 0;
    int FiLangform = 0;
    int FiLehrer = 0;
    int FiLehrer2 = 0;
    int FiStufe = 0;
    OneBased<int, 20> FiFach;
    OneBased<int, 20> FiFachlehrer;
};
