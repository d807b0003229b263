// The cost of the question whether to save: the digest of what a save would write,
// taken at open, at each save and when the program closes, on a year group with every
// table at its capacity. The user waits for it at the close, so the goal is 100 ms,
// the first time in a fresh process as well as every time after.
#include "bench/bench_world.h"
#include "bench/fresh_process.h"
#include "bench/full_year_group.h"
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/core/year_group_globals.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The full year group as the open one, with notes.
VollerJahrgang& OffenerVollerJahrgang() {
    static VollerJahrgang* j = [] {
        auto* neu = new VollerJahrgang;
        FaecherDatei = &neu->faecher;
        KlassenDatei = &neu->klassen;
        KurseDatei = &neu->kurse;
        LehrerDatei = &neu->lehrer;
        SchienenDatei = &neu->schienen;
        SchuelerDatei = &neu->schueler;
        PpFpaDatei = &neu->fpa;
        PpAufsichtenDatei = &neu->aufsichten;
        PruefungenDatei = &neu->pruefungen;
        JahrgangIni = &neu->jahrgangIni;
        AuswahlIni = &neu->auswahlIni;
        JahrgangNotizen = QStringLiteral("Notizen zum Jahrgang");
        return neu;
    }();
    return *j;
}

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

// The same, each once in a fresh program, as the user meets it.
void BM_DigestErstesMal(benchmark::State& state) {
    for (auto _ : state) {
        const QJsonObject lauf = ImNeuenProzessEinmal(QStringLiteral("^BM_Digest/%1/").arg(state.range(0)));
        if (lauf.isEmpty()) {
            state.SkipWithError("the digest did not run once in a process of its own");
            return;
        }
        // The entry gives the time in its own unit, milliseconds here.
        state.SetIterationTime(lauf.value(QLatin1String("real_time")).toDouble() / 1000);
    }
}
BENCHMARK(BM_DigestErstesMal)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchDurchlaeufe(3));

} // namespace

int main(int argc, char** argv) {
    const BenchWelt welt;
    QCoreApplication app(argc, argv);
    return BenchmarksAusfuehren(argc, argv);
}
