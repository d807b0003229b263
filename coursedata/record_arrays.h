#pragma once

#include "coursedata/records.h"

#include <QString>
#include <QStringList>

// The record arrays that all code outside the tables reads: each object owns the
// storage of one array for its full capacity (plain, 1-based, element 0 unused)
// and the number of used records beside it (the rails have none: all 20 always
// exist). Records beyond the count hold nothing meaningful.
//
// Look-ups by short form compare the record's text exactly, or with the case switch
// off with only the letters a to z taken as A to Z; an empty text finds nothing.

class TClassFaecher {
public:
    TClassFaecher();
    ~TClassFaecher();
    TClassFaecher(const TClassFaecher&) = delete;
    TClassFaecher& operator=(const TClassFaecher&) = delete;

    pArrSeFach Faecher;
    int AnzFaecher = 0;

    // The short form of record anr, empty outside 1..count.
    QString Kurzform(int anr) const;
    int Index(const QString& s) const { return Index(s, true); }
    // The number of the first record whose short form equals s; 0 when none does.
    int Index(const QString& s, bool cs) const;
    // The short forms of records 1..count in array order (the list is cleared first).
    void InStringList(QStringList& aliste) const;
};

class TClassKlassen {
public:
    TClassKlassen();
    ~TClassKlassen();
    TClassKlassen(const TClassKlassen&) = delete;
    TClassKlassen& operator=(const TClassKlassen&) = delete;

    pArrSeKlasse Klassen;
    int AnzKlassen = 0;

    QString Kurzform(int anr) const;
    int Index(const QString& s) const { return Index(s, true); }
    int Index(const QString& s, bool cs) const;
};

class TClassKurse {
public:
    TClassKurse();
    ~TClassKurse();
    TClassKurse(const TClassKurse&) = delete;
    TClassKurse& operator=(const TClassKurse&) = delete;

    pArrSeKurs Kurse;
    int AnzKurse = 0;

    QString Kurzform(int anr) const;
    int Index(const QString& s) const { return Index(s, true); }
    int Index(const QString& s, bool cs) const;
    // The course leader of the first course whose short form equals s exactly.
    QString KursKurzformZuKursleiter(const QString& s) const;
};

class TClassLehrer {
public:
    TClassLehrer();
    ~TClassLehrer();
    TClassLehrer(const TClassLehrer&) = delete;
    TClassLehrer& operator=(const TClassLehrer&) = delete;

    pArrSeLehrer Lehrer;
    int AnzLehrer = 0;

    QString Kurzform(int anr) const;
    int Index(const QString& s) const { return Index(s, true); }
    int Index(const QString& s, bool cs) const;
    // The full name of the first teacher whose abbreviation equals s exactly.
    QString KurzformZuLangform(const QString& s) const;
    void InStringList(QStringList& aliste) const;
};

// The rails of the course blocking: rail i is element i, all 20 always present.
class TClassSchienen {
public:
    TClassSchienen();
    ~TClassSchienen();
    TClassSchienen(const TClassSchienen&) = delete;
    TClassSchienen& operator=(const TClassSchienen&) = delete;

    pArrSeSchiene Schienen;
};

class TClassSchueler {
public:
    TClassSchueler();
    ~TClassSchueler();
    TClassSchueler(const TClassSchueler&) = delete;
    TClassSchueler& operator=(const TClassSchueler&) = delete;

    pArrSeSchueler Schueler;
    int AnzSchueler = 0;

    // Every field but sId emptied, sGeschlecht "m".
    static void RecInitialisieren(tRecSeSchueler& arec);
    // The name key "Nachname, Vorname" of student anr; empty outside 1..count.
    QString Name(int anr) const;
    // "Klasse, Nachname, Vorname"; empty outside 1..count.
    QString NameKlasse(int anr) const;
    // The number of the first student whose name key equals s exactly; 0 when none
    // does or s is empty.
    int IndexName(const QString& s) const;
    int IndexNameKlasse(const QString& s) const;
    // Adds, in array order, each student's class that the list does not hold yet. The
    // list's comparison ignores letter case unless told otherwise, as a plain string
    // list of the platform does.
    void KlassenLesen(QStringList& aListe, Qt::CaseSensitivity aVergleich = Qt::CaseInsensitive) const;
};

class TClassPpFpa {
public:
    TClassPpFpa();
    ~TClassPpFpa();
    TClassPpFpa(const TClassPpFpa&) = delete;
    TClassPpFpa& operator=(const TClassPpFpa&) = delete;

    pArrSePpFpa PpFpa;
    int AnzPpFpa = 0;

    // Count 0 and every record cleared.
    void Initialisieren();
};

class TClassPpAufsichten {
public:
    TClassPpAufsichten();
    ~TClassPpAufsichten();
    TClassPpAufsichten(const TClassPpAufsichten&) = delete;
    TClassPpAufsichten& operator=(const TClassPpAufsichten&) = delete;

    pArrSePpAufsichten Aufsichten;
    int AnzAufsichten = 0;

    void Initialisieren();
};

class TClassPruefungen {
public:
    TClassPruefungen();
    ~TClassPruefungen();
    TClassPruefungen(const TClassPruefungen&) = delete;
    TClassPruefungen& operator=(const TClassPruefungen&) = delete;

    pArrSePruefungen Pruefungen;
    int AnzPruefungen = 0;

    // Count 0; every record empty but for the day, the three durations and the start.
    void Initialisieren(TDateTime aDatum, int aDauerV, int aDauerP, int aDauerB, TDateTime aBeginn);
};
