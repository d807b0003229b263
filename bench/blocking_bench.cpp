// The distributability test of one student, which the course automatic runs for every
// student in every pass: each single call should stay under 20 microseconds, also for
// 13 and 15 open subjects over 20 rails, for a student who fails only at the last
// subject (where a plain depth-first search would never finish), and for courses that
// stand in two rails. The last benchmark counts the non-distributable students of a
// generated year group of 500 students, as one pass of the automatic does.
#include "bench/bench_world.h"
#include "blocking/distributability.h"
#include "blocking/engine_loading.h"
#include "foundation/core/random_generator.h"
#include "tests/support/year_group_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace {

// A year group of one student who chose every subject, and rails given as lists of
// (course, subject) pairs; a course listed in two rails stands in both.
class EinSchueler {
public:
    explicit EinSchueler(int faecher) {
        for (int f = 1; f <= faecher; ++f) {
            tRecSeFach& fach = m_faecher[f];
            fach.fKurzform = QStringLiteral("F%1").arg(f);
            fach.fStunden = 2;
        }
        m_anzFaecher = faecher;
        tRecSeSchueler& s = m_schueler[1];
        s.sId = QStringLiteral("00000000000000000001");
        s.sNachname = QStringLiteral("Muster");
        for (int f = 1; f <= faecher; ++f)
            s.sFach[f] = QStringLiteral("F%1").arg(f);
    }

    // Course k of subject f in rail s (and in rail t, when t > 0).
    void kurs(int f, int s, int t = 0) {
        tRecSeKurs& k = m_kurse[++m_anzKurse];
        k.kKurzform = QStringLiteral("K%1").arg(m_anzKurse);
        k.kFach = QStringLiteral("F%1").arg(f);
        k.kStunden = t > 0 ? 4 : 2;
        platz(s, k.kKurzform);
        if (t > 0)
            platz(t, k.kKurzform);
    }

    bool laden() {
        BlockungSpeicherAnlegen();
        tBlockungJahrgang j;
        j.Faecher = &m_faecher;
        j.AnzFaecher = m_anzFaecher;
        j.Kurse = &m_kurse;
        j.AnzKurse = m_anzKurse;
        j.Schueler = &m_schueler;
        j.AnzSchueler = &m_anzSchueler;
        j.Schienen = &m_schienen;
        if (!BlockungDatenEinlesen(j))
            return false;
        tBlockungEinstellungen e;
        e.BlockungAnzeigeSchienen = 20;
        BlockungEinstellungenUebernehmen(e);
        BlockungNeuBerechnen();
        return true;
    }

private:
    void platz(int s, const StrKurzKu& kurs) {
        int& n = m_belegt[s];
        ++n;
        m_schienen[s].siKurs[n] = kurs;
        m_schienen[s].siStunden[n] = 2;
    }

    tArrSeFach m_faecher;
    int m_anzFaecher = 0;
    tArrSeKurs m_kurse;
    int m_anzKurse = 0;
    tArrSeSchueler m_schueler;
    int m_anzSchueler = 1;
    tArrSeSchiene m_schienen;
    int m_belegt[21] = {};
};

void Messen(benchmark::State& state, bool erwartet) {
    bool ergebnis = false;
    for (auto _ : state) {
        ergebnis = SchuelerAufteilbar(true, 1, 1, 20);
        benchmark::DoNotOptimize(ergebnis);
    }
    if (ergebnis != erwartet)
        state.SkipWithError("unexpected answer");
    BlockungSpeicherFreigeben();
}

// Every subject in 13 or 15 of the 20 rails: the search finds a way at once.
void BM_Dicht(benchmark::State& state) {
    const int n = int(state.range(0));
    auto jahrgang = std::make_unique<EinSchueler>(n);
    for (int f = 1; f <= n; ++f) {
        for (int s = 1; s <= 20; ++s) {
            if ((s + f) % 20 < n)
                jahrgang->kurs(f, s);
        }
    }
    if (!jahrgang->laden())
        state.SkipWithError("load failed");
    Messen(state, true);
}
BENCHMARK(BM_Dicht)->Arg(13)->Arg(15);

// All but the last three subjects anywhere; the last three only in rails 1 and 2. A
// plain depth-first search tries every placement of the first n-3 subjects before it
// meets the last ones.
void BM_HallVerletzung(benchmark::State& state) {
    const int n = int(state.range(0));
    auto jahrgang = std::make_unique<EinSchueler>(n);
    for (int f = 1; f <= n; ++f) {
        for (int s = 1; s <= 20; ++s) {
            if (f <= n - 3 || s <= 2)
                jahrgang->kurs(f, s);
        }
    }
    if (!jahrgang->laden())
        state.SkipWithError("load failed");
    Messen(state, false);
}
BENCHMARK(BM_HallVerletzung)->Arg(13)->Arg(15);

