// The examinees window on a full year group (500 examinees with five oral exams each,
// 100 full bars): its refill with "nur unverplante" off, which every change of the
// plan runs (2,500 rows built, looked up in the plan, sorted and written into the
// grid), should stay under 30 ms.
#include "bench/window_bench_main.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "exams/board_terms.h"
#include "exams/examinee_rows.h"
#include "exams/plan_loading.h"
#include "exams/planning_memory.h"
#include "exams/ui/examinees_window.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/se_grid.h"
#include "tests/support/exam_plan_generator.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {

// Every examinee with five oral exams; the added subjects are the plan's first five.
ExamPlan VollerJahrgang() {
    ExamPlan plan = generateExamPlan(fullExamPlanOptions(1));
    for (int s = 1; s <= plan.studentCount; ++s) {
        for (int k = 1; k <= 5; ++k) {
            if ((*plan.students)[s].sPrFach[k].isEmpty())
                (*plan.students)[s].sPrFach[k] = (*plan.subjects)[k].fKurzform;
        }
    }
    return plan;
}

// The year group's tables and the planning memory for one benchmark: the steps of the
// planning's entry without its subject-teacher warning, which the added subjects would
// raise.
struct VollePlanung {
    VollePlanung() {
        JahrgangIni = &ini;
        TabellenDateienErzeugen();
        installExamPlan(VollerJahrgang());
        PlanungSpeicherAnlegen();
        tPlanungSpeicher& p = *Planung;
        p.PpKlassenstufe = 10;
        p.AktLeiste = 1;
        p.AktPruefung = 1;
        KommissionBegriffeSetzen(13);
        PrueflingeEinlesen(p.PpPrueflinge, p.PpAnzPrueflinge);
        PpFaecherEinlesen(p.PpFaecher, p.PpAnzFaecher);
        KlassenDatei->InClassKopieren(p.PpKlassen);
        LehrerDatei->InClassKopieren(p.PpLehrerKopie);
        int anzLehrer = 0;
        PpLehrerEinlesen(p.PpLehrer, anzLehrer);
        PruefungsplanEinlesen();
    }
    ~VollePlanung() {
        PpSchuelerSortierung = 1;
        PlanungSpeicherFreigeben();
        TabellenDateienFreigeben();
        JahrgangIni = nullptr;
    }
    TMemIniFile ini;
};

// The rows alone: built with their look-up and sorted.
void BM_SchuelerZeilen(benchmark::State& state) {
    VollePlanung planung;
    TPpSchuelerFilter filter;
    filter.NurUnverplante = false;
    for (auto _ : state) {
        TPpSchuelerListe l = PpSchuelerZeilenBilden(filter);
        PpSchuelerZeilenSortieren(l.Zeilen, int(state.range(0)));
        benchmark::DoNotOptimize(l.Zeilen.data());
    }
}
BENCHMARK(BM_SchuelerZeilen)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_SchuelerfensterAktualisieren(benchmark::State& state) {
    VollePlanung planung;
    PpSchuelerSortierung = int(state.range(0));
    TFormPpFensterSchueler fenster;
    fenster.Initialisieren();
    fenster.CheckBoxStufe9->setChecked(true);
    fenster.CheckBoxUnverplant->setChecked(false);
    fenster.resize(354, 455);
    fenster.show();
    QApplication::processEvents();
    for (auto _ : state) {
        fenster.Aktualisieren(true);
        benchmark::DoNotOptimize(fenster.GridSchueler->RowCount());
    }
    state.counters["rows"] = double(fenster.Zeilen().size());
}
// Key 1 (by examinee) is the one the window starts with; 5 (by group) is the slowest.
BENCHMARK(BM_SchuelerfensterAktualisieren)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterBenchmarkMain(argc, argv);
}
