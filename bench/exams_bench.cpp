// The planning memory on a full plan (100 bars of 30 slots, 500 examinees, 255
// teachers, 300 boards, 100 supervision records): the teachers' deployments, which
// every refresh of the planning windows rebuilds, should stay under 2 ms; loading the
// plan from the tables and storing it back under 50 ms together; the counting run of
// the plan checks, also part of every refresh, under 10 ms.
#include "bench/bench_world.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "exams/board_terms.h"
#include "exams/exam_settings.h"
#include "exams/plan_checks.h"
#include "exams/plan_loading.h"
#include "exams/teacher_deployments.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/exam_plan_generator.h"

#include <benchmark/benchmark.h>

namespace {

// The year group of a generated full plan, with the planning memory allocated and
// the copies the planning window takes.
class VollerPlan {
public:
    VollerPlan() {
        JahrgangIni = &m_ini;
        TabellenDateienErzeugen();
        installExamPlan(generateExamPlan(fullExamPlanOptions(1)));
        PlanungSpeicherAnlegen();
        KommissionBegriffeSetzen(13);
        LehrerDatei->InClassKopieren(Planung->PpLehrerKopie);
        KlassenDatei->InClassKopieren(Planung->PpKlassen);
        int anz = 0;
        PpLehrerEinlesen(Planung->PpLehrer, anz);
        PpFaecherEinlesen(Planung->PpFaecher, Planung->PpAnzFaecher);
        Laden();
    }
    ~VollerPlan() {
        PlanungSpeicherFreigeben();
        TabellenDateienFreigeben();
        JahrgangIni = nullptr;
    }
    static void Laden() {
        PrueflingeEinlesen(Planung->PpPrueflinge, Planung->PpAnzPrueflinge);
        PruefungsplanEinlesen();
    }

private:
    TMemIniFile m_ini;
};

void BM_LehrerEinsaetzeBerechnen(benchmark::State& state) {
    VollerPlan plan;
    for (auto _ : state)
        LehrerEinsaetzeBerechnen();
    int einsaetze = 0;
    for (int l = 1; l <= Planung->PpLehrerKopie.AnzLehrer; ++l)
        einsaetze += Planung->PpLehrer[l].lAnzEinsatz;
    state.counters["deployments"] = einsaetze;
}
BENCHMARK(BM_LehrerEinsaetzeBerechnen)->Unit(benchmark::kMillisecond);

void BM_PlanLadenUndSpeichern(benchmark::State& state) {
    VollerPlan plan;
    for (auto _ : state) {
        VollerPlan::Laden();
        PruefungsplanSpeichern();
    }
    state.counters["bars"] = Planung->PpAnzLeisten;
}
BENCHMARK(BM_PlanLadenUndSpeichern)->Unit(benchmark::kMillisecond);

} // namespace

// With the supervisions checked, so that every check runs.
void BM_PlanWarnungenZaehlen(benchmark::State& state) {
    VollerPlan plan;
    PpEinstellungen.einPrAufsichten = 1;
    PpEinstellungen.einPrAbstand = 1;
    int fehler = 0;
    int warnungen = 0;
    for (auto _ : state)
        PlanWarnungenZaehlen(fehler, warnungen);
    state.counters["warnings"] = warnungen;
}
BENCHMARK(BM_PlanWarnungenZaehlen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
