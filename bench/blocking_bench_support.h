#pragma once

// What the benchmarks of the automatics share besides loading a year group: the course
// automatic's settings, taking over its best distribution of a seeded run, and counting
// the students left with a choice without a course.
#include "blocking/course_automatic.h"
#include "blocking/course_automatic_store.h"
#include "tests/support/blocking_year_group.h"

// The course automatic's settings of the benchmarks: up to 20 Fehlschüler stored.
inline void KursautomatikEinstellen(TKursautomatik& automatik, int durchlaeufe, std::uint64_t startwert) {
    automatik.Einstellungen.Durchlaeufe = durchlaeufe;
    automatik.Einstellungen.FehlschuelerMax = 20;
    automatik.FesterStartwert = startwert;
    automatik.Initialisieren();
}

// The best distribution of a seeded run, taken over; false when none was stored.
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

inline int SchuelerOhneKurs() {
    int anzahl = 0;
    for (int s = 1; s <= Blockung->AnzBlockSchueler; ++s) {
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            if (Blockung->BlockSchueler[s].bsFach[l] > 0 && Blockung->VertSchueler[s].vwKurs[l] == 0) {
                ++anzahl;
                break;
            }
        }
    }
    return anzahl;
}
