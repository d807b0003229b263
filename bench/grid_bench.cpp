// Speed of the module grid: painting a full grid and appending rows one by one.
#include "bench/window_bench_main.h"
#include "foundation/ui/se_grid.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// A 501 x 20 grid with a text and all three colours in every cell, as the
// blocking's large grids are filled.
void Fuellen(TSeGrid& grid, int zeilen, int spalten) {
    // The column count, row count and fixed rows are all set before Initialisieren, in the same
    // order as in the appending benchmark below.
    grid.SetColCount(spalten);
    grid.SetRowCount(zeilen);
    // With one fixed row and one fixed column, the cells the loop fills in row 0 and column 0 are
    // the header cells, so headers are painted with text and colours too.
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.Initialisieren();
    grid.SetGitterHell(true);
    grid.SetZeileHervorheben(true);
    for (int r = 0; r < zeilen; ++r) {
        for (int c = 0; c < spalten; ++c) {
            grid.SetCells(c, r, QStringLiteral("K%1-%2").arg(r).arg(c));
            // The background varies by row and column, e.g. r = 40, c = 3 gives (280 % 256, 39,
            // 200) = (24, 39, 200).
            grid.SetFarbe(c, r, RGBFarbe((r * 7) % 256, (c * 13) % 256, 200));
            // The text colour alternates in a checkerboard: red where r + c is odd, navy where it
            // is even.
            grid.SetTFarbe(c, r, (r + c) % 2 ? clRed : clNavy);
            // Only every fifth row (r % 5 == 0) gets a green R colour; the rest get clNone.
            grid.SetRFarbe(c, r, (r % 5) ? clNone : clGreen);
        }
    }
}

void BM_SeGridEinBild(benchmark::State& state) {
    TSeGrid grid;
    Fuellen(grid, 501, 20);
    // Argument 0 paints left-aligned with no text spacing, and argument 1 paints right-aligned
    // with a spacing of 2, so both alignment paths are timed.
    grid.SetAlignment(state.range(0) ? taRightJustify : taLeftJustify);
    grid.SetTextAbstand(state.range(0) ? 2 : 0);
    grid.resize(1280, 900);
    grid.show();
    QApplication::processEvents();
    // The grid scrolls to row 240 of 501, so a window from the middle of the grid is painted
    // rather than the first rows.
    grid.SetTopRow(240);
    // The image has the viewport's size, so each render covers exactly the visible cells.
    QImage bild(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid.viewport()->render(&bild);
        benchmark::DoNotOptimize(bild.bits());
    }
    // The counter is (visible rows + 1) × 20 columns, e.g. 620 if 30 rows are visible.
    state.counters["Zellen"] = double(grid.VisibleRowCount() + 1) * 20;
}
BENCHMARK(BM_SeGridEinBild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SeGridZeilenAnhaengen(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        // A new grid is built in every iteration, so each run starts again from two rows.
        TSeGrid grid;
        grid.SetColCount(8);
        grid.SetRowCount(2);
        grid.Initialisieren();
        grid.resize(800, 600);
        for (int r = 1; r <= n; ++r) {
            // The row count grows by one before each write, so row r exists when its cell and
            // colour are set.
            grid.SetRowCount(r + 1);
            grid.SetCells(1, r, QStringLiteral("Schüler %1").arg(r));
            grid.SetFarbe(2, r, clYellow);
            // Each new row becomes the current row, so the move of the current row is timed with
            // every append.
            grid.SetRow(r);
        }
        benchmark::DoNotOptimize(grid.RowCount());
    }
    state.SetComplexityN(n);
}
// Complexity() fits the times for 750, 1500 and 3000 rows against n, showing how appending scales.
BENCHMARK(BM_SeGridZeilenAnhaengen)->Arg(750)->Arg(1500)->Arg(3000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterBenchmarkMain(argc, argv);
}
