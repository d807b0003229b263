// Speed of saving and opening a year group at full capacity (500 students, 600
// courses, 3000 examinations, every other table full as well) with a password at the
// real iteration count, against one key derivation. The goal: everything but the key
// derivation (tables to JSON, ZIP with Deflate, encryption, maker copy, the check after
// writing, atomic replacement; decryption, unpacking, reading the tables and rebuilding
// the arrays) costs less than half of the derivation. The archive steps alone are
// measured too, so the share of each side can be read off.
#include "bench/bench_world.h"
#include "bench/full_year_group.h"
#include "coursedata/year_group_file.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/files/paths.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kPasswort = QStringLiteral("Jahrgang2026!");

VollerJahrgang& jahrgang() {
    static auto* j = new VollerJahrgang;
    return *j;
}

void BM_Schluesselableitung(benchmark::State& state) {
    const QByteArray salt = ZufallsBytes(16);
    for (auto _ : state)
        benchmark::DoNotOptimize(Pbkdf2Sha256(kPasswort, salt, ContainerIterationen()));
}
BENCHMARK(BM_Schluesselableitung)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(5));

// The whole save: one key derivation plus everything else.
void BM_JahrgangSpeichern(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("Jahrgang10.jx7"));
    TClassDatenbank db(jahrgang().dat());
    db.MitNotizen = true;
    db.Notizen = QStringLiteral("Notizen zum Jahrgang");
    for (auto _ : state) {
        if (!db.ZipSicherungskopieSe(ziel, kPasswort, QByteArray(), true))
            state.SkipWithError("Speichern fehlgeschlagen");
    }
    state.counters["Bytes"] = double(QFileInfo(ziel).size());
}
BENCHMARK(BM_JahrgangSpeichern)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(5));

// The whole open: one key derivation plus everything else.
void BM_JahrgangOeffnen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Jahrgang10.jx7"));
    PfadSystem = dir.path(); // no default passwords are looked up elsewhere
    TClassDatenbank db(jahrgang().dat());
    db.MitNotizen = true;
    if (!db.ZipSicherungskopieSe(datei, kPasswort, QByteArray(), true)) {
        state.SkipWithError("Speichern fehlgeschlagen");
        return;
    }
    for (auto _ : state) {
        QString pw = kPasswort;
        bool abbruch = false;
        if (!db.ZipWiederherstellenSe(datei, pw, true, abbruch))
            state.SkipWithError("Öffnen fehlgeschlagen");
    }
}
BENCHMARK(BM_JahrgangOeffnen)->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(5));

// The archive side alone: tables to JSON and ZIP, and back with the arrays rebuilt.
void BM_ArchivErzeugen(benchmark::State& state) {
    TClassDatenbank db(jahrgang().dat());
    QByteArray archiv;
    for (auto _ : state) {
        if (!db.ZipSchreiben(archiv))
            state.SkipWithError("Archiv fehlgeschlagen");
    }
    state.counters["Bytes"] = double(archiv.size());
}
BENCHMARK(BM_ArchivErzeugen)->Unit(benchmark::kMillisecond);

void BM_ArchivLesen(benchmark::State& state) {
    TClassDatenbank db(jahrgang().dat());
    QByteArray archiv;
    if (!db.ZipSchreiben(archiv)) {
        state.SkipWithError("Archiv fehlgeschlagen");
        return;
    }
    for (auto _ : state) {
        if (!db.ZipLesen(archiv))
            state.SkipWithError("Lesen fehlgeschlagen");
    }
}
BENCHMARK(BM_ArchivLesen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
