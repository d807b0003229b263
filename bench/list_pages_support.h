#pragma once

// What the page-building benchmarks of the lists share: the time of one building
// counted in screen frames of 16.7 ms, boxes answered silently, PDF writing left out.
//
// Each list is measured twice. Built again and again on one report (goal: one frame),
// its objects and the layout caches are reused. The first building in a program, the
// one the user waits for, finds neither, and memory not yet touched: it is measured
// in a fresh process each time (goal: three frames), as the list's benchmark run once.
#include "bench/fresh_process.h"
#include "bench/report_bench_support.h"
#include "bench/silent_dialogs.h"
#include "printlists/report/report.h"

#include <functional>
#include <string>

inline constexpr double kBildschirmrahmen = 1.0 / 60;

inline void SeitenbauMessen(benchmark::State& state, const std::function<void(report::Report&)>& aEinrichten) {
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

// Runs the benchmark aListe once in a fresh process of this program and takes the
// time of its one building.
inline void ErstbauImNeuenProzess(benchmark::State& state, const std::string& aListe) {
    double summe = 0;
    double seiten = 0;
    for (auto _ : state) {
        const QJsonObject lauf = ImNeuenProzessEinmal(QStringLiteral("^%1$").arg(QString::fromStdString(aListe)));
        if (lauf.isEmpty()) {
            state.SkipWithError("the list's benchmark did not run once in a process of its own");
            return;
        }
        const double sekunden = lauf.value(QLatin1String("Bildschirmrahmen")).toDouble() * kBildschirmrahmen;
        state.SetIterationTime(sekunden);
        summe += sekunden;
        seiten = lauf.value(QLatin1String("Seiten")).toDouble();
    }
    state.counters["Seiten"] = seiten;
    state.counters["Bildschirmrahmen"] = summe / double(state.iterations()) / kBildschirmrahmen;
}

inline benchmark::internal::Benchmark* ErstbauRegistrieren(const std::string& aListe) {
    return benchmark::RegisterBenchmark((aListe + "_Erstbau").c_str(),
                                        [aListe](benchmark::State& state) { ErstbauImNeuenProzess(state, aListe); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(BenchDurchlaeufe(5));
}

// The first building of a list beside its benchmark: ERSTBAU(BM_Kursliste);
#define ERSTBAU(liste)                                                                                                 \
    [[maybe_unused]] benchmark::internal::Benchmark* const liste##_erstbau = ErstbauRegistrieren(#liste)
