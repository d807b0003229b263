// Speed of the student timetables: loading a full plan of 4000 stored lines and
// showing one student's week and courses (goal: under 10 ms), and matching 4000 plan
// entries against 6000 lessons of the timetable module (goal: under 50 ms).
#include "bench/bench_world.h"
#include "courseapp/core/timetable_plan.h"
#include "courseapp/core/timetable_plan_readers.h"
#include "foundation/files/mem_ini.h"

#include <benchmark/benchmark.h>

namespace {

// Serves both as the number of courses created and as the modulus that spreads plan lines over
// them.
constexpr int Kurse = 600;

// 600 courses, one student with 15 of them, 4000 stored lines over all courses.
struct Plan {
    Plan() {
        for (int k = 1; k <= Kurse; ++k) {
            tRecSeKurs& kurs = (*plan.Kurse.Kurse)[k];
            kurs.kKurzform = QStringLiteral("K%1").arg(k);
            kurs.kStunden = 3;
            // Course leaders repeat every 97 courses: L0 to L96.
            kurs.kKursleiter = QStringLiteral("L%1").arg(k % 97);
        }
        plan.Kurse.AnzKurse = Kurse;
        // Runs only after all courses and their count are set, so it covers all 600.
        plan.KurseIndizieren();
        tRecSeSchueler& s = (*plan.Schueler.Schueler)[1];
        s.sNachname = QStringLiteral("Muster");
        for (int n = 1; n <= PlanSchuelerKurse; ++n)
            s.sKurs[n] = QStringLiteral("K%1").arg(n * 37);
        plan.Schueler.AnzSchueler = 1;
        // Every plan line is written under the key of its number n in the same section as this
        // date.
        ini.WriteString(PlanSektion(), QStringLiteral("Datum"), QStringLiteral("01.02.2026"));
        for (int n = 1; n <= MaxPlanEintraege; ++n) {
            tRecPlanEintrag e;
            // The course is 1 + n % 600, so n = 599 gives K600 and n = 600 wraps to K1. Every
            // course gets plan lines.
            e.Kurs = QStringLiteral("K%1").arg(1 + n % Kurse);
            e.Tag = 1 + n % PlanTage;
            e.Stunde = 1 + n % PlanStunden;
            e.Lehrer = QStringLiteral("L%1").arg(n % 97);
            e.Raum = QStringLiteral("R%1").arg(n % 50);
            ini.WriteString(PlanSektion(), QString::number(n), PlanZeileBilden(e));
        }
    }
    TSchuelerPlan plan;
    TMemIniFile ini;
};

void BM_PlanLadenUndSchuelerAnzeigen(benchmark::State& state) {
    Plan p;
    for (auto _ : state) {
        // The plan is reloaded from the ini on each iteration, so its parsing is part of the
        // timing.
        p.plan.PlanLaden(p.ini);
        // Built for student 1, the only student in the plan.
        const TPlanWoche w = PlanWocheBilden(p.plan, 1, TPlanAnzeige::Kurs, 37);
        const TPlanKursListe l = PlanKurseBilden(p.plan, 1);
        // Summing the two results keeps both computations from being dropped.
        benchmark::DoNotOptimize(w.Freistunden + l.StundenImPlan);
    }
    // After the loop, fewer loaded entries than were written marks the run as failed.
    if (p.plan.Eintraege.size() != std::size_t(MaxPlanEintraege))
        state.SkipWithError("plan not loaded whole");
}
BENCHMARK(BM_PlanLadenUndSchuelerAnzeigen)->Unit(benchmark::kMillisecond);

void BM_EintraegeGegenUnterrichtAbgleichen(benchmark::State& state) {
    std::vector<tRecUnterricht> stunden;
    // The number is 1 + u / 2, so u = 1 alone gives 1, while u = 2 and u = 3 both give 2.
    for (int u = 1; u <= MaxUnterricht; ++u) // every number twice: the first one wins
        stunden.push_back({1 + u / 2,
                           QStringLiteral("L%1").arg(u % 97),
                           QStringLiteral("F"),
                           {QStringLiteral("10a"), QStringLiteral("10b")},
                           QStringLiteral("K%1").arg(u % Kurse)});
    tV5RecPlanablage plan;
    // Entry numbers 1 + (e * 7) % (MaxUnterricht / 2) stay within the range the lessons cover. For
    // example, e = 1 gives 8.
    for (int e = 1; e <= MaxPlanEintraege; ++e)
        plan.paPlan.push_back(
            {1 + (e * 7) % (MaxUnterricht / 2), 1 + e % 5, 1 + e % 21, {QStringLiteral("R1"), {}}, false, false, 0});
    for (auto _ : state) {
        // The list is rebuilt on each iteration, so adding every lesson is timed along with the
        // matching.
        TUnterrichtListe liste;
        for (const tRecUnterricht& u : stunden)
            liste.Hinzufuegen(u);
        const std::vector<tRecPlanEintrag> eintraege = PlanEintraegeBilden(plan, liste);
        benchmark::DoNotOptimize(eintraege.size());
        // Checked on each iteration: any entry without a matching lesson shortens the result and
        // fails the run.
        if (eintraege.size() != std::size_t(MaxPlanEintraege))
            state.SkipWithError("an entry found no lesson");
    }
}
BENCHMARK(BM_EintraegeGegenUnterrichtAbgleichen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
