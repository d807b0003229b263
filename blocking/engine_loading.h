#pragma once

#include "blocking/engine_state.h"

// Moving data between the year group and the engine: loading when the blocking window
// opens, recomputing the derived values after every change, the interim copy, and
// storing back the students' course slots and the rails.

// Loads the engine from the year group; false (after an error message) when the window
// must not open. The year group is remembered for storing back.
bool BlockungDatenEinlesen(const tBlockungJahrgang& aJahrgang);
// The same from the open year group's file objects (BlockungJahrgangDerDateien).
bool BlockungDatenEinlesen();
// The arrays and tables of FaecherDatei, KurseDatei, SchuelerDatei and SchienenDatei;
// a file object that does not exist is left out.
tBlockungJahrgang BlockungJahrgangDerDateien();
// Fills the static tables and the working distribution from the private copies; false
// after an error message.
bool KurseEinlesen();
// Warns once per chosen subject that has no course; Cancel ends the check. Always true.
bool FaecherOhneKursPruefen();
// vfSchueler and bfKursanzahl; once, when the window opens.
void FachzahlenBerechnen();

// Recomputes every derived value of the working distribution over the used rails, in
// this order. Every change of the distribution is followed by it before anything is
// shown or tested.
void BlockungNeuBerechnen();
void SchieneFachMatrixBerechnen();
void KursSchienenBerechnen();
void KursRestStundenBerechnen();
void KursSchuelerZaehlen();
void SchienenSchuelerZaehlen();

void BlockungZwischenspeichern();
void BlockungZwischenstandLaden();

// The students' fifteen course slots and the rails into the private copies.
void BlockungInClassSchreiben();
// The private copies into the year group's arrays and tables (see the .cpp for the
// students' table).
void BlockungDatenZurueckschreiben();
// Stores back and takes a new interim copy.
void BlockungUebernehmen();
