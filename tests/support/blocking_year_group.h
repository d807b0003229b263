#pragma once

// Header only: for the test programs and benchmarks that link the blocking.
#include "blocking/course_automatic.h"
#include "blocking/course_automatic_store.h"
#include "blocking/engine_loading.h"
#include "tests/support/year_group_generator.h"

#include <cstdint>

// A fresh engine state holding the year group with `schienen` used rails, loaded as the
// blocking window loads it; false when loading failed.
inline bool BlockungLaden(const tBlockungJahrgang& jahrgang, int schienen) {
    BlockungSpeicherAnlegen();
    if (!BlockungDatenEinlesen(jahrgang))
        return false;
    tBlockungEinstellungen e;
    e.BlockungAnzeigeSchienen = schienen;
    BlockungEinstellungenUebernehmen(e);
    FachzahlenBerechnen();
    BlockungNeuBerechnen();
    return true;
}

// The same for a generated or read year group; anzSchueler receives the number of
// students and must live as long as the engine.
inline bool BlockungMitJahrgangLaden(const YearGroup& yg, int& anzSchueler, int schienen) {
    anzSchueler = yg.studentCount;
    tBlockungJahrgang b;
    b.Faecher = yg.subjects.get();
    b.AnzFaecher = yg.subjectCount;
    b.Kurse = yg.courses.get();
    b.AnzKurse = yg.courseCount;
    b.Schueler = yg.students.get();
    b.AnzSchueler = &anzSchueler;
    b.Schienen = yg.rails.get();
    return BlockungLaden(b, schienen);
}

// The course automatic's settings of the tests and benchmarks: a fixed seed, up to 20
// Fehlschüler stored.
inline void KursautomatikEinstellen(TKursautomatik& automatik, int durchlaeufe, std::uint64_t startwert) {
    automatik.Einstellungen.Durchlaeufe = durchlaeufe;
    automatik.Einstellungen.FehlschuelerMax = 20;
    automatik.FesterStartwert = startwert;
    automatik.Initialisieren();
}

// The best distribution of a seeded run, taken over; false when none was stored. The run
// ends with its box "Fertig".
inline bool KurseVerteilen(int durchlaeufe, std::uint64_t startwert) {
    TKursautomatik automatik;
    KursautomatikEinstellen(automatik, durchlaeufe, startwert);
    automatik.Lauf();
    if (Blockung->AnzVerteilungen < 1)
        return false;
    VerteilungUebernehmen(1);
    BlockungNeuBerechnen();
    return true;
}
