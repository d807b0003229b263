#pragma once

// What the benchmarks of printed lists share: the page frame, that is the painting of
// one page of a prepared report into a 96-dpi image, and a main() with the Qt
// application that painting and PDF writing need.
#include "bench/bench_world.h"
#include "printlists/report/painter.h"
#include "printlists/report/prepared.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <benchmark/benchmark.h>

#include <chrono>

// Seconds of one page frame of page 1, painted into an image of aBild pixels
// (A4 landscape 1123 x 794, portrait 794 x 1123).
inline double SeiteMalenSekunden(const report::PreparedReport& aBericht, QSize aBild) {
    QImage bild(aBild, QImage::Format_RGB32);
    constexpr int n = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        bild.fill(Qt::white);
        QPainter p(&bild);
        report::SeiteMalen(p, aBericht, 1, 96);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

inline int BerichtBenchmarkMain(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const BenchWelt welt;
    QGuiApplication app(argc, argv);
    // By the time a list is printed, the program's windows have found their fonts.
    QFontDatabase::families();
    return BenchmarksAusfuehren(argc, argv);
}
