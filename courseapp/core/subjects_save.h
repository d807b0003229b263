#pragma once

#include "courseapp/core/master_data_lists.h"
#include "courseapp/core/master_data_save.h"
#include "coursedata/record_arrays.h"

#include <QList>
#include <QString>
#include <QStringList>

// The save rules of the subjects window: they write into the year group's file
// objects (FaecherDatei, KurseDatei, SchuelerDatei and the renames) and return
// what the window has to show.

// The longest course short form the subjects window writes.
constexpr int FachKursnameLaenge = 8;

// The details page as the user left it; Kurzform counts only for a new subject.
struct TFachEingabe {
    QString Kurzform;
    QString Langform;
    int Art = 0; // -1: the window shows none, the stored kind stays
    int Stunden = 0;
    int MaxKursProSchiene = 0;
    int MinSchueler = 0;
    int MaxSchueler = 0;
    int DiffSchueler = 0;
};

// Writes the details page into subject record aFach (not its short form): the long
// form, the kind and the figures as entered (FachSpeichern judges the long form).
void FachFelderSetzen(tRecSeFach& aFach, const TFachEingabe& aEingabe);

// Saves subject aNr of the window's copy aFaecher (changed), or a new subject
// (aNeu): an empty short form saves nothing, an existing one (compared exactly) and
// a short or long form the record cannot keep as typed are refused.
TStammSpeichernErgebnis FachSpeichern(const TClassFaecher& aFaecher, int aNr, bool aNeu, const TFachEingabe& aEingabe);

// One course row of the subjects window: ticked or not, its name and its leader.
struct TKursZeile {
    bool Angehakt = false;
    QString Name;
    QString Kursleiter;
};

// What a ticked row's course record cannot keep as typed (a name or leader too wide
// or outside the code page, a name with a blank at an end), or a leader who is no
// teacher (KursleiterFehler); a name or leader that is the one the file holds for the
// row's course (aGespeichert) is not judged: the error, or empty.
QString FachKursZeileFehler(const TKursZeile& aZeile, const TClassLehrer& aLehrer, const TKursZeile& aGespeichert);
// The first ticked, named row (1-based) that FachKursZeileFehler refuses, with its
// error and the field to go to (1 the name, 2 the leader); Zeile 0 when every row
// may be saved. aGespeichert: the stored courses of the rows that stand for courses,
// row 1 first (FachKursZeilenGespeichert). Judged before anything is saved.
struct TKursZeilenPruefung {
    QString Fehler;
    int Zeile = 0;
    int Feld = 0;
};
TKursZeilenPruefung FachKursZeilenPruefen(const QList<TKursZeile>& aZeilen, const QList<TKursZeile>& aGespeichert,
                                          const TClassLehrer& aLehrer);

// The short forms of the courses the rows of subject aFach show, row 1 first.
QStringList FachKursNamen(const TClassKurse& aKurse, const TFachKurse& aFachKurse, int aFach);
// Those courses as the file holds them: name and leader, row 1 first.
QList<TKursZeile> FachKursZeilenGespeichert(const TClassKurse& aKurse, const TFachKurse& aFachKurse, int aFach);

// Saves the course rows of subject aFach. Row n (1-based, aZeilen[n - 1]) up to the
// count of aAlteNamen stands for course aAlteNamen[n - 1]: ticked with a new name it
// renames that course everywhere (refused when another course has the name, letter
// case aside), its leader is saved; unticked it deletes the course. A ticked row
// beyond them creates a course unless one of that name exists. A ticked row that
// FachKursZeileFehler refuses (against the teachers file and the leader its course
// holds) is not saved, never cut.
// The error boxes in order.
QStringList FachKurseSpeichern(const tRecSeFach& aFach, const QStringList& aAlteNamen,
                               const QList<TKursZeile>& aZeilen);

// The subjects window's "Speichern": the subject (FachSpeichern) and, once saved, its
// course rows (FachKurseSpeichern; aAlteNamen the courses its rows stood for) as one
// change of the year group: a refusal at any of their cells leaves both as they were.
// The subject's result, and the course rows' error boxes in order.
struct TFachMitKursenErgebnis {
    TStammSpeichernErgebnis Fach;
    QStringList KursFehler;
};
TFachMitKursenErgebnis FachMitKursenSpeichern(const TClassFaecher& aFaecher, int aNr, bool aNeu,
                                              const TFachEingabe& aEingabe, const QStringList& aAlteNamen,
                                              const QList<TKursZeile>& aZeilen);

// The warnings to confirm, in order, before subject aKurz is deleted: the first
// student who chose it, the first course of it.
QStringList FachLoeschenWarnungen(const QString& aKurz, const TClassSchueler& aSchueler, const TClassKurse& aKurse);
void FachLoeschen(const QString& aKurz);

// Empties the subjects file.
void FachdateiLeeren();
// Fills the subjects file from the preset of the year group's federal state.
void FachdateiVorbesetzen();

// The warning before subject aKurz leaves every student's choices.
QString AusFachwahlenFrage(const QString& aKurz);
// Removes aKurz from every student's choices; the report to show afterwards.
QString AusFachwahlenEntfernen(const QString& aKurz);

// Stores the subject order in the year group's settings (none open: nothing).
void FachReihenfolgeSpeichern(const QStringList& aReihenfolge);
