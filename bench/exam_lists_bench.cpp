// The examination student and teacher lists on a full plan (100 bars of 30 slots,
// 255 teachers): collecting and sorting the 3000 examinations of the student list by
// start should stay under 100 ms, collecting and sorting every deployment of the
// teacher list under 500 ms, so that no list keeps the user waiting before its preview.
#include "bench/bench_world.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "exams/planning_memory.h"
#include "foundation/files/mem_ini.h"
#include "printlists/exam_list_planning.h"
#include "printlists/exam_student_lists.h"
#include "printlists/exam_teacher_lists.h"
#include "tests/support/exam_plan_generator.h"

#include <benchmark/benchmark.h>

namespace {

// The year group of a generated full plan, loaded as the lists load it.
class ExamListsVollerPlan {
public:
    ExamListsVollerPlan() {
        JahrgangIni = &m_ini;
        TabellenDateienErzeugen();
        installExamPlan(generateExamPlan(fullExamPlanOptions(1)));
        PlanungSpeicherAnlegen();
        drucklisten::PruefungslistePlanLaden();
    }
    ~ExamListsVollerPlan() {
        PlanungSpeicherFreigeben();
        TabellenDateienFreigeben();
        JahrgangIni = nullptr;
    }

private:
    TMemIniFile m_ini;
};

void BM_SchuelerlisteNachBeginn(benchmark::State& state) {
    ExamListsVollerPlan plan;
    size_t zeilen = 0;
    for (auto _ : state) {
        std::vector<drucklisten::tRecPsEintrag> liste = drucklisten::PsListeAufbauen();
        drucklisten::PsListeSortieren(liste, 3);
        zeilen = liste.size();
        benchmark::DoNotOptimize(liste.data());
    }
    state.counters["rows"] = double(zeilen);
}
BENCHMARK(BM_SchuelerlisteNachBeginn)->Unit(benchmark::kMillisecond);

void BM_LehrerlisteSortieren(benchmark::State& state) {
    ExamListsVollerPlan plan;
    size_t zeilen = 0;
    for (auto _ : state) {
        std::vector<drucklisten::tRecPlEintrag> liste = drucklisten::PlListeAufbauen();
        drucklisten::PlListeSortieren(liste);
        zeilen = liste.size();
        benchmark::DoNotOptimize(liste.data());
    }
    state.counters["rows"] = double(zeilen);
}
BENCHMARK(BM_LehrerlisteSortieren)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
