#pragma once

#include "coursedata/record_arrays.h"
#include "exams/portal_oral.h"
#include "exams/portal_written.h"
#include "foundation/text/string_list.h"

#include <QString>
#include <QStringList>

#include <memory>

// The working data of the school-portal evaluation: private copies of the classes,
// subjects and students that it may change in memory for counting (nothing goes back
// to the year group), the chosen students, the detail lines that every detail list
// and check fills, and per grade its statistics. They exist while the evaluation
// runs, as one block behind `Schulportal`.

struct tSchulportalStufe {
    std::unique_ptr<tArrFachNotenSchr> NotenSchr = std::make_unique<tArrFachNotenSchr>();
    dArrFachPruefungM PruefungM;
    int AktFach = 0; // the current written subject's number; 0 none
};

struct tSchulportalDaten {
    TClassKlassen Klassen;
    TClassFaecher Faecher;
    TClassSchueler Schueler;
    // The keys "Nachname, Vorname" of the chosen students, sorted; only they count.
    TStringList Gewaehlt;
    QStringList Details;
    int DetailNr = 0; // the running number of the last student line
    tSchulportalStufe Stufe9;
    tSchulportalStufe Stufe10;

    tSchulportalDaten();
    // Grade 10, or grade 9 for any other value.
    tSchulportalStufe& Stufe(int aStufe) { return aStufe == 10 ? Stufe10 : Stufe9; }
};

extern tSchulportalDaten* Schulportal;

// Creates the working data (empty copies, the oral rows of both grades); existing
// ones are freed first.
void SchulportalDatenAnlegen();
void SchulportalDatenFreigeben();
// Copies classes, subjects and students of the year group into the working data.
void SchulportalDatenKopieren();

// The student counts in grade aStufe: chosen, taking that grade's examination and
// not marked "keine Prüfung".
bool PortalSchuelerZaehlt(int aStufe, int aNr);
// 2 when the sex field is exactly "w", otherwise 1.
int PortalGeschlecht(int aNr);

// Empties the detail lines and adds the header line; numbering restarts at 1.
void DetailKopfSetzen(const QString& aKopf);
// "1. 10a, Nachname, Vorname", and ": " + aText when aText is given.
void DetailZeileHinzufuegen(int aNr, const QString& aText = {});
