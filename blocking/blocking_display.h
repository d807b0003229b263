#pragma once

#include "blocking/engine_state.h"

#include <QString>
#include <QStringList>

// What the blocking window shows and where its rail grids stand, computed from the
// engine state alone, and the window's edits that are more than one engine call.

// Display state of the blocking window, process-wide like the engine.
extern int AktSchiene;            // current rail, 1..20
extern int AktSchueler;           // current student row
extern int AktKurs;               // current course; 0 = none
extern int ErsteSichtbareSchiene; // first rail grid on screen
extern int AnzSichtbareSchienen;  // rail grids on screen
extern bool SchienenNeuAnordnen;  // the rail grids must be laid out again

// The rail the display state starts with: all range globals to the first rail.
void SchienenbereichSetzen();

// First rail 1..20 holding k; AktSchiene for k = 0 or when no rail holds it.
int SchieneVonKurs(int k);

// Whether student i may take course c in choice slot j, or in place of course a.
bool KursFuerWahlWaehlbar(int i, int j, int c);
bool KursFuerKursWaehlbar(int i, int a, int c);

// ---- texts of the grids ------------------------------------------------------------

// The labels of the course grid's rows 0..8.
QStringList KursZeilenTitel();
// Rows 0..8 of course k's column.
QStringList KursSpaltenTexte(int k);
// The course's hours are all placed: its hours cell is drawn silver.
bool KursVerplant(int k);
// The header of rail s: the number, and "-" with its students when it has any.
QString SchienenKopfText(int s);
// Columns 0..4 of student i's rows: number, name, "(hours)", class, features.
QStringList SchuelerKopfTexte(int i);
// The short form of i's course that stands in used rail s; the later slot wins.
QString SchuelerSchieneKurs(int i, int s);

// ---- the student assignment menu ---------------------------------------------------

// "D1 (12) S.3 S.7": short form, students and each rail of course c.
QString ZuteilungsMenuText(int c);
// The items of the menu for student i. seite 1 (courses): slot spalte - 4; seite 0
// (rails): the courses that may replace a (nothing for a = 0). A last empty item
// follows whenever there is a menu.
QStringList ZuteilungsMenuEintraege(int seite, int i, int spalte, int a);
// A chosen item: the course before the first blank goes into i's slot of its
// subject; an item that names no course takes aktKurs from i. Returns the course
// chosen (0 for none).
int ZuteilungWaehlen(int i, const QString& text, int aktKurs);

// ---- rail edits ---------------------------------------------------------------------

// The courses, in course order, with hours left to place that rail s may take.
QStringList DirektAuswahlListe(int s);
// Appends course k with h hours to rail s; false when the rail is full.
bool KursAnSchieneAnhaengen(int k, int s, int h);

enum class tAblage { Abgelegt, KeinKurs, Kollision, SchieneVoll };
// Drops course a onto rail z: from the course grid (b = 0) with its hours left, from
// slot f of rail b with that slot's hours (the slot is cleared). kollision receives
// the student who attends a and a course in z. Recomputes after a change.
tAblage KursAblegen(int a, int z, int b, int f, int& kollision);
// "Kurs "D1" nicht in Schiene 3 einplanbar!" and the colliding student.
QString KollisionsMeldung(int a, int z, int i);
// The hours of slot j of rail s become v when 0 < v <= its hours + the course's hours
// left; false (nothing changed) otherwise. Recomputes after a change.
bool SlotStundenAendern(int s, int j, int v);

// ---- layout of the rail grids -----------------------------------------------------------

// How many rail grids of breite (+ abstand between them) fit into platz, at least
// one and at most the used rails; erste is lowered so that the last shown rail is
// used. Returns the count.
int SichtbareSchienenBerechnen(int platz, int breite, int abstand, int anzeigeSchienen, int& erste);
// Moves erste so that rail akt is among anz shown rails.
void AktSchieneSichtbarMachen(int akt, int anz, int& erste);
// The first column of GridKurse to show so that course k, the same-subject courses
// after it and the first of its same-subject run before it are visible; sichtbar is
// how many course columns fit. links is the first visible column now.
int KurseLinkeSpalte(int k, int links, int sichtbar);
