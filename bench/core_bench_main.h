#pragma once

// The main() of the benchmarks that need Qt's core event loop only (readers, tables).
#include <QCoreApplication>

#include <benchmark/benchmark.h>

inline int KernBenchmarkMain(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
