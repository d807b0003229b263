// The blocking on a real year group: the introductory phase of 153 students, 86 courses
// of one hour and 12 rails of a Kurs42 export (tests/blocking/data/kurs42-blockung002),
// with the settings of the generated benchmarks. Measured: one pass of the course
// automatic (the layout, the recomputation and the distributability of every student),
// the passes per second of a seeded run, and the whole student automatic with
// "Verändern" on the known layout of the export and on the best distribution of a seeded
// course-automatic run. Each also per student, to compare with the generated 500.
// Goals: a pass below 1 µs per student; the student automatic below 0.1 s and no slower
// per student than on the generated 500.
#include "bench/bench_world.h"
#include "bench/blocking_bench_support.h"
#include "blocking/distributability.h"
#include "tests/support/kurs42_export.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

constexpr int Schienen = 12;
constexpr int Durchlaeufe = 20000;
constexpr int Kursdurchlaeufe = 3000;

// The export once; an unreadable copy skips every benchmark with its message.
const Kurs42Export& Export() {
    static const Kurs42Export daten = readKurs42Export(QStringLiteral(TAVENO_BENCH_DATA_DIR "/kurs42-blockung002"));
    return daten;
}

// The year group with its rails empty, or holding the known layout.
bool Laden(benchmark::State& state, bool mitBlockplan) {
    const Kurs42Export& daten = Export();
    if (!daten.ok()) {
        static const std::string meldung = daten.error.toStdString(); // kept: the state holds the pointer
        state.SkipWithError(meldung.c_str());
        return false;
    }
    static int anzSchueler = 0;
    static const YearGroup ohneSchienen = daten.withoutLayout();
    if (!BlockungMitJahrgangLaden(mitBlockplan ? daten.yearGroup : ohneSchienen, anzSchueler, Schienen)) {
        state.SkipWithError("load failed");
        return false;
    }
    return true;
}

// One pass as the automatic makes it, and the question of its evaluation for every
// student (not stopping at the Fehlschüler maximum).
void BM_EchterJahrgang_Durchlauf(benchmark::State& state) {
    if (!Laden(state, false))
        return;
    TKursautomatik automatik;
    KursautomatikEinstellen(automatik, Durchlaeufe, 1);
    automatik.Zufall().seed(1);
    automatik.SchienenKurszahlBerechnen();
    int vollstaendig = 0;
    int fehlschueler = 0;
    const auto anfang = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!automatik.Durchlauf())
            continue;
        ++vollstaendig;
        BlockungNeuBerechnen();
        fehlschueler = 0;
        for (int s = 1; s <= Blockung->AnzBlockSchueler; ++s)
            fehlschueler += SchuelerAufteilbar(false, s, 1, Schienen) ? 0 : 1;
        benchmark::DoNotOptimize(fehlschueler);
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    const double mal = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["us/Schueler"] = sekunden * 1e6 / (mal * Blockung->AnzBlockSchueler);
    state.counters["vollstaendig"] = vollstaendig / mal;
    state.counters["letzteFehl"] = fehlschueler;
    automatik.AusgangsverteilungLaden();
    BlockungSpeicherFreigeben();
}
BENCHMARK(BM_EchterJahrgang_Durchlauf)->Unit(benchmark::kMicrosecond);

// A whole seeded run: passes per second and the best stored distribution.
void BM_EchterJahrgang_Kursautomatik(benchmark::State& state) {
    if (!Laden(state, false))
        return;
    KursautomatikMessen(state, Durchlaeufe, std::uint64_t(state.range(0)));
    BlockungSpeicherFreigeben();
}
BENCHMARK(BM_EchterJahrgang_Kursautomatik)->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kSecond);

void BM_EchterJahrgang_Schuelerautomatik_Blockplan(benchmark::State& state) {
    if (Laden(state, true))
        SchuelerautomatikMessen(state);
}
BENCHMARK(BM_EchterJahrgang_Schuelerautomatik_Blockplan)->Iterations(1)->Unit(benchmark::kSecond);

void BM_EchterJahrgang_Schuelerautomatik_Kursautomatik(benchmark::State& state) {
    if (!Laden(state, false))
        return;
    if (!KurseVerteilen(Kursdurchlaeufe, 1)) {
        state.SkipWithError("no distribution to start from");
        BlockungSpeicherFreigeben();
        return;
    }
    SchuelerautomatikMessen(state);
}
BENCHMARK(BM_EchterJahrgang_Schuelerautomatik_Kursautomatik)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
