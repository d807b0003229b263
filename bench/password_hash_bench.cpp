// Cost of one sign-in check against a stored user password hash at the iteration
// count new hashes get. The goal: about 50 ms, slow enough to make guessing from a
// copy of "benutzer.json" expensive and fast enough not to be noticed at sign-in.
#include "bench/bench_world.h"
#include "foundation/users/password_hash.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PasswortPruefen(benchmark::State& state) {
    const QString passwort = QStringLiteral("Müller1");
    const QString hash = PasswortHashErzeugen(passwort);
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswortHashPruefen(hash, passwort));
    state.counters["Iterationen"] = double(PasswortHashIterationen());
}
BENCHMARK(BM_PasswortPruefen)->Unit(benchmark::kMillisecond)->MinTime(BenchMindestzeit(2.0));

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
