#pragma once

#include "coursedata/classes_table.h"
#include "coursedata/courses_table.h"
#include "coursedata/exam_tables.h"
#include "coursedata/rails_table.h"
#include "coursedata/record_arrays.h"
#include "coursedata/students_table.h"
#include "coursedata/subjects_table.h"
#include "coursedata/teachers_table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The file objects of a year group: each owns one in-memory table (`Data`, the
// master, which the year-group file stores) and one record array (`Arr`, which
// everything else reads), and keeps them in step. Record edits go to the table and
// rebuild the whole array from it, each as one change of the year group (a failure at
// any cell leaves every table and array as before); whole-array edits change the
// array and then rewrite the table from it (the table's FromArray).
//
// The rename operations of the short forms are in short_form_renames.cpp.

// Runs aSchreiben, a record's writing into a table: a value refused at a row that
// held no key yet (a new record's first cell) is passed on naming the record aName.
void DatensatzBenannt(const QString& aName, const std::function<void()>& aSchreiben);
// A student as the windows and messages name one: "Nachname, Vorname".
QString SchuelerAnzeigename(const tRecSeSchueler& aRec);

// Common base of the nine file objects, so that the year-group file can read and
// write them all alike.
class TBasisDatei {
public:
    virtual ~TBasisDatei() = default;
    // Rebuilds the array and its count from the table (limit, cuts, sort).
    virtual void TableIntoArray() = 0;
    virtual TMemTableBasis& Tabelle() = 0;
};

class TFaecherDatei : public TBasisDatei {
public:
    TMemTableFaecher Data;
    TClassFaecher Arr;

    void TableIntoArray() override;
    TMemTableBasis& Tabelle() override { return Data; }

    void DatensatzSpeichern(const tRecSeFach& rec);
    void DatensatzNeu(const tRecSeFach& rec);
    void DatensatzLoeschen(const QString& key);
    // Empties table and array. apfad is not used.
    void DateiLeeren(const QString& apfad);
    void Initialisieren();
    void InClassKopieren(TClassFaecher& aNach) const;
    void ExportTabelle(const QString& apfad, const QString& adatei);
    // Fills the subjects from the preset file "Fach" + state code + ".txt" in the
    // folder aPfad; see subject_presets.cpp.
    void Vorbesetzen(const QString& aPfad, int aBl);

    bool KurzformAendern(const QString& avon, const QString& anach);
};

class TKlassenDatei : public TBasisDatei {
public:
    TMemTableKlassen Data;
    TClassKlassen Arr;

    void TableIntoArray() override;
    TMemTableBasis& Tabelle() override { return Data; }

    void DatensatzSpeichern(const tRecSeKlasse& rec);
    void DatensatzNeu(const tRecSeKlasse& rec);
    void DatensatzLoeschen(const QString& key);
    void DateiLeeren(const QString& apfad);
    void Initialisieren();
    void InClassKopieren(TClassKlassen& aNach) const;
    void ExportTabelle(const QString& apfad, const QString& adatei);
    void FeldnamenInListe(QStringList& aliste) const;

    bool KurzformAendern(const QString& avon, const QString& anach);
    void KurzformAendernFach(const QString& svon, const QString& snach);
    void KurzformAendernLehrer(const QString& svon, const QString& snach);
};

class TKurseDatei : public TBasisDatei {
public:
    TMemTableKurse Data;
    TClassKurse Arr;

    void TableIntoArray() override;
    TMemTableBasis& Tabelle() override { return Data; }

    void DatensatzSpeichern(const tRecSeKurs& rec);
    void DatensatzNeu(const tRecSeKurs& rec);
    void DatensatzLoeschen(const QString& key);
    void Initialisieren();
    void InClassKopieren(TClassKurse& aNach) const;
    void ExportTabelle(const QString& apfad, const QString& adatei);
    // anzku := the number of courses, anzst := the sum of their hours.
    void BestimmeKurszahlen(int& anzku, int& anzst) const;

    bool KurzformAendern(const QString& avon, const QString& anach);
    void KurzformAendernFach(const QString& svon, const QString& snach);
    void KurzformAendernLehrer(const QString& svon, const QString& snach);
};

class TLehrerDatei : public TBasisDatei {
public:
    TMemTableLehrer Data;
    TClassLehrer Arr;

    void TableIntoArray() override;
    TMemTableBasis& Tabelle() override { return Data; }

