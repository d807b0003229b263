#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/files/mem_ini.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Look-ups over the record arrays that several windows and the print lists share.
// Student numbers are 1-based indexes into the students array; 0 (or any number
// outside the used records) means no student.

// Whether aNr names a used record of aSchueler.
bool SchuelerGueltig(int aNr, const TClassSchueler& aSchueler);
// The first slot 1..15 of student aNr whose course equals aKurs (cut to 8 characters,
// compared exactly); 0 when none, for an empty aKurs or no student.
int SchuelerKursIndex(const QString& aKurs, int aNr, const TClassSchueler& aSchueler);
// Empties the student's 15 subject and 15 course slots.
void SchuelerFachwahlLoeschen(int aNr, int aUnbenutzt, TClassSchueler& aSchueler);
// The hours of the student's chosen subjects; a subject not in the array counts 0.
int SchuelerStundenzahl(int aNr, int aUnbenutzt, const TClassSchueler& aSchueler, const TClassFaecher& aFaecher);
// Leaves aListe as it is: callers take the list they passed in as the subject order.
void FachReihenfolgeLesen(QStringList& aListe, const TClassFaecher& aFaecher);
// Replaces section aSektion of the settings ini by the items under the keys "1", "2", ...
void ListeInIniSchreiben(TMemIniFile& aJahrgangIni, const QString& aSektion, const QStringList& aListe);
// One of the 20 courses of rail aSchiene (1..20) equals aKurs; false for an empty aKurs.
bool SchieneEnthaeltKurs(const QString& aKurs, int aSchiene, const TClassSchienen& aSchienen);
// For a list that looks up many names or courses at once: each name's first
// student number, and the rails (ascending) that hold each course.
QHash<QString, int> SchuelerNamenIndex(const TClassSchueler& aSchueler);
QHash<QString, QList<int>> KursSchienenIndex(const TClassSchienen& aSchienen);
// For each course short form, the students that hold it in one of their slots (as
// SchuelerKursIndex finds it).
QHash<QString, int> KursSchuelerZahlen(const TClassSchueler& aSchueler);
// One of the rail's non-empty courses stands in the student's course slots.
bool SchuelerHatKursInSchiene(int aNr, int aSchiene, const TClassSchueler& aSchueler, const TClassSchienen& aSchienen);
// "1" to "6"; empty for any other mark.
QString NoteText(int aNote);
// The grade of the student's class; 0 without a student, class, or a class not in the array.
int SchuelerStufe(int aNr, const TClassSchueler& aSchueler, const TClassKlassen& aKlassen);
// Whether the student takes the final examinations of kind aArt: 10 those of grade 10,
// any other value those of grade 9 (only students of the lower-secondary track or with
// a first written examination subject). aOhneKeinePruefung leaves out students marked
// "keine Prüfung".
bool IstPruefungsschueler(int aArt, int aNr, bool aOhneKeinePruefung, const TClassSchueler& aSchueler,
                          const TClassKlassen& aKlassen);
