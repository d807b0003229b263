#pragma once

// What the page-building benchmarks of the lists share: the time of one building
// counted in screen frames of 16.7 ms (the goal is at most one), boxes answered
// silently, PDF writing left out.
#include "bench/report_bench_support.h"
#include "bench/silent_dialogs.h"
#include "printlists/report/report.h"

#include <functional>

inline void SeitenbauMessen(benchmark::State& state, const std::function<void(report::Report&)>& aEinrichten) {
    constexpr double kBildschirmrahmen = 1.0 / 60;
    StilleDialoge boxen;
    DialogFacility::install(&boxen);
    report::Report bericht;
    aEinrichten(bericht);
    double summe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bericht.prepare();
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    DialogFacility::install(nullptr);
    state.counters["Seiten"] = bericht.prepared().pageCount();
    state.counters["Bildschirmrahmen"] = summe / double(state.iterations()) / kBildschirmrahmen;
}
