#pragma once

// What every benchmark program shares: a world of its own and the run of the
// benchmarks.
//
// HOME, the XDG folders and the temporary folder point into a temporary folder that
// goes with the program, so that no run writes into the user's home folder (key store,
// window positions, settings) or next to the sources.
//
// ctest runs every benchmark once ("TAVENO_BENCH_EINMAL" set, bench/run_once.cmake),
// only to show that it still runs: a benchmark that fixes its own time or number of
// runs passes it through BenchMindestzeit or BenchDurchlaeufe, which give way then.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

inline bool BenchEinmal() {
    static const bool einmal = qEnvironmentVariableIsSet("TAVENO_BENCH_EINMAL");
    return einmal;
}

// Seconds a benchmark runs at least; one run when every benchmark runs once.
inline double BenchMindestzeit(double aSekunden) {
    return BenchEinmal() ? 1e-6 : aSekunden;
}

inline benchmark::IterationCount BenchDurchlaeufe(benchmark::IterationCount aAnzahl) {
    return BenchEinmal() ? 1 : aAnzahl;
}

class BenchWelt {
public:
    BenchWelt() {
        if (!m_ordner.isValid()) {
            fprintf(stderr, "no temporary folder for the benchmarks\n");
            std::exit(1);
        }
        const QString home = m_ordner.filePath(QStringLiteral("home"));
        Setzen("HOME", home);
        Setzen("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
        Setzen("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
        Setzen("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
        Setzen("XDG_DOCUMENTS_DIR", home + QStringLiteral("/Dokumente"));
        const QString laufzeit = m_ordner.filePath(QStringLiteral("runtime"));
        Setzen("XDG_RUNTIME_DIR", laufzeit);
        QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Setzen("TMPDIR", m_ordner.filePath(QStringLiteral("tmp")));
    }
    BenchWelt(const BenchWelt&) = delete;
    BenchWelt& operator=(const BenchWelt&) = delete;

private:
    static void Setzen(const char* aName, const QString& aOrdner) {
        QDir().mkpath(aOrdner);
        qputenv(aName, QFile::encodeName(aOrdner));
    }

    QTemporaryDir m_ordner;
};

// A fault planted on request ("TAVENO_BENCH_GEPFLANZT" = "abbruch" or "fehler"), so
// that bench/run_once_planted.cmake can show the ctest run failing on it.
inline void BenchGepflanzterFehler(benchmark::State& state) {
    const QByteArray art = qgetenv("TAVENO_BENCH_GEPFLANZT");
    for (auto _ : state) {
        if (art == "abbruch")
            std::abort();
        state.SkipWithError("planted error");
    }
}

// Runs the benchmarks the command line chose; the world must exist already.
inline int BenchmarksAusfuehren(int& argc, char** argv) {
    if (qEnvironmentVariableIsSet("TAVENO_BENCH_GEPFLANZT"))
        benchmark::RegisterBenchmark("BM_Gepflanzt", BenchGepflanzterFehler);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The main() of the benchmarks that need no Qt application.
inline int EinfacheBenchmarkMain(int argc, char** argv) {
    const BenchWelt welt;
    return BenchmarksAusfuehren(argc, argv);
}
