#pragma once

// What the user waits for the first time is seen only in a process that has not done
// it before: the heap still to grow, no cache filled. These run one benchmark of this
// program once in a fresh process and take its figures.
#include "bench/bench_world.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <string>

#include <benchmark/benchmark.h>

#include <sys/prctl.h>

// Whether the fresh process may have transparent huge pages. Systems differ ("always",
// "madvise", "never"), so a first build is measured both ways on every one: with them,
// the heap asks for them too, as "always" would give them; without, the process is
// kept from them entirely, as "never" would. Or as the system has it.
enum class Riesenseiten { WieSystem, Mit, Ohne };

// The JSON entry of the one benchmark whose name matches aFilter (a regular
// expression) after a single run in a new process; empty when it did not run so.
inline QJsonObject ImNeuenProzessEinmal(const QString& aFilter, Riesenseiten aSeiten = Riesenseiten::WieSystem) {
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("TAVENO_BENCH_EINMAL"), QStringLiteral("1"));
    if (aSeiten == Riesenseiten::Mit)
        umgebung.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.hugetlb=1"));
    else if (aSeiten == Riesenseiten::Ohne)
        // Kept over exec; only async-signal-safe calls belong between fork and exec.
        prozess.setChildProcessModifier([] { prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0); });
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--benchmark_filter=") + aFilter, QStringLiteral("--benchmark_min_time=0.000001"),
                   QStringLiteral("--benchmark_format=json")});
    prozess.waitForFinished(-1);
    const QJsonArray laeufe =
        QJsonDocument::fromJson(prozess.readAllStandardOutput()).object().value(QLatin1String("benchmarks")).toArray();
    const QJsonObject lauf = laeufe.first().toObject();
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0 || laeufe.size() != 1 ||
        lauf.value(QLatin1String("iterations")).toInt() != 1 || lauf.contains(QLatin1String("error_message")))
        return {};
    return lauf;
}

// The benchmark aName with the state's argument, once in a fresh program, as the user
// meets it; for a benchmark of manual time.
inline void ErstesMalMessen(benchmark::State& state, const char* aName) {
    for (auto _ : state) {
        const QJsonObject lauf =
            ImNeuenProzessEinmal(QStringLiteral("^%1/%2/").arg(QLatin1String(aName)).arg(state.range(0)));
        if (lauf.isEmpty()) {
            state.SkipWithError("the benchmark did not run once in a process of its own");
            return;
        }
        // The entry gives the time in its own unit, milliseconds here.
        state.SetIterationTime(lauf.value(QLatin1String("real_time")).toDouble() / 1000);
    }
}

// A benchmark of ErstesMalMessen for the arguments 0 and 1: BENCHMARK(…)->Apply(ErstesMalJeArgument).
inline void ErstesMalJeArgument(benchmark::internal::Benchmark* aBenchmark) {
    aBenchmark->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchDurchlaeufe(3));
}

// The resident memory of this process ("VmRSS") or its peak since the last reset
// ("VmHWM"), in MiB.
inline double SpeicherMiB(const char* aFeld) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray kennung = QByteArray(aFeld) + ':';
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith(kennung))
            return zeile.mid(kennung.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// Starts a new peak of resident memory at the present size.
inline void SpeicherSpitzeZuruecksetzen() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The memory of this process held in transparent huge pages, in MiB.
inline double RiesenseitenMiB() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : rollup.readAll().split('\n')) {
        if (zeile.startsWith("AnonHugePages:"))
            return zeile.mid(14).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}