// Subjects whose courses stand in two rails each, mixed with single-rail courses, so
// many that the student needs all 20 rails: among many seeded layouts, the one on
// which the search takes longest.
std::unique_ptr<EinSchueler> PartnerLayout(int n, std::uint64_t seed, int paarFaecher) {
    RandomGenerator rng(seed);
    auto jahrgang = std::make_unique<EinSchueler>(n);
    int belegt[21] = {};
    auto freieSchiene = [&](int ausser) {
        for (int versuch = 0; versuch < 100; ++versuch) {
            const int s = rng.between(1, 20);
            if (s != ausser && belegt[s] < 20)
                return s;
        }
        return 0;
    };
    for (int f = 1; f <= n; ++f) {
        const int kurse = rng.between(3, 6);
        for (int c = 0; c < kurse; ++c) {
            const int s = freieSchiene(0);
            if (s == 0)
                continue;
            ++belegt[s];
            if (f <= paarFaecher) {
                const int t = freieSchiene(s);
                if (t == 0)
                    continue;
                ++belegt[t];
                jahrgang->kurs(f, s, t);
            } else {
                jahrgang->kurs(f, s);
            }
        }
    }
    return jahrgang;
}

void BM_PartnerLastig(benchmark::State& state) {
    const int n = int(state.range(0));
    const int paarFaecher = 20 - n;
    std::uint64_t langsamster = 1;
    double langsamsteZeit = -1;
    bool langsamsteAntwort = false;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        if (!PartnerLayout(n, seed, paarFaecher)->laden())
            continue;
        // The best of three rounds, so that an interruption does not pick a layout.
        bool antwort = false;
        double zeit = 1e9;
        for (int runde = 0; runde < 3; ++runde) {
            const auto start = std::chrono::steady_clock::now();
            for (int w = 0; w < 5; ++w)
                antwort = SchuelerAufteilbar(true, 1, 1, 20);
            zeit = std::min(zeit, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["aufteilbareLayouts"] += antwort ? 1 : 0;
        if (zeit > langsamsteZeit) {
            langsamsteZeit = zeit;
            langsamster = seed;
            langsamsteAntwort = antwort;
        }
        BlockungSpeicherFreigeben();
    }
    if (!PartnerLayout(n, langsamster, paarFaecher)->laden())
        state.SkipWithError("load failed");
    state.counters["seed"] = double(langsamster);
    state.counters["aufteilbar"] = langsamsteAntwort ? 1 : 0;
    Messen(state, langsamsteAntwort);
}
BENCHMARK(BM_PartnerLastig)->Arg(13)->Arg(15);

// One pass's question for a generated year group of 500 students: how many students
// cannot be distributed (15 rails, profile courses in two rails each).
void BM_JahrgangFehlschueler(benchmark::State& state) {
    YearGroupOptions o;
    o.seed = 2026;
    o.students = 500;
    o.rails = 15;
    const YearGroup yg = generateYearGroup(o);
    BlockungSpeicherAnlegen();
    tBlockungJahrgang j;
    j.Faecher = yg.subjects.get();
    j.AnzFaecher = yg.subjectCount;
    j.Kurse = yg.courses.get();
    j.AnzKurse = yg.courseCount;
    int anzahl = yg.studentCount;
    j.Schueler = yg.students.get();
    j.AnzSchueler = &anzahl;
    j.Schienen = yg.rails.get();
    if (!BlockungDatenEinlesen(j))
        state.SkipWithError("load failed");
    tBlockungEinstellungen e;
    e.BlockungAnzeigeSchienen = o.rails;
    BlockungEinstellungenUebernehmen(e);
    BlockungNeuBerechnen();

    int fehlschueler = 0;
    for (auto _ : state) {
        fehlschueler = 0;
        for (int i = 1; i <= Blockung->AnzBlockSchueler; ++i)
            fehlschueler += SchuelerAufteilbar(false, i, 1, o.rails) ? 0 : 1;
        benchmark::DoNotOptimize(fehlschueler);
    }
    state.counters["fehlschueler"] = fehlschueler;
    state.counters["schueler"] = Blockung->AnzBlockSchueler;
    state.SetItemsProcessed(state.iterations() * Blockung->AnzBlockSchueler);
    BlockungSpeicherFreigeben();
}
BENCHMARK(BM_JahrgangFehlschueler)->Unit(benchmark::kMicrosecond);

// The recomputation that precedes every evaluation of a pass.
void BM_NeuBerechnen(benchmark::State& state) {
    YearGroupOptions o;
    o.seed = 2026;
    o.students = 500;
    const YearGroup yg = generateYearGroup(o);
    BlockungSpeicherAnlegen();
    tBlockungJahrgang j;
    j.Faecher = yg.subjects.get();
    j.AnzFaecher = yg.subjectCount;
    j.Kurse = yg.courses.get();
    j.AnzKurse = yg.courseCount;
    int anzahl = yg.studentCount;
    j.Schueler = yg.students.get();
    j.AnzSchueler = &anzahl;
    j.Schienen = yg.rails.get();
    if (!BlockungDatenEinlesen(j))
        state.SkipWithError("load failed");
    tBlockungEinstellungen e;
    e.BlockungAnzeigeSchienen = o.rails;
    BlockungEinstellungenUebernehmen(e);
    for (auto _ : state)
        BlockungNeuBerechnen();
    BlockungSpeicherFreigeben();
}
BENCHMARK(BM_NeuBerechnen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return EinfacheBenchmarkMain(argc, argv);
}
