#pragma once

#include "coursedata/record_arrays.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The rules of the students window that need no window: the table's order, the
// subject sort, the age, the key date, the check before saving.

// The student numbers 1..count in the table's order. aModus 1: by class (byte
// order), within a class by sex ("m" first) when aSortSchueler is 2, then by
// position; 2: by position; 3: by first name, then by position.
QVector<int> SchuelerTabellenFolge(const TClassSchueler& aSchueler, int aModus, int aSortSchueler);

// The next data row (1..aZeilen) from the one after aAktuell round to the one
// before it whose text in aSpalte begins, upper-cased, with aTaste (A to Z); 0
// for none or another key.
int TypAheadZeile(const QStringList& aSpalte, int aAktuell, QChar aTaste);

// Sorts the 15 slots (subject and course together): more weekly hours first, equal
// hours by position in aReihenfolge (not listed: 1000); equal keys keep their
// places.
void FaecherSortieren(tRecSeSchueler& aSchueler, const TClassFaecher& aFaecher, const QStringList& aReihenfolge);

// "Fächer löschen": 1 the core slots 1-3, 2 the profile and elective slots 4-15,
// any other value all 15.
void FachwahlLoeschen(tRecSeSchueler& aSchueler, int aAuswahl);

// A date as the students' records write it ("dd.mm.yyyy"); invalid for anything else.
QDate SchuelerDatum(const QString& aText);
// Whole years of 365.25 days from the birth date to aHeute at noon, counted in
// seconds; an unreadable or empty date counts as today (0).
int SchuelerAlter(const QString& aGeburtsdatum, const QDate& aHeute);
// The key dialog's date text: "dd.mm.yyyy", a date after aJetzt as "dd.mm.19yy".
QString SchluesselDatum(const QDate& aDatum, const QDateTime& aJetzt);

// Whether a subject of kind aArt may be written examination subject aPosition
// (1..4) in federal state aBundesland.
bool SchriftlichesFachErlaubt(int aPosition, int aArt, int aBundesland);

// One message of the check before saving; a warning may be passed with OK.
struct TPruefMeldung {
    QString Text;
    bool Warnung = false;
};
// The check's messages in order, ending with the first error (none: all passed). Only
// the places that differ from aGespeichert (the record as the year group holds it; none
// for a new one) are judged, and a rule between two places once either of them changed:
// what an earlier version stored stays as it is.
QList<TPruefMeldung> PruefenVorSpeichern(const tRecSeSchueler& aSchueler, const TClassFaecher& aFaecher,
                                         const TClassKurse& aKurse, const tRecSeSchueler* aGespeichert = nullptr);
