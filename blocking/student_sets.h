#pragma once

#include <QString>
#include <QStringList>

// Sets of students for the window "Schülermengenbildung": a set is defined by chosen
// subjects, courses or rails (optionally negated) on the blocking engine's current state,
// and two sets are combined by the students' names. Nothing here changes the engine.

// The kinds of a set's items.
enum tMengenArt : int { maFaecher = 0, maKurse = 1, maSchienen = 2 };

// "Gk " and the subject's short form; empty for 0.
QString FachText(int f);
// "Gk " and the course's short form; empty for 0.
QString KursText(int k);
// "Schiene  7" (two blanks before a one-digit number), "Schiene 12".
QString SchienenText(int n);

// The items a set can choose from, per kind: the subjects of all courses in course order
// (each once), every course in course order, the used rails.
struct tMengenAngebot {
    QStringList Eintraege[3];
};
tMengenAngebot MengenListenAufbauen();

// Whether one of the texts of student s's chosen subjects, assigned courses, or the rails
// of those courses is among the items. Empty slots give no text.
bool SchuelerHatFachAusListe(int s, const QStringList& aListe);
bool SchuelerHatKursAusListe(int s, const QStringList& aListe);
bool SchuelerHatSchieneAusListe(int s, const QStringList& aListe);

// One set: its kind, the negation and the chosen items of each kind.
struct tSchuelermenge {
    int Art = maFaecher;
    bool Negation = false;
    QStringList Gewaehlt[3];
};

// The names ("Nachname, Vorname") of the members, sorted; students of the same name each
// stand in the list.
QStringList SchuelermengeBerechnen(const tSchuelermenge& aMenge);

// The combinations of two sets of names.
enum tVerknuepfung : int { vkNurA = 0, vkUnd = 1, vkOder = 2, vkEntwederOder = 3 };
// "A": A; "A und B": the names of A that are in B; "A oder B": A, then the names of B
// not in A; "entweder A oder B": the names of A not in B, then those of B not in A.
// Names are compared as they are, so students of the same name are not told apart. The
// result is sorted.
QStringList VerknuepfungBerechnen(int aArt, const QStringList& aA, const QStringList& aB);

// Names sorted as a German reader expects (case-sensitive); equal names keep their order.
void NamenSortieren(QStringList& aNamen);
