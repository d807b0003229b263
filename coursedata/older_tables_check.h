#pragma once

#include "coursedata/one_based_array.h"

#include <QString>
#include <QStringList>

// The field positions of the six older table files. The readers of the older tables
// take every field by its position, and the positions come from the installation's
// structure list "StrukturenSe6.txt" in PfadStrukturen, not from the program: a
// section "[SeFach]" (the file name without extension) lists the fields of
// "SeFach.dat" in their stored order, one per line; a line "Fach#20" stands for the
// lines Fach1 to Fach20. A position is the 0-based place among the field lines of
// its section, -1 for a field the list lacks.

struct TStrukturSeFach {
    int Kurzform = -1;
    int Langform = -1;
    int Art = -1;
    int Stunden = -1;
    int MinSchueler = -1;
    int MaxSchueler = -1;
    int DiffSchueler = -1;
    int MaxKursProSchiene = -1;
};

struct TStrukturSeKlasse {
    int Kurzform = -1;
    int Langform = -1;
    int Lehrer = -1;
    int Lehrer2 = -1;
    int Stufe = -1;
    OneBased<int, 20> Fach;
    OneBased<int, 20> FachLehrer;
};

struct TStrukturSeKurs {
    int Kurzform = -1;
    int Langform = -1;
    int Fach = -1;
    int Stunden = -1;
    int Kursleiter = -1;
    OneBased<int, 4> Merkmal;
    OneBased<int, 4> MerkmalUnbedingt;
};

struct TStrukturSeLehrer {
    int Kurzform = -1;
    int Langform = -1;
};

struct TStrukturSeBlockung {
    int Nummer = -1;
    OneBased<int, 20> Kurs;
    OneBased<int, 20> Stunden;
};

struct TStrukturSeSchueler {
    int Id = -1;
    int Nachname = -1;
    int Vorname = -1;
    int Geburtsdatum = -1;
    int Geschlecht = -1;
    int AdresseOrt = -1;
    int AdressePlz = -1;
    int AdresseStrasse = -1;
    int Klasse = -1;
    int BildungsgangHS = -1;
    int KeinePruefung = -1;
    int Abschlussart = -1;
    OneBased<int, 3> Merkmal;
    int Bemerkungen = -1;
    OneBased<int, 15> Fach;
    OneBased<int, 15> Kurs;
    OneBased<int, 5> PrFach;
    OneBased<int, 5> PrKurs;
    OneBased<int, 5> PrZusatz;
    OneBased<int, 5> PrNote;
    OneBased<int, 4> PrSFach;
    OneBased<int, 4> PrSNote;
    OneBased<int, 4> PrSNoteJ;
    OneBased<int, 4> PrSNachtermin;
};

// The positions of the last check; they hold their values until the next one.
extern TStrukturSeFach StrukturSeFach;
extern TStrukturSeKlasse StrukturSeKlasse;
extern TStrukturSeKurs StrukturSeKurs;
extern TStrukturSeLehrer StrukturSeLehrer;
extern TStrukturSeBlockung StrukturSeBlockung;
extern TStrukturSeSchueler StrukturSeSchueler;
// Fields not found in the last check.
extern int StrukturFehler;

// The whole check: the error counter set to 0, the structure list read and expanded,
// the fields of the six tables resolved, the structure folder released. A missing
// list is a Fehler.
void StrukturverzeichnisEinlesen();

// Replaces each line name#n by the lines name1..namen; n that is no number, or 0,
// drops the line.
void StrukturZeilenErweitern(QStringList& aListe);

// aNr := the position of aFeld in section aTabelle, or -1. The first field of a check
// that is not found is reported in an error box that offers the information text
// "QvStrukturverzeichnis.txt"; every missing field counts in StrukturFehler.
void FeldnummerErmitteln(int& aNr, const QStringList& aListe, const QString& aTabelle, const QString& aFeld);

void StrukturFachPruefen(const QStringList& aListe);
void StrukturKlassePruefen(const QStringList& aListe);
void StrukturKursPruefen(const QStringList& aListe);
void StrukturLehrerPruefen(const QStringList& aListe);
void StrukturBlockungPruefen(const QStringList& aListe);
void StrukturSchuelerPruefen(const QStringList& aListe);
