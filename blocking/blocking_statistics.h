#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The figures of the window "Fachwahl-Statistik", read from the blocking engine's current
// state. Each view is a table of texts (row 0 the header) that the window shows as it is.

using tStatistikTabelle = QVector<QStringList>;

// Overview: 4 columns, AnzBlockFaecher + 3 rows. Row 0 the header; row 1 the hours that
// the courses need ("<n> Stunden" in column 2); row 2 "Summe" with the students and the
// courses; from row 3 one row per subject: short form, students, courses, average course
// size with two decimals. A 0 and an average of 0 stay empty.
tStatistikTabelle FachwahlUebersicht();

// A list of students with its counts: only "w" counts as female, everybody else as male.
struct tSchuelerliste {
    tStatistikTabelle Zeilen; // header "Nr.", "Name", "Vorname", then one row per student
    int Schueler = 0;
    int Maennlich = 0;
    int Weiblich = 0;
};
// The students who chose subject f.
tSchuelerliste Fachwahlliste(int f);
// The students assigned to course k.
tSchuelerliste Kursliste(int k);

// The students with choices still lacking a course: per row a running number, the
// student's number, the name and the short forms of the open subjects (all of them with
// f = 0, "alle"; else only f, for the students for whom f is open). Header "", "Nr.",
// "Name".
tStatistikTabelle SchuelerOhneKurse(int f);
