#pragma once

#include "blocking/engine_state.h"

#include <QString>

// Numbers within the arrays: rail 1..MaxBlockSchienen, student 1..MaxBlockSchueler.
inline bool IstSchienenNr(int s) {
    return s >= 1 && s <= MaxBlockSchienen;
}
inline bool IstSchuelerNr(int i) {
    return i >= 1 && i <= MaxBlockSchueler;
}

// Read-only look-ups on the engine state. Courses and subjects are engine index numbers;
// a short form is compared exactly, letter case included.

int FachIndex(const QString& kurzform); // first subject with that short form; 0 when none
QString FachKurzform(int f);            // empty for 0
int KursIndex(const QString& kurzform); // first course with that short form; 0 for empty or none
QString KursKurzform(int k);            // empty for 0
QString KursBezeichnung(int k);         // "Kurs " + short form; empty for 0

// The same look-ups on record texts, byte for byte (the record fields and the engine's
// fields have the same widths).
int FachIndex(const ShortString<5>& kurzform);
int KursIndex(const ShortString<8>& kurzform);

bool KursInSchiene(int k, int s); // k in one of the used slots of rail s
bool SchuelerHatKurs(int i, int k);
bool SchuelerInSchiene(int i, int s); // student i attends a course standing in rail s
bool SchuelerHatFach(int i, int f);
int SchuelerFachzahl(int i);          // non-empty choice slots
int SchuelerStundenzahl(int i);       // sum of the subjects' hours over them
bool FachHatKurs(int f, int stunden); // true for f = 0; stunden > 0 asks for exactly that many hours
bool FachNichtVerplant(int f);        // a course of f still has hours to place
bool KursMehrschienig(int k);
int KursAndereSchiene(int s, int k); // first rail of the course that is not s; 0 when none
// The rail that taking subject f in rail s occupies as well; 0 when none (see the .cpp).
int PartnerSchiene(int s, int f);
int KursMitWenigstenSchuelern(int s, int f, bool nurEinzeln);
// Position (1..n) of the first entry equal to wert in liste[1..n]; 0 when absent.
int ListenPosition(int wert, int n, const int* liste);

template <int N> int ListenPosition(int wert, int n, const OneBased<int, N>& liste) {
    return ListenPosition(wert, n < N ? n : N, liste.item);
}