    void DatensatzSpeichern(const tRecSeLehrer& rec);
    void DatensatzNeu(const tRecSeLehrer& rec);
    void DatensatzLoeschen(const QString& key);
    void DateiLeeren(const QString& apfad);
    void Initialisieren();
    void InClassKopieren(TClassLehrer& aNach) const;
    void ExportTabelle(const QString& apfad, const QString& adatei);
    void FeldnamenInListe(QStringList& aliste) const;

    bool KurzformAendern(const QString& avon, const QString& anach);
    void KurzformAendernFach(const QString& svon, const QString& snach);
};

class TSchienenDatei : public TBasisDatei {
public:
    TMemTableBlockung Data;
    TClassSchienen Arr;

    void TableIntoArray() override;
    TMemTableBasis& Tabelle() override { return Data; }

    // The table emptied and the array rebuilt: 20 empty rails.
    void Initialisieren();
    // All 20 rails, in both directions; the table is not touched.
    void InClassKopieren(TClassSchienen& aNach) const;
    void VonClassKopieren(const TClassSchienen& aVon);

    void KurzformAendernKurs(const QString& svon, const QString& snach);
};

class TSchuelerDatei : public TBasisDatei {
public:
    TMemTableSchueler Data;
    TClassSchueler Arr;

    void TableIntoArray() override;
    TMemTableBasis& Tabelle() override { return Data; }

    void DatensatzSpeichern(const tRecSeSchueler& rec);
    // A new student with an empty record but for Id, names and birth date.
    void DatensatzNeu(const QString& id, const QString& sn, const QString& sv, const QString& sg);
    // Deletes the first row with rec's Id.
    void DatensatzLoeschen(const tRecSeSchueler& rec);
    void Initialisieren();
    void InClassKopieren(TClassSchueler& aNach) const;
    // The table is not touched; callers rewrite it with the table's FromArray.
    void VonClassKopieren(const TClassSchueler& aVon);
    void ExportTabelle(const QString& apfad, const QString& adatei);
    void FeldnamenInListe(QStringList& aliste) const;
    void EinlesenSchuelerzahl(int& aanz) const;
    // A new Id of 20 digits that no student of the table or the array holds yet.
    QString ErzeugeSchuelerId() const;
    // Sets column position afeldnr of student anr's row when it holds another value.
    // The array is not changed: the caller keeps its copy in step.
    void DatenfeldSpeichern(int anr, int afeldnr, const MemValue& aValue);
    // Clears every subject choice equal to aFa, and its course, in the table; the
    // number of slots cleared. The array is not rebuilt.
    int FachAusFachwahlenEntfernen(const QString& aFa);

    void KurzformAendernFach(const QString& svon, const QString& snach);
    void KurzformAendernKlasse(const QString& svon, const QString& snach);
    void KurzformAendernKurs(const QString& svon, const QString& snach);
};

class TPpFpaDatei : public TBasisDatei {
public:
    TMemTablePpFpa Data;
    TClassPpFpa Arr;

    void TableIntoArray() override;
    TMemTableBasis& Tabelle() override { return Data; }

    void KurzformAendernLehrer(const QString& svon, const QString& snach);
};

class TPpAufsichtenDatei : public TBasisDatei {
public:
    TMemTablePpAufsichten Data;
    TClassPpAufsichten Arr;

    void TableIntoArray() override;
    TMemTableBasis& Tabelle() override { return Data; }

    void KurzformAendernLehrer(const QString& svon, const QString& snach);
};

class TPruefungenDatei : public TBasisDatei {
public:
    TMemTablePruefungen Data;
    TClassPruefungen Arr;

    void TableIntoArray() override;
    TMemTableBasis& Tabelle() override { return Data; }

    void KurzformAendernLehrer(const QString& svon, const QString& snach);
};

// The year group's file objects, owned by start-up.
extern TFaecherDatei* FaecherDatei;
extern TKlassenDatei* KlassenDatei;
extern TKurseDatei* KurseDatei;
extern TLehrerDatei* LehrerDatei;
extern TSchienenDatei* SchienenDatei;
extern TSchuelerDatei* SchuelerDatei;
extern TPpFpaDatei* PpFpaDatei;
extern TPpAufsichtenDatei* PpAufsichtenDatei;
extern TPruefungenDatei* PruefungenDatei;

// Creates the nine file objects (subjects, teachers, courses, classes, rails,
// students, boards, supervisions, examinations), each with an empty table and
// array; existing ones are freed first.
void TabellenDateienErzeugen();
// Frees them in the reverse order and sets the globals to null.
void TabellenDateienFreigeben();
// The nine in the order of their members in the year-group file: subjects, classes,
// courses, teachers, rails, students, boards, supervisions, examinations. Empty
// before TabellenDateienErzeugen.
QList<TBasisDatei*> TabellenDateien();
