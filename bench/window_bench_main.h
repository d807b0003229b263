#pragma once

// The main() of the benchmarks that build real windows: offscreen unless a platform is
// set, with the suite's application environment.
#include "bench/bench_world.h"
#include "foundation/ui/application.h"

#include <QApplication>

inline int FensterBenchmarkMain(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TavenoApplication::prepareEnvironment();
    const BenchWelt welt;
    QApplication app(argc, argv);
    return BenchmarksAusfuehren(argc, argv);
}
