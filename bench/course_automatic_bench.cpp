// The course automatic on a realistic year group: 500 students with 12 to 15 choices,
// 15 rails, about 300 courses of 1 to 6 hours. The core subjects and the choice groups
// stand in their rails as a school blocks them first; the automatic distributes the
// profile courses, the sciences and the electives. Each seed runs 20000 passes and
// reports passes per second and the hours and Fehlschüler of the best and the
// tenth-best stored distribution. Goal: at least 10000 passes per second on one core.
// A faster engine must give the same results for the same seed: the figures and a
// fingerprint of the stored distributions are checked against those of the engine
// before it was sped up.
#include "bench/bench_world.h"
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

// FNV-1a over the rails and the students' courses of the stored distributions.
std::uint32_t VerteilungenFingerabdruck() {
    std::uint32_t h = 2166136261u;
    auto mischen = [&h](int wert) {
        h ^= std::uint32_t(wert);
        h *= 16777619u;
    };
    for (int v = 1; v <= Blockung->AnzVerteilungen; ++v) {
        const tVerteilung& verteilung = Blockung->Verteilungsspeicher[v];
        for (int s = 1; s <= MaxBlockSchienen; ++s) {
            const tVertSchiene& schiene = verteilung.Schienen[s];
            mischen(schiene.vsKursanzahl);
            for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
                mischen(schiene.vsKurs[j]);
                mischen(schiene.vsStunden[j]);
            }
        }
        for (int i = 1; i <= Blockung->AnzBlockSchueler; ++i) {
            for (int l = 1; l <= MaxFachwahlen; ++l)
                mischen(verteilung.Schueler[i].vwKurs[l]);
        }
    }
    return h;
}

struct Erwartet {
    int bestStunden, bestFehl, zehntStunden, zehntFehl;
    std::uint32_t fingerabdruck;
};

// Seeds 1..5 as the engine gave them before it was sped up.
constexpr Erwartet Ergebnisse[5] = {
    {54, 0, 55, 0, 3045470031u}, {54, 0, 56, 0, 1365072833u}, {54, 0, 55, 0, 2620315485u},
    {55, 0, 55, 0, 864498745u},  {54, 0, 56, 0, 1797875613u},
};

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
    const std::uint32_t fingerabdruck = VerteilungenFingerabdruck();
    state.SetLabel(QStringLiteral("Fingerabdruck %1").arg(fingerabdruck).toStdString());
    const std::int64_t startwert = state.range(0);
    if (anzahl >= 10 && startwert >= 1 && startwert <= 5) {
        const Erwartet& e = Ergebnisse[startwert - 1];
        if (VerteilungStunden[1] != e.bestStunden || VerteilungFehlschueler[1] != e.bestFehl ||
            VerteilungStunden[10] != e.zehntStunden || VerteilungFehlschueler[10] != e.zehntFehl ||
            fingerabdruck != e.fingerabdruck)
            state.SkipWithError(
                QStringLiteral("results differ from the engine before it was sped up (Fingerabdruck %1)")
                    .arg(fingerabdruck)
                    .toStdString()
                    .c_str());
    } else {
        state.SkipWithError("fewer than ten stored distributions");
    }
    BlockungSpeicherFreigeben();
}
BENCHMARK(BM_Kursautomatik)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
