#pragma once

// What the page-building benchmarks of the lists share: the time of one building
// counted in screen frames of 16.7 ms, boxes answered silently, PDF writing left out.
//
// Each list is measured twice. Built again and again on one report (goal: one frame),
// its objects and the layout caches are reused. The first building in a program, the
// one the user waits for, finds neither, and memory not yet touched: it is measured
// in a fresh process each time (goal: three frames), as the list's benchmark run once,
// with transparent huge pages and without ("_Erstbau/THP_an", "_Erstbau/THP_aus").
#include "bench/fresh_process.h"
#include "bench/report_bench_support.h"
#include "bench/silent_dialogs.h"
#include "printlists/report/report.h"

#include <functional>
#include <string>

#include <sys/resource.h>

inline constexpr double kBildschirmrahmen = 1.0 / 60;

// Pages of memory this process touched for the first time so far.
inline double ErsteSeitenzugriffe() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return double(nutzung.ru_minflt + nutzung.ru_majflt);
}

inline void SeitenbauMessen(benchmark::State& state, const std::function<void(report::Report&)>& aEinrichten) {
    StilleDialoge boxen;
    DialogFacility::install(&boxen);
    report::Report bericht;
    aEinrichten(bericht);
    double summe = 0;
    double seitenfehler = 0;
    for (auto _ : state) {
        const double fehlerVorher = ErsteSeitenzugriffe();
        const auto start = std::chrono::steady_clock::now();
        bericht.prepare();
        summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seitenfehler += ErsteSeitenzugriffe() - fehlerVorher;
    }
    DialogFacility::install(nullptr);
    state.counters["Seiten"] = bericht.prepared().pageCount();
    state.counters["Bildschirmrahmen"] = summe / double(state.iterations()) / kBildschirmrahmen;
    // Memory first touched costs the kernel a fault and a zeroed page each (or a
    // zeroed 2 MiB block where huge pages are given).
    state.counters["Seitenfehler"] = seitenfehler / double(state.iterations());
    state.counters["RiesenseitenMiB"] = RiesenseitenMiB();
}

// Runs the benchmark aListe once in a fresh process of this program and takes the
// time of its one building.
inline void ErstbauImNeuenProzess(benchmark::State& state, const std::string& aListe, Riesenseiten aSeiten) {
    double summe = 0;
    double seiten = 0;
    double riesenseiten = 0;
    double seitenfehler = 0;
    for (auto _ : state) {
        const QJsonObject lauf =
            ImNeuenProzessEinmal(QStringLiteral("^%1$").arg(QString::fromStdString(aListe)), aSeiten);
        if (lauf.isEmpty()) {
            state.SkipWithError("the list's benchmark did not run once in a process of its own");
            return;
        }
        const double sekunden = lauf.value(QLatin1String("Bildschirmrahmen")).toDouble() * kBildschirmrahmen;
        state.SetIterationTime(sekunden);
        summe += sekunden;
        seiten = lauf.value(QLatin1String("Seiten")).toDouble();
        riesenseiten = lauf.value(QLatin1String("RiesenseitenMiB")).toDouble();
        seitenfehler = lauf.value(QLatin1String("Seitenfehler")).toDouble();
    }
    state.counters["Seiten"] = seiten;
    state.counters["Bildschirmrahmen"] = summe / double(state.iterations()) / kBildschirmrahmen;
    // Shows that the process had huge pages or none, as asked.
    state.counters["RiesenseitenMiB"] = riesenseiten;
    state.counters["Seitenfehler"] = seitenfehler;
}

inline benchmark::internal::Benchmark* ErstbauRegistrieren(const std::string& aListe, Riesenseiten aSeiten) {
    const std::string name = aListe + (aSeiten == Riesenseiten::Mit ? "_Erstbau/THP_an" : "_Erstbau/THP_aus");
    return benchmark::RegisterBenchmark(
               name.c_str(),
               [aListe, aSeiten](benchmark::State& state) { ErstbauImNeuenProzess(state, aListe, aSeiten); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(BenchDurchlaeufe(5));
}

// The first building of a list beside its benchmark, with huge pages and without:
// ERSTBAU(BM_Kursliste);
#define ERSTBAU(liste)                                                                                                 \
    [[maybe_unused]] benchmark::internal::Benchmark* const liste##_erstbau =                                           \
        ErstbauRegistrieren(#liste, Riesenseiten::Mit);                                                                \
    [[maybe_unused]] benchmark::internal::Benchmark* const liste##_erstbau_ohne =                                      \
        ErstbauRegistrieren(#liste, Riesenseiten::Ohne)
