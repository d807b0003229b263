#pragma once

// The main() of the benchmarks that build real windows: offscreen unless a platform is
// set, with the suite's application environment.
#include "foundation/ui/application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

inline int FensterBenchmarkMain(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TavenoApplication::prepareEnvironment();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
