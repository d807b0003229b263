// The plan grid window on a full plan (100 bars of 30 slots, 500 examinees, 300
// boards, 100 supervision records): its refresh, which every change of the plan runs
// (the warning count, the sort of the bars, 9,400 cells with their colours) and the
// painting of the window, should stay under 30 ms.
#include "bench/window_bench_main.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "exams/plan_checks.h"
#include "exams/planning_entry.h"
#include "exams/planning_memory.h"
#include "exams/ui/plan_grid_window.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/grid_rj.h"
#include "tests/support/exam_plan_generator.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void BM_PlanfensterAktualisieren(benchmark::State& state) {
    TMemIniFile ini;
    JahrgangIni = &ini;
    TabellenDateienErzeugen();
    installExamPlan(generateExamPlan(fullExamPlanOptions(1)));
    PlanungSpeicherAnlegen();
    PlanungEinlesen(10);
    {
        TFormPpFensterPlan fenster;
        fenster.Initialisieren();
        fenster.resize(1280, 900);
        fenster.show();
        QApplication::processEvents();
        QImage bild(fenster.size(), QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state) {
            fenster.Aktualisieren(true);
            fenster.render(&bild);
            benchmark::DoNotOptimize(bild.bits());
        }
        state.counters["bars"] = Planung->PpAnzLeisten;
        state.counters["examinees"] = Planung->PpAnzPrueflinge;
        state.counters["warnings"] = PlanPruefen(PlanModusZaehlen).Warnungen;
    }
    PlanungSpeicherFreigeben();
    TabellenDateienFreigeben();
    JahrgangIni = nullptr;
}
BENCHMARK(BM_PlanfensterAktualisieren)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterBenchmarkMain(argc, argv);
}
