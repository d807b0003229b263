// The whole student automatic with "Verändern" on a full year group: 500 students with
// 12 to 15 choices over 15 rails. The core subjects and the choice groups stand in their
// rails as a school blocks them first; the course automatic places the profile courses,
// the sciences and the electives (a fixed seed and number of passes), and its best
// distribution is taken over. Then the student automatic runs its forced, filling and
// improving phases. Reported: the time of the run and the students left with a choice
// without a course. Goal: a few seconds.
#include "bench/bench_world.h"
#include "bench/blocking_bench_support.h"
#include "bench/silent_dialogs.h"
#include "tests/support/year_group_generator.h"

// The benchmarks link no test-support library; the generator is compiled in here.
#include "tests/support/year_group_generator.cpp"

#include <benchmark/benchmark.h>

#include <QSet>

namespace {

constexpr int Schienen = 15;
constexpr int Kursdurchlaeufe = 3000;

struct Jahrgang {
    YearGroup yg;
    int anzSchueler = 0;
};

// The generated year group with the courses of the profile, the sciences and the
// electives taken out of the rails, for the course automatic to place.
std::unique_ptr<Jahrgang> JahrgangErzeugen() {
    YearGroupOptions o;
    o.seed = 2026;
    o.students = 500;
    o.rails = Schienen;
    o.courseSize = 25;
    auto j = std::make_unique<Jahrgang>();
    j->yg = generateYearGroup(o);
    j->anzSchueler = j->yg.studentCount;

    const QSet<QString> automatisch = {"NWT", "INF", "ITA", "SPP",  "BIO", "CH",  "PH",
                                       "PHI", "WI",  "GEO", "ASTR", "THE", "CHOR"};
    for (int f = 1; f <= j->yg.subjectCount; ++f)
        (*j->yg.subjects)[f].fMaxKursProSchiene = 0;
    QSet<QString> offeneKurse;
    for (int k = 1; k <= j->yg.courseCount; ++k) {
        const tRecSeKurs& kurs = (*j->yg.courses)[k];
        if (automatisch.contains(kurs.kFach.toString()))
            offeneKurse.insert(kurs.kKurzform.toString());
    }
    for (int r = 1; r <= MaxSchienen; ++r) {
        tRecSeSchiene& schiene = (*j->yg.rails)[r];
        tRecSeSchiene neu;
        int l = 0;
        for (int s = 1; s <= 20 && !schiene.siKurs[s].isEmpty(); ++s) {
            if (offeneKurse.contains(schiene.siKurs[s].toString()))
                continue;
            ++l;
            neu.siKurs[l] = schiene.siKurs[s];
            neu.siStunden[l] = schiene.siStunden[s];
        }
        schiene = neu;
    }
    return j;
}

void BM_Schuelerautomatik(benchmark::State& state) {
    static const std::unique_ptr<Jahrgang> jahrgang = JahrgangErzeugen();
    StilleDialoge dialoge;
    DialogFacility::install(&dialoge);
    if (!BlockungMitJahrgangLaden(jahrgang->yg, jahrgang->anzSchueler, Schienen) ||
        !KurseVerteilen(Kursdurchlaeufe, 1)) {
        state.SkipWithError("no distribution to start from");
        DialogFacility::install(nullptr);
        return;
    }
    SchuelerautomatikMessen(state);
    DialogFacility::install(nullptr);
}
BENCHMARK(BM_Schuelerautomatik)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
