#pragma once

#include "coursedata/record_arrays.h"
#include "coursedata/records.h"
#include "coursedata/students_table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The logic of the two examination-subject windows: the checks before they open, the
// oral-subject matrix of one student, the allowed subject kinds of the written
// positions, sorting the listed students and writing entries back into records.

// Opening checks over the copies: no subject or no student shows the error and gives
// false; students without a class, classes missing from the classes copy and students
// without a grade level are reported (at most 10 entries each) and give true.
bool PruefungsfensterVorpruefen(const TClassSchueler& aSchueler, const TClassFaecher& aFaecher,
                                const TClassKlassen& aKlassen);
// One report text: heading, at most 10 entries, then "und N weitere <aRest>"; empty
// without entries.
QString PruefungsBericht(const QString& aKopf, const QStringList& aEintraege, const QString& aRest);

// ---- oral examinations -------------------------------------------------------

constexpr int MdlPositionen = 5;

// One position of a student's oral examinations: the subject number in the subjects
// copy (0 for none), the additional-examination mark, and what the record holds for
// that examination (mark, listeners, group and index in it), which goes wherever the
// row moves the subject. A stored subject the copy does not find by its whole stored
// text (an older version's, wider than the record) is kept in Fremd whole, as stored,
// and its position stays where it is.
struct TMdlPosition {
    int Fach = 0;
    bool Zusatz = false;
    int Note = 0;
    int Zuhoerer = 0;
    ShortString<10> Gruppe{};
    int GruppeInd = 0;
    QString Fremd{};
    bool operator==(const TMdlPosition&) const = default;
    // Held by a subject the window cannot show: neither moved nor given away.
    bool Fest() const { return Fach == 0 && !Fremd.isEmpty(); }
};
using TMdlZeile = std::array<TMdlPosition, MdlPositionen + 1>; // 1..5, 0 unused

// The whole texts the students table holds at a student's five oral positions (1..5).
using TMdlGespeichert = std::array<QString, MdlPositionen + 1>;
// Those of table row aZeile; the record's own where the row is not known (below 0).
TMdlGespeichert MdlGespeicherteFaecher(const TMemTableSchueler& aTabelle, int aZeile, const tRecSeSchueler& aRec);

// The student's oral positions as the record holds them, the subjects the subjects
// copy finds moved to the front (in record order, each with its position's data)
// around the positions of subjects it does not find. A position names a subject only
// by its whole stored text (aGespeichert, where the record holds a cut of it): a cut
// that names another subject is never taken for it.
TMdlZeile MdlZeileLaden(const tRecSeSchueler& aRec, const TClassFaecher& aFaecher,
                        const TMdlGespeichert* aGespeichert = nullptr);
// Subjects to the front in their order, then regular examinations before additional
// ones; the positions of subjects the window cannot show stay.
void MdlZeileNormalisieren(TMdlZeile& aZeile);
// The position 1..5 holding subject aFach, 0 when none.
int MdlPositionVon(const TMdlZeile& aZeile, int aFach);
// A mouse button on subject aFach: a held subject is taken away with its position's
// data (left) or its mark toggled (right); a missing one is added, without data, into
// the first empty position, regular (left) or additional (right), not at all with five
// in use. The row is normalised.
void MdlFachKlick(TMdlZeile& aZeile, int aFach, bool aRechts);
// Writes the row into the record's five oral positions (subject, additional mark, mark,
// listeners, group and index in it); true when any position differed. A kept stored
// subject goes in as the record held it, so the table keeps its whole text.
bool MdlZeileSchreiben(const TMdlZeile& aZeile, const TClassFaecher& aFaecher, tRecSeSchueler& aRec);

// Sort modes of the listed students: 1 copy order, 2 gender, 3 class; the oral window
// adds 4..8 by the subject number of position 1..5, the written one 4, 7, 10, 13 by
// the written subject of that column's position.
void MdlListeSortieren(QList<int>& aListe, int aModus, const TClassSchueler& aSchueler,
                       const std::array<TMdlZeile, MaxSchueler + 1>& aMatrix);

// ---- written examinations ------------------------------------------------------

constexpr int SchrPositionen = 4;

// The subject kinds allowed for written position aPos (1..4) in federal state
// aBundesland: in state 13 kind 12, 4, 14 and 5 to 7; elsewhere 1 to 255.
bool SchrFachArtErlaubt(int aBundesland, int aPos, int aArt);
// The first subject in copy order whose kind is allowed for aPos and whose short form
// begins with aZeichen (exact); 0 when none.
int SchrFachZuZeichen(const TClassFaecher& aFaecher, int aBundesland, int aPos, QChar aZeichen);
// The only subject allowed for aPos, 0 when there is none or more than one.
int SchrEinzigesFach(const TClassFaecher& aFaecher, int aBundesland, int aPos);
// The students whose class's grade equals aArt, for kind 9 only those of the
// lower-secondary track; at most 500, in copy order.
QList<int> SchrSchuelerListe(int aArt, const TClassSchueler& aSchueler, const TClassKlassen& aKlassen);
// The oral window's students: those IstPruefungsschueler lists, at most 500.
QList<int> MdlSchuelerListe(int aArt, const TClassSchueler& aSchueler, const TClassKlassen& aKlassen);
void SchrListeSortieren(QList<int>& aListe, int aModus, const TClassSchueler& aSchueler);
// A mark cell's text as a number: 1 to 6, anything else 0.
int SchrNoteAusText(const QString& aText);

// One listed student's entries as the written window holds them.
struct TSchrEintrag {
    std::array<QString, SchrPositionen + 1> Fach;  // 1..4
    std::array<QString, SchrPositionen + 1> NoteJ; // mark of the year, as shown
    std::array<QString, SchrPositionen + 1> Note;  // examination mark, as shown
};
// Writes the entries that differ into the record; true when any did.
bool SchrEintragSchreiben(const TSchrEintrag& aEintrag, tRecSeSchueler& aRec);
