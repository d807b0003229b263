// The cost of the question whether to save: the digest of what a save would write,
// taken at open, at each save and when the program closes, on a year group with every
// table at its capacity. The user waits for it at the close, so the goal is 100 ms,
// the first time in a fresh process as well as every time after.
//
// And the cost of making a command whole on the same year group: the copy of every
// table, record array and setting a change keeps when it starts, and putting it all
// back when the command is refused. A user must not feel it: the goal is well under
// 50 ms, the first time as well.
#include "bench/bench_world.h"
#include "bench/fresh_process.h"
#include "bench/open_full_year_group.h"
#include "courseapp/core/year_group_change_watch.h"
#include "coursedata/year_group_change.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Arg 0: the digest taken at the open (the first of a program); 1: the close of the
// unchanged year group, one digest against the one of the open.
void BM_Digest(benchmark::State& state) {
    OffenerVollerJahrgang();
    const bool schliessen = state.range(0) == 1;
    if (schliessen)
        JahrgangStandMerken();
    for (auto _ : state) {
        if (!schliessen)
            JahrgangStandMerken();
        else if (JahrgangUngespeichert())
            state.SkipWithError("an unchanged year group counts as changed");
    }
}
BENCHMARK(BM_Digest)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(10));

// Arg 0: a command that completes (the copy kept and dropped); 1: a command refused
// at its end (the copy taken and put back).
void BM_GanzeAenderung(benchmark::State& state) {
    VollerJahrgang& j = OffenerVollerJahrgang();
    const bool verweigert = state.range(0) == 1;
    tRecSeSchueler& letzter = (*j.schueler.Arr.Schueler)[MaxSchueler];
    const QString name = letzter.sNachname;
    for (auto _ : state) {
        TJahrgangAenderung aenderung;
        // The command's change: a student renamed.
        letzter.sNachname = QStringLiteral("Geändert");
        if (verweigert)
            aenderung.Zuruecksetzen();
        // Kept either way, so that its end puts nothing back a second time.
        aenderung.Behalten();
    }
    if (verweigert && letzter.sNachname != name)
        state.SkipWithError("a refused change was not put back");
    letzter.sNachname = name;
}
BENCHMARK(BM_GanzeAenderung)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(20));

void BM_DigestErstesMal(benchmark::State& state) {
    ErstesMalMessen(state, "BM_Digest");
}
BENCHMARK(BM_DigestErstesMal)->Apply(ErstesMalJeArgument);

void BM_GanzeAenderungErstesMal(benchmark::State& state) {
    ErstesMalMessen(state, "BM_GanzeAenderung");
}
BENCHMARK(BM_GanzeAenderungErstesMal)->Apply(ErstesMalJeArgument);

} // namespace

int main(int argc, char** argv) {
    const BenchWelt welt;
    QCoreApplication app(argc, argv);
    return BenchmarksAusfuehren(argc, argv);
}
