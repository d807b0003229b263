#pragma once

// What the benchmarks of the automatics share besides loading a year group and taking over
// the course automatic's best distribution: timing a seeded course-automatic run and the
// whole student automatic, with their figures.
#include "blocking/course_automatic.h"
#include "blocking/course_automatic_store.h"
#include "blocking/engine_loading.h"
#include "blocking/student_automatic.h"
#include "tests/support/blocking_year_group.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

// One seeded run of the course automatic per iteration; the seconds of the last one.
// Reports the passes per second, the time of a pass per student and the best stored
// distribution.
inline double KursautomatikMessen(benchmark::State& state, int durchlaeufe, std::uint64_t startwert) {
    double sekunden = 0;
    {
        TKursautomatik automatik;
        KursautomatikEinstellen(automatik, durchlaeufe, startwert);
        for (auto _ : state) {
            const auto anfang = std::chrono::steady_clock::now();
            automatik.Lauf();
            sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        }
    }
    const int anzahl = Blockung->AnzVerteilungen;
    state.counters["Durchlaeufe/s"] = sekunden > 0 ? durchlaeufe / sekunden : 0;
    state.counters["us/Schueler"] = sekunden * 1e6 / (double(durchlaeufe) * std::max(Blockung->AnzBlockSchueler, 1));
    state.counters["gespeichert"] = anzahl;
    state.counters["bestStunden"] = anzahl >= 1 ? VerteilungStunden[1] : -1;
    state.counters["bestFehl"] = anzahl >= 1 ? VerteilungFehlschueler[1] : -1;
    return sekunden;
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

// The whole student automatic with "Verändern" from the distribution the engine holds,
// once per iteration, and its figures: the seconds of the last run, also per student, the
// students left with a choice without a course and the run's three counters. Frees the
// engine.
inline void SchuelerautomatikMessen(benchmark::State& state) {
    const tVerteilung anfang = Blockung->Verteilung;
    double sekunden = 0;
    int erzwungen = 0, zugeteilt = 0, optimiert = 0;
    for (auto _ : state) {
        Blockung->Verteilung = anfang;
        BlockungNeuBerechnen();
        const auto beginn = std::chrono::steady_clock::now();
        TSchuelerAutomatik automatik(28);
        automatik.Veraendern = true;
        if (!automatik.Aufbauen()) {
            state.SkipWithError("no rail holds a course");
            break;
        }
        automatik.SchuelerautomatikLauf();
        automatik.SaSchuelerUebernehmen();
        BlockungNeuBerechnen();
        sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        erzwungen = automatik.AnzOhneFreiraum;
        zugeteilt = automatik.AnzZugeteilt;
        optimiert = automatik.AnzOptimiert;
    }
    state.counters["Sekunden"] = sekunden;
    state.counters["us/Schueler"] = sekunden * 1e6 / std::max(Blockung->AnzBlockSchueler, 1);
    state.counters["ohneKurs"] = SchuelerOhneKurs();
    state.counters["erzwungen"] = erzwungen;
    state.counters["zugeteilt"] = zugeteilt;
    state.counters["optimiert"] = optimiert;
    BlockungSpeicherFreigeben();
}
