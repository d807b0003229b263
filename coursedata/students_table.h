#pragma once

#include "coursedata/mem_table_basis.h"
#include "coursedata/records.h"

#include <QSet>
#include <QString>

#include <functional>

constexpr int SchuelerIdLaenge = 20;

// A new student identifier: 20 decimal digits from the suite's seeded generator,
// drawn again while aVergeben says a student has it.
QString SchuelerIdZiehen(const std::function<bool(const QString&)>& aVergeben);
// The same, drawn until it is none of aVorhandene.
QString SchuelerIdErzeugen(const QSet<QString>& aVorhandene);

// The students, table "SeSchueler".
class TMemTableSchueler : public TMemTableBasis {
public:
    TMemTableSchueler();

    int FiSeSu_Id = 0;
    int FiSeSu_Nachname = 0;
    int FiSeSu_Vorname = 0;
    int FiSeSu_Geburtsdatum = 0;
    int FiSeSu_Geschlecht = 0;
    int FiSeSu_AdresseOrt = 0;
    int FiSeSu_AdressePlz = 0;
    int FiSeSu_AdresseStrasse = 0;
    int FiSeSu_Klasse = 0;
    int FiSeSu_BildungsgangHS = 0;
    int FiSeSu_KeinePruefung = 0;
    int FiSeSu_Abschlussart = 0;
    OneBased<int, 3> FiSeSu_Merkmal;
    int FiSeSu_Bemerkungen = 0;
    OneBased<int, 15> FiSeSu_Fach;
    OneBased<int, 15> FiSeSu_Kurs;
    OneBased<int, 5> FiSeSu_PrFach;
    OneBased<int, 5> FiSeSu_PrZusatz;
    OneBased<int, 5> FiSeSu_PrNote;
    OneBased<int, 4> FiSeSu_PrSFach;
    OneBased<int, 4> FiSeSu_PrSNote;
    OneBased<int, 4> FiSeSu_PrSNoteJ;
    OneBased<int, 4> FiSeSu_PrSNachtermin;
    OneBased<int, 5> FiSeSu_PrZuhoerer;
    OneBased<int, 5> FiSeSu_PrGruppe;
    OneBased<int, 5> FiSeSu_PrGruppeInd;

    // Marks of 0 are written as null.
    void FromRecord(int aZeile, const tRecSeSchueler& rec);
    // The record of a row as the rebuild reads it (without the Id rule).
    void ToRecord(int aZeile, tRecSeSchueler& rec) const;
    // Every row whose "Id" equals rec.sId is rewritten.
    void DatensatzSpeichern(const tRecSeSchueler& rec);
    bool DatensatzNeu(const tRecSeSchueler& rec);
    // Deletes the first row whose "Id" equals rec.sId.
    void DatensatzLoeschen(const tRecSeSchueler& rec);
    // Sets column position feldnr of the first row whose "Id" equals rec.sId to aValue
    // when it holds another value. nr only names the caller's record.
    void DatenfeldSpeichern(int nr, int feldnr, const tRecSeSchueler& rec, const MemValue& aValue);
    // A value refused names the student as the rows held him before (see
    // SchuelerRefusalNamed).
    void FromArray(const tArrSeSchueler* arr, int anz);
    // Also gives every row taken whose "Id" is not 20 characters long a new Id, in
    // the table and in the record.
    void IntoArray(pArrSeSchueler arr, int& anz);
};

// A refusal while a student's record is written into a row names the student as the
// user knows him, never a half-written row (an empty key, an Id without a name): the
// name of the row of aVorher with the record's Id, else of row aZeile of aVorher (where
// a whole rewrite puts a record whose Id it changed), else the record's own name, else
// its Id. aSchreiben runs; a TabellenFehler it raises is passed on with that name.
void SchuelerRefusalNamed(const MemTable& aVorher, int aZeile, const tRecSeSchueler& aRec,
                          const std::function<void()>& aSchreiben);
