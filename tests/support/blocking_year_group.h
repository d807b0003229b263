#pragma once

// Header only: for the test programs and benchmarks that link the blocking.
#include "blocking/engine_loading.h"
#include "tests/support/year_group_generator.h"

// A fresh engine state holding the year group with `schienen` used rails, loaded as the
// blocking window loads it; false when loading failed. anzSchueler receives the number of
// students and must live as long as the engine.
inline bool BlockungMitJahrgangLaden(const YearGroup& yg, int& anzSchueler, int schienen) {
    BlockungSpeicherAnlegen();
    anzSchueler = yg.studentCount;
    tBlockungJahrgang b;
    b.Faecher = yg.subjects.get();
    b.AnzFaecher = yg.subjectCount;
    b.Kurse = yg.courses.get();
    b.AnzKurse = yg.courseCount;
    b.Schueler = yg.students.get();
    b.AnzSchueler = &anzSchueler;
    b.Schienen = yg.rails.get();
    if (!BlockungDatenEinlesen(b))
        return false;
    tBlockungEinstellungen e;
    e.BlockungAnzeigeSchienen = schienen;
    BlockungEinstellungenUebernehmen(e);
    FachzahlenBerechnen();
    BlockungNeuBerechnen();
    return true;
}
