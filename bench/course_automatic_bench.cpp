// The course automatic on a realistic year group: 500 students with 12 to 15 choices,
// 15 rails, about 300 courses of 1 to 6 hours. The core subjects and the choice groups
// stand in their rails as a school blocks them first; the automatic distributes the
// profile courses, the sciences and the electives. Each seed runs 20000 passes and
// reports passes per second and the hours and Fehlschüler of the best and the
// tenth-best stored distribution. Goal: at least 1000 passes per second on one core.
#include "bench/blocking_bench_support.h"
#include "tests/support/year_group_generator.h"

// The benchmarks link no test-support library; the generator is compiled in here.
#include "tests/support/year_group_generator.cpp"

#include <benchmark/benchmark.h>

#include <QSet>

namespace {

constexpr int Durchlaeufe = 20000;
constexpr int Schienen = 15;

// Hours of the subjects the automatic places; the others keep the generator's.
int Stunden(const QString& fach, int vorgabe) {
    if (fach == QLatin1String("NWT") || fach == QLatin1String("INF"))
        return 5;
    if (fach == QLatin1String("SPP"))
        return 6;
    if (fach == QLatin1String("ITA") || fach == QLatin1String("WI"))
        return 3;
    return vorgabe;
}

struct Jahrgang {
    YearGroup yg;
    int anzSchueler = 0;
    int kurse = 0;
    int offen = 0;
};

// Generates the year group and takes the courses of the profile, the sciences and the
// electives out of the rails.
std::unique_ptr<Jahrgang> JahrgangErzeugen() {
    YearGroupOptions o;
    o.seed = 2026;
    o.students = 500;
    o.rails = Schienen;
    o.courseSize = 23;
    auto j = std::make_unique<Jahrgang>();
    j->yg = generateYearGroup(o);
    j->anzSchueler = j->yg.studentCount;
    j->kurse = j->yg.courseCount;

    const QSet<QString> automatisch = {"NWT", "INF", "ITA", "SPP",  "BIO", "CH",  "PH",
                                       "PHI", "WI",  "GEO", "ASTR", "THE", "CHOR"};
    QSet<QString> offeneKurse;
    for (int f = 1; f <= j->yg.subjectCount; ++f) {
        tRecSeFach& fach = (*j->yg.subjects)[f];
        fach.fStunden = Stunden(fach.fKurzform.toString(), fach.fStunden);
        // The generator blocks the sports courses in one rail; their gym limit would
        // make every distribution a teacher shortage.
        fach.fMaxKursProSchiene = 0;
    }
    for (int k = 1; k <= j->yg.courseCount; ++k) {
        tRecSeKurs& kurs = (*j->yg.courses)[k];
        const QString fach = kurs.kFach.toString();
        kurs.kStunden = Stunden(fach, kurs.kStunden);
        if (automatisch.contains(fach))
            offeneKurse.insert(kurs.kKurzform.toString());
    }
    j->offen = int(offeneKurse.size());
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

void BM_Kursautomatik(benchmark::State& state) {
    static const std::unique_ptr<Jahrgang> jahrgang = JahrgangErzeugen();
    if (!BlockungMitJahrgangLaden(jahrgang->yg, jahrgang->anzSchueler, Schienen)) {
        state.SkipWithError("load failed");
        return;
    }
    KursautomatikMessen(state, Durchlaeufe, std::uint64_t(state.range(0)));
    const int anzahl = Blockung->AnzVerteilungen;
    state.counters["Kurse"] = jahrgang->kurse;
    state.counters["offen"] = jahrgang->offen;
    state.counters["zehntStunden"] = anzahl >= 10 ? VerteilungStunden[10] : -1;
    state.counters["zehntFehl"] = anzahl >= 10 ? VerteilungFehlschueler[10] : -1;
    BlockungSpeicherFreigeben();
}
BENCHMARK(BM_Kursautomatik)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
