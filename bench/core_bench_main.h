#pragma once

// The main() of the benchmarks that need Qt's core event loop only (readers, tables).
#include "bench/bench_world.h"

#include <QCoreApplication>

inline int KernBenchmarkMain(int argc, char** argv) {
    const BenchWelt welt;
    QCoreApplication app(argc, argv);
    return BenchmarksAusfuehren(argc, argv);
}
