#pragma once

#include "coursedata/mem_table_basis.h"
#include "coursedata/records.h"

// The three tables of the examination planning. They are written only as a whole
// (FromArray) and rebuilt into their arrays (IntoArray).

// The subject examination boards, table "SePpFpa".
class TMemTablePpFpa : public TMemTableBasis {
public:
    TMemTablePpFpa();

    int FiSePpFpa_Fach = 0;
    int FiSePpFpa_Klasse = 0;
    OneBased<int, 6> FiSePpFpa_Lehrer;

    void FromRecord(int aZeile, const tRecSePpFpa& rec);
    void ToRecord(int aZeile, tRecSePpFpa& rec) const;
    void FromArray(const tArrSePpFpa* arr, int anz);
    void IntoArray(pArrSePpFpa arr, int& anz);
};

// The supervisions, table "SePpAufsichten".
class TMemTablePpAufsichten : public TMemTableBasis {
public:
    TMemTablePpAufsichten();

    int FiSePpAuf_Nr = 0;
    int FiSePpAuf_Datum = 0;
    int FiSePpAuf_ZeitNr = 0;
    int FiSePpAuf_Raum = 0;
    int FiSePpAuf_ZeitVon = 0;
    int FiSePpAuf_ZeitBis = 0;
    OneBased<int, 3> FiSePpAuf_Lehrer;

    void FromRecord(int aZeile, const tRecSePpAufsicht& rec);
    void ToRecord(int aZeile, tRecSePpAufsicht& rec) const;
    void FromArray(const tArrSePpAufsichten* arr, int anz);
    void IntoArray(pArrSePpAufsichten arr, int& anz);
};

// The oral examinations of the plan, table "SePruefungen".
class TMemTablePruefungen : public TMemTableBasis {
public:
    TMemTablePruefungen();

    int FiSePr_Nr = 0; // the column "Leiste"
    int FiSePr_PrNr = 0;
    int FiSePr_Datum = 0;
    int FiSePr_Raum = 0;
    int FiSePr_VRaum = 0;
    int FiSePr_DauerV = 0;
    int FiSePr_DauerP = 0;
    int FiSePr_DauerB = 0;
    int FiSePr_Schueler = 0;
    int FiSePr_Beginn = 0;
    int FiSePr_Fach = 0;
    int FiSePr_Zusatz = 0;
    OneBased<int, 6> FiSePr_Lehrer;
    int FiSePr_Gruppe = 0;
    int FiSePr_Zuhoerer = 0;

    void FromRecord(int aZeile, const tRecSePruefung& rec);
    void ToRecord(int aZeile, tRecSePruefung& rec) const;
    void FromArray(const tArrSePruefungen* arr, int anz);
    void IntoArray(pArrSePruefungen arr, int& anz);
};
