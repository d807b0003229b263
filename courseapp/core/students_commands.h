#pragma once

#include "courseapp/core/students_rules.h"
#include "coursedata/record_arrays.h"

#include <QList>
#include <QString>
#include <QStringList>

// The students window's commands that write into SchuelerDatei: the window asks
// the questions these return and then calls the write. Student numbers are
// positions in the students array (a copy of it in the window's order).

// The report after every command on a chosen set of students.
QString SchuelerAktionAbgeschlossen();

// The check before the edited record of a student is saved (PruefenVorSpeichern),
// judging what differs from the record SchuelerDatei holds under its Id.
QList<TPruefMeldung> SchuelerPruefenVorSpeichern(const tRecSeSchueler& aSchueler, const TClassFaecher& aFaecher,
                                                 const TClassKurse& aKurse);
// The edited record of the current student saved.
void SchuelerSpeichern(const tRecSeSchueler& aSchueler);
// A new student with an empty record but for its names and birth date; the name
// key "Nachname, Vorname" to find it by.
QString SchuelerAnlegen(const QString& aNachname, const QString& aVorname, const QString& aGeburt);
// The student's record with the new key (birth date cut to "dd.mm.yyyy") saved;
// the new name key.
QString SchuelerSchluesselSetzen(tRecSeSchueler aSchueler, const QString& aNachname, const QString& aVorname,
                                 const QString& aGeburt);
QString SchuelerLoeschenFrage(const TClassSchueler& aSchueler, int aNr);
void SchuelerLoeschen(const tRecSeSchueler& aSchueler);
// Deletes the chosen students, the array rebuilt once at the end.
void SchuelerAuswahlLoeschen(const TClassSchueler& aSchueler, const QList<int>& aGewaehlt);

// The subjects of one student, or of all, sorted as FaecherSortieren does and saved.
void SchuelerFaecherSortieren(tRecSeSchueler aSchueler, const TClassFaecher& aFaecher, const QStringList& aReihenfolge);
void AlleFaecherSortieren(const TClassSchueler& aSchueler, const TClassFaecher& aFaecher,
                          const QStringList& aReihenfolge);

// A slot number typed for the position swap: 1..15, else 0.
int TauschPosition(const QString& aText);
// The question before slots aP1 and aP2 of the student swap; empty when there is
// nothing to swap (the same slot or the same subject in both).
QString PositionenTauschenFrage(const tRecSeSchueler& aSchueler, int aP1, int aP2);
// Swaps subject and course of the two slots and saves the record.
void PositionenTauschen(tRecSeSchueler aSchueler, int aP1, int aP2);

// "Klasse eintragen": the error for a class the classes file does not hold (an
// empty class clears), else empty; the question before writing it.
QString KlasseEintragenFehler(const QString& aKlasse, const TClassKlassen& aKlassen);
QString KlasseEintragenFrage(const QString& aKlasse);
void KlasseEintragen(const QList<int>& aGewaehlt, const QString& aKlasse);

// Oral examination subject aN (1..5) of the chosen students set to aFach.
QString PrFachEintragenFrage(int aN, const QString& aFach);
void PrFachEintragen(const QList<int>& aGewaehlt, int aN, const QString& aFach);
// Oral examination subject aN set to each chosen student's own subject aN.
QString FachAlsPrFachFrage(int aN);
void FachAlsPrFachEintragen(const TClassSchueler& aSchueler, const QList<int>& aGewaehlt, int aN);
