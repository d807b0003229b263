// What a record's save costs with its whole step (a failure puts its table and array
// back) against the write and the rebuild of the array alone, at full capacity (500
// students). Argument 0: the write and `TableIntoArray` alone; 1: the file object's
// `DatensatzSpeichern`.
// - 500 students' saves inside one change, as the oral and written examination windows
//   store every listed student: the whole step adds at most a quarter; the second
//   argument 1 holds glibc's threshold for fresh memory at its default (128 KiB), as a
//   long day of work in the program leaves it, so that every large block is fresh;
// - one student's save alone, repeated and the first time in a fresh process.
#include "bench/core_bench_main.h"
#include "bench/fresh_process.h"
#include "bench/open_full_year_group.h"
#include "coursedata/year_group_change.h"

#include <malloc.h>

#include <benchmark/benchmark.h>

namespace {

// Student aNr's remark set to one of two texts by the run, so that every save writes.
void SchuelerSpeichern(bool aGanz, int aNr, int aLauf) {
    tRecSeSchueler rec = (*SchuelerDatei->Arr.Schueler)[aNr];
    rec.sBemerkungen = QStringLiteral("Bemerkung %1").arg(aLauf % 2);
    if (aGanz) {
        SchuelerDatei->DatensatzSpeichern(rec);
    } else {
        SchuelerDatei->Data.DatensatzSpeichern(rec);
        SchuelerDatei->TableIntoArray();
    }
}

bool Gespeichert(int aNr, int aLauf) {
    return (*SchuelerDatei->Arr.Schueler)[aNr].sBemerkungen == QStringLiteral("Bemerkung %1").arg(aLauf % 2);
}

void BM_SchuelerSpeichernInEinerAenderung(benchmark::State& state) {
    OffenerVollerJahrgang();
    // Set once, it holds for the rest of the process: these run last.
    if (state.range(1) == 1)
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const bool ganz = state.range(0) == 1;
    const int anzahl = SchuelerDatei->Arr.AnzSchueler;
    int lauf = 0;
    for (auto _ : state) {
        ++lauf;
        const auto alle = [&] {
            for (int s = 1; s <= anzahl; ++s)
                SchuelerSpeichern(ganz, s, lauf);
        };
        if (ganz)
            JahrgangGanzAendern(alle);
        else
            alle();
    }
    state.counters["Schueler"] = anzahl;
    if (anzahl != MaxSchueler || !Gespeichert(1, lauf) || !Gespeichert(anzahl, lauf))
        state.SkipWithError("not every student was saved");
}
BENCHMARK(BM_SchuelerSpeichernInEinerAenderung)
    ->ArgsProduct({{0, 1}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(5));

void BM_SchuelerSpeichernAllein(benchmark::State& state) {
    OffenerVollerJahrgang();
    const bool ganz = state.range(0) == 1;
    const int anzahl = SchuelerDatei->Arr.AnzSchueler;
    int lauf = 0;
    for (auto _ : state) {
        ++lauf;
        SchuelerSpeichern(ganz, 1 + lauf % anzahl, lauf);
    }
    if (!Gespeichert(1 + lauf % anzahl, lauf))
        state.SkipWithError("the student was not saved");
}
BENCHMARK(BM_SchuelerSpeichernAllein)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(200));

void BM_SchuelerSpeichernAlleinErstesMal(benchmark::State& state) {
    ErstesMalMessen(state, "BM_SchuelerSpeichernAllein");
}
BENCHMARK(BM_SchuelerSpeichernAlleinErstesMal)->Apply(ErstesMalJeArgument);

// Last: its threshold stays.
BENCHMARK(BM_SchuelerSpeichernInEinerAenderung)
    ->ArgsProduct({{0, 1}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(5));

} // namespace

int main(int argc, char** argv) {
    return KernBenchmarkMain(argc, argv);
}
