// The refresh that ends every change of the plan (PlanungsfensterAktualisieren: the
// teachers' deployments, then every child window of the planning window) on a full
// plan (100 bars of 30 slots, 500 examinees, 300 boards, 100 supervision records)
// should stay under 50 ms with all child windows open.
#include "bench/window_bench_main.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "exams/planning_entry.h"
#include "exams/planning_memory.h"
#include "exams/ui/planning_child.h"
#include "exams/ui/planning_window.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/exam_plan_generator.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_PlanungsfensterAktualisieren(benchmark::State& state) {
    TMemIniFile ini;
    JahrgangIni = &ini;
    TabellenDateienErzeugen();
    installExamPlan(generateExamPlan(fullExamPlanOptions(1)));
    PlanungSpeicherAnlegen();
    PlanungEinlesen(10);
    {
        TFormPruefungplanung fenster;
        FormPruefungplanung = &fenster;
        fenster.resize(1280, 900);
        fenster.show();
        QApplication::processEvents();
        int kinder = 0;
        for (TFormPpKind* k : fenster.Kinder)
            kinder += k != nullptr;
        for (auto _ : state)
            PlanungsfensterAktualisieren();
        state.counters["children"] = kinder;
        state.counters["boards"] = Planung->PpAnzFpa;
        state.counters["supervisions"] = Planung->PpAnzAufsichten;
        FormPruefungplanung = nullptr;
    }
    PlanungSpeicherFreigeben();
    TabellenDateienFreigeben();
    JahrgangIni = nullptr;
}
BENCHMARK(BM_PlanungsfensterAktualisieren)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterBenchmarkMain(argc, argv);
}
