// Speed of the encrypted container: writing and reading at 64 KiB, 1 MiB and 16 MiB,
// against the key derivation that each open and save pays once. The goal: at 1 MiB,
// everything but the key derivation (encryption, maker copy, the check after writing,
// atomic replacement, reading) costs less than the derivation itself.
#include "bench/bench_world.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/crypto/maker_key.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QByteArray& schluessel() {
    static const QByteArray k = ZufallsBytes(32);
    return k;
}

void groessen(benchmark::internal::Benchmark* b) {
    b->Arg(64 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);
}

// The key derivation of a password at the real iteration count.
void BM_Schluesselableitung(benchmark::State& state) {
    const QByteArray salt = ZufallsBytes(16);
    for (auto _ : state)
        benchmark::DoNotOptimize(Pbkdf2Sha256(QStringLiteral("Jahrgang2026!"), salt, ContainerIterationen()));
}
BENCHMARK(BM_Schluesselableitung)->Unit(benchmark::kMillisecond);

// Everything of a save but the derivation: a raw key, with the maker copy.
void BM_ContainerSchreiben(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("Jahrgang.jx7"));
    const QByteArray klartext = ZufallsBytes(int(state.range(0)));
    for (auto _ : state) {
        if (!DateiMitSchluesselVerschluesseln(klartext, ziel, schluessel(), HerstellerSchluesselVorhanden()))
            state.SkipWithError("Schreiben fehlgeschlagen");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContainerSchreiben)->Apply(groessen);

// Everything of an open but the derivation.
void BM_ContainerLesen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString quelle = dir.filePath(QStringLiteral("Jahrgang.jx7"));
    if (!DateiMitSchluesselVerschluesseln(ZufallsBytes(int(state.range(0))), quelle, schluessel(),
                                          HerstellerSchluesselVorhanden())) {
        state.SkipWithError("Schreiben fehlgeschlagen");
        return;
    }
    QByteArray klartext;
    for (auto _ : state) {
        if (!DateiMitSchluesselEntschluesseln(quelle, klartext, schluessel()))
            state.SkipWithError("Lesen fehlgeschlagen");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContainerLesen)->Apply(groessen);

// A whole save by password, derivation included, for comparison.
void BM_ContainerSchreibenMitPasswort(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("Jahrgang.jx7"));
    const QByteArray klartext = ZufallsBytes(int(state.range(0)));
    for (auto _ : state) {
        if (!DateiVerschluesseln(klartext, ziel, QStringLiteral("Jahrgang2026!"), HerstellerSchluesselVorhanden()))
            state.SkipWithError("Schreiben fehlgeschlagen");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContainerSchreibenMitPasswort)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
