/*
 * Declares the subjects table: one column number per record field, and the converters between a
 * row, a record, a record array and keyed table edits.
 */
#pragma once

#include "coursedata/mem_table_basis.h"
#include "coursedata/records.h"

// The subjects, table "SeFaecher".
class TMemTableFaecher : public TMemTableBasis {
public:
    TMemTableFaecher();

    // Column numbers start at 0 and are handed to FeldAnlegen in the constructor.
    int FiSeFa_Kurzform = 0;
    int FiSeFa_Langform = 0;
    int FiSeFa_Art = 0;
    int FiSeFa_Stunden = 0;
    int FiSeFa_MinSchueler = 0;
    int FiSeFa_MaxSchueler = 0;
    int FiSeFa_DiffSchueler = 0;
    int FiSeFa_MaxKursProSchiene = 0;

    void FromRecord(int aZeile, const tRecSeFach& rec);
    void ToRecord(int aZeile, tRecSeFach& rec) const;
    void DatensatzSpeichern(const tRecSeFach& rec);
    bool DatensatzNeu(const tRecSeFach& rec);
    void DatensatzLoeschen(const QString& key);
    void FromArray(const tArrSeFach* arr, int anz);
    void IntoArray(pArrSeFach arr, int& anz);
};
