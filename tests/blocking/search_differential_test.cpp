// The fast search against the plain depth-first search of the rules, on random
// matrices and on generated year groups.
#include "tests/blocking/engine_fixture.h"
#include "tests/blocking/literal_search.h"
#include "tests/support/year_group_generator.h"

#include "foundation/core/random_generator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Step budget for the literal search. Cases where it gives up are skipped, not compared.
constexpr long kBudget = 3'000'000;

// One search task: n subject positions and m rails. M[p][q] is the course entry of rail p for
// position q (0 means no course), and P[p][q] is the partner rail that entry would also occupy (0
// means none).
struct Fall {
    int n = 0;
    int m = 0;
    tAufteilungsMatrix M;
    tAufteilungsMatrix P;
};

// A random task: density and partner share vary from case to case, so that easy,
// tight, hopeless and partner-heavy matrices all occur.
Fall zufallsFall(RandomGenerator& rng) {
    Fall f;
    f.n = rng.between(1, 11);
    // m ranges over n-2..n+5, clamped into 1..MaxBlockSchienen. For example, n = 3 drawn with -2
    // gives m = 1: fewer rails than positions, which every search must answer with no.
    f.m = std::clamp(f.n + rng.between(-2, 5), 1, MaxBlockSchienen);
    const int dichte = rng.between(10, 60);
    const int art = rng.below(4); // 0: no partners, 3: partner-heavy
    // One task in four has no partners. Partner-heavy tasks use 60-95 percent; the rest use 5-60
    // percent.
    const int partnerAnteil = art == 0 ? 0 : art == 3 ? rng.between(60, 95) : rng.between(5, 60);
    for (int q = 1; q <= f.n; ++q) {
        for (int p = 1; p <= f.m; ++p) {
            if (rng.below(100) >= dichte)
                continue;
            // Hours of 1 to 3; both searches only test the entry for being above 0.
            f.M[p][q] = rng.between(1, 3);
            if (rng.below(100) < partnerAnteil)
                f.P[p][q] = rng.between(1, f.m); // now and then the rail itself
        }
    }
    // Entries without a course carry partners too; they must not count.
    if (rng.below(4) == 0)
        f.P[rng.between(1, f.m)][rng.between(1, f.n)] = rng.between(1, f.m);
    return f;
}

// Prints one row per rail with M/P per position, so a failing case can be rebuilt from the
// assertion message.
std::string beschreibung(const Fall& f) {
    std::string text = "n=" + std::to_string(f.n) + " m=" + std::to_string(f.m) + "\n";
    for (int p = 1; p <= f.m; ++p) {
        for (int q = 1; q <= f.n; ++q)
            text += std::to_string(f.M[p][q]) + "/" + std::to_string(f.P[p][q]) + " ";
        text += "\n";
    }
    return text;
}

class BlockingEngineDifferential : public EngineTest {};

TEST_F(BlockingEngineDifferential, FastSearchGivesTheRulesAnswersOnRandomMatrices) {
    RandomGenerator rng(20260101);
    int verglichen = 0;
    int loesbar = 0;
    int gekappt = 0;
    for (int fallNr = 0; fallNr < 5000; ++fallNr) {
        const Fall f = zufallsFall(rng);

        tAufteilung wLiteral;
        const literal::Ergebnis erwartet = literal::ersteLoesung(f.n, f.m, f.M, f.P, wLiteral, kBudget);
        std::vector<tAufteilung> loesungenLiteral, partnerLiteral;
        const literal::Ergebnis alleErwartet =
            literal::alleLoesungen(f.n, f.m, f.M, f.P, loesungenLiteral, partnerLiteral, kBudget);
        // Counts only tasks where both literal runs finished, so a verdict never rests on a search
        // that gave up.
        if (erwartet == literal::Ergebnis::Abgebrochen || alleErwartet == literal::Ergebnis::Abgebrochen)
            continue;
        ++verglichen;

        tAufteilung w;
        const bool ergebnis = FaecherAufSchienenVerteilen(f.n, f.m, f.M, w, f.P);
        ASSERT_EQ(ergebnis, erwartet == literal::Ergebnis::Ja) << beschreibung(f);
        // The fast search must also find the first assignment in depth-first order. When there is
        // no solution, wLiteral stays default-constructed, so w must too.
        ASSERT_EQ(w, wLiteral) << beschreibung(f);
        loesbar += ergebnis ? 1 : 0;

        std::vector<tAufteilung> loesungen, partner;
        int anzahl = -1;
        // The literal list stops at MaxAufteilungen entries, so the fast list must stop at the
        // same point with the same assignments and partners in the same order.
        const bool alle = AlleAufteilungenSuchen(f.n, f.m, f.M, loesungen, partner, anzahl, f.P);
        ASSERT_EQ(anzahl, int(loesungenLiteral.size())) << beschreibung(f);
        ASSERT_EQ(alle, anzahl > 0);
        ASSERT_EQ(loesungen, loesungenLiteral) << beschreibung(f);
        ASSERT_EQ(partner, partnerLiteral) << beschreibung(f);
        gekappt += anzahl == MaxAufteilungen ? 1 : 0;
    }
    // The comparison must have covered all kinds of cases.
    EXPECT_GT(verglichen, 4800);
    EXPECT_GT(loesbar, verglichen / 5);
    EXPECT_LT(loesbar, verglichen * 4 / 5);
    // Makes sure the bound on listed assignments was actually reached in a number of cases.
    EXPECT_GT(gekappt, 20);
}

// A visitor that refuses steps by a rule of the path (the same every time the path is
// met) and writes down what the walk reports.
class WegBesucher final : public tAufteilungsBesucher {
public:
    struct Ereignis {
        // Negative values mark the steps of a later subject reported below a refused step.
        int q = 0;      // refused step, or 0 for a complete assignment visited
        int anzahl = 0; // assignments left out
        tAufteilung w;
        tAufteilung partner;
        bool operator==(const Ereignis&) const = default;
    };

    WegBesucher(int n, int promille, std::uint64_t salz) : m_n(n), m_promille(promille), m_salz(salz) {}

    // The decision depends only on the salt and w[1..q], mixed by xor-and-multiply. A path prefix
    // therefore gets the same answer on every visit. With promille 0 no step is ever refused;
    // otherwise about promille out of 1000 prefixes are.
    bool verweigert(const tAufteilung& w, int q) const {
        std::uint64_t h = m_salz;
        for (int i = 1; i <= q; ++i)
            h = (h ^ std::uint64_t(w[i])) * 0x100000001B3ull;
        return int((h >> 17) % 1000) < m_promille;
    }

    bool Betreten(int q, int r, int p) override {
        // Records the step before deciding, so that verweigert sees the prefix including this
        // step.
        m_w[q] = r;
        m_partner[q] = p;
        if (verweigert(m_w, q)) {
            m_verweigert = q;
            return false;
        }
        if (q == m_n)
            ereignisse.push_back({0, 0, m_w, m_partner});
        return true;
    }
    void Verlassen(int q) override {
        m_w[q] = 0;
        m_partner[q] = 0;
    }
    void Ausgelassen(int q, int anzahl, const tAusgelassenerZweig& zweig) override {
        // The walk must report the skip for the very step this visitor just refused.
        EXPECT_EQ(q, m_verweigert);
        tAufteilung w = m_w;
        for (int i = q + 1; i <= m_n; ++i)
            w[i] = 0;
        ereignisse.push_back({q, anzahl, w, {}});
        // The steps of a later subject below, the last first, the first three of them.
        const int unten = q + int((std::uint64_t(q) + m_salz) % std::uint64_t(m_n - q + 1));
        zweig.Rueckwaerts(unten, [&](const tAufteilung& W, int zahl) {
            tAufteilung bis;
            for (int i = 1; i <= unten; ++i)
                bis[i] = W[i];
            ereignisse.push_back({-unten, zahl, bis, {}});
            // m_gezeigt runs across the whole walk, so every third block shown stops Rueckwaerts
            // early; the expected list below repeats this exactly.
            return ++m_gezeigt % 3 != 0;
        });
        // Clears the refused step here, so m_w holds only the steps still entered.
        m_w[q] = 0;
        m_partner[q] = 0;
    }
    void Vorbei(int anzahl) override {
        // Each progress report must carry a strictly larger count than the one before.
        EXPECT_GT(anzahl, vorbei);
        vorbei = anzahl;
    }

    std::vector<Ereignis> ereignisse;
    int vorbei = 0;

private:
    int m_n;
    int m_promille;
    std::uint64_t m_salz;
    tAufteilung m_w;
    tAufteilung m_partner;
    int m_verweigert = 0;
    int m_gezeigt = 0;
};

TEST_F(BlockingEngineDifferential, TheWalkPassesTheListedAssignmentsLeavingOutWhatItIsTold) {
    RandomGenerator rng(20260213);
    int gekappt = 0;
    int ausgelassen = 0;
    for (int fallNr = 0; fallNr < 1500; ++fallNr) {
        Fall f = zufallsFall(rng);
        // Every third case is replaced by a dense task with 80 percent entries and few partners,
        // which often reaches the bound.
        if (fallNr % 3 == 0) {
            // Dense tasks, many of them past the bound of listed assignments.
            f = Fall();
            f.n = rng.between(5, 10);
            f.m = std::min(f.n + rng.between(0, 4), MaxBlockSchienen);
            for (int q = 1; q <= f.n; ++q) {
                for (int p = 1; p <= f.m; ++p) {
                    if (rng.below(100) < 80)
                        f.M[p][q] = 1;
                    if (f.M[p][q] && rng.below(100) < 5)
                        f.P[p][q] = rng.between(1, f.m);
                }
            }
        }
        std::vector<tAufteilung> loesungen, partner;
        int anzahl = 0;
        AlleAufteilungenSuchen(f.n, f.m, f.M, loesungen, partner, anzahl, f.P);
        gekappt += anzahl == MaxAufteilungen ? 1 : 0;

        // One case in four refuses nothing, so every listed assignment must come back as a
        // complete visit.
        const int promille = fallNr % 4 == 0 ? 0 : rng.between(1, 600);
        WegBesucher besucher(f.n, promille, std::uint64_t(fallNr));
        // What the walk must report: the listed assignments in order, those below a refused
        // step gathered into one report with their number, followed by the steps of a later
        // subject below it, the last first.
        std::vector<WegBesucher::Ereignis> erwartet;
        int gezeigt = 0;
        bool gekapptImZweig = false;
        for (int i = 0; i < anzahl;) {
            const tAufteilung& w = loesungen[std::size_t(i)];
            int q = 1;
            // Finds the first step of this assignment's path that the visitor refuses; when q ends
            // past n, none is refused.
            while (q <= f.n && !besucher.verweigert(w, q))
                ++q;
            if (q > f.n) {
                erwartet.push_back({0, 0, w, partner[std::size_t(i)]});
                ++i;
                continue;
            }
            auto unter = [&](const tAufteilung& v, int bis) {
                tAufteilung a;
                for (int j = 1; j <= bis; ++j)
                    a[j] = v[j];
                return a;
            };
            const tAufteilung anfang = unter(w, q);
            int ende = i;
            // The list is in depth-first order, so all assignments that share the refused prefix
            // w[1..q] follow one another. They make up the single skipped block.
            while (ende < anzahl && unter(loesungen[std::size_t(ende)], q) == anfang)
                ++ende;
            erwartet.push_back({q, ende - i, anfang, {}});
            ausgelassen += ende - i;
            // When the skipped block runs to the end of a capped list, the walk may skip and show
            // assignments beyond the list. Expectations stop here and only the prefix is compared.
            if (ende == anzahl && anzahl == MaxAufteilungen) {
                gekapptImZweig = true; // the steps below reach past the bound
                break;
            }
            const int unten = q + int((std::uint64_t(q) + std::uint64_t(fallNr)) % std::uint64_t(f.n - q + 1));
            // Splits the skipped block into runs that share w[1..unten], last run first, and stops
            // after every third run shown in total, as the visitor's callback does.
            for (int j = ende; j > i;) {
                const tAufteilung block = unter(loesungen[std::size_t(j - 1)], unten);
                int k = j;
                while (k > i && unter(loesungen[std::size_t(k - 1)], unten) == block)
                    --k;
                erwartet.push_back({-unten, j - k, block, {}});
                j = k;
                if (++gezeigt % 3 == 0)
                    break;
            }
            i = ende;
        }

        // The walk returns the same count that the list reports, and its last progress report must
        // equal that count.
        ASSERT_EQ(AufteilungenDurchlaufen(f.n, f.m, f.M, f.P, besucher), anzahl) << beschreibung(f);
        ASSERT_EQ(besucher.vorbei, anzahl) << beschreibung(f);
        if (gekapptImZweig)
            ASSERT_GE(besucher.ereignisse.size(), erwartet.size()) << beschreibung(f);
        else
            ASSERT_EQ(besucher.ereignisse.size(), erwartet.size()) << beschreibung(f);
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            ASSERT_TRUE(besucher.ereignisse[i] == erwartet[i]) << "report " << i << "\n" << beschreibung(f);
    }
    EXPECT_GT(gekappt, 100);
    EXPECT_GT(ausgelassen, 50000);
}

// The engine's own test on generated year groups (profile courses in two rails, some
// rails too full) against the plain search on the matrices the rules build.
TEST_F(BlockingEngineDifferential, GeneratedYearGroupsAgreeStudentByStudent) {
    int verglichen = 0;
    int nichtAufteilbar = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        YearGroupOptions o;
        o.seed = seed;
        o.students = 150;
        // seed % 4 * 2 gives 14, 16, 18, 12, 14, 16 extra-rail counts for seeds 1 to 6, so rails
        // run from 12 to 18.
        o.rails = int(12 + seed % 4 * 2); // 12 to 18: from hopeless to nearly all distributable
        o.courseSize = 22;
        // Seed 3 keeps profile courses unsplit; the other seeds split them over two rails.
        o.splitProfileCourses = seed != 3;
        const YearGroup yg = generateYearGroup(o);
        tBlockungJahrgang quelle;
        quelle.Faecher = yg.subjects.get();
        quelle.AnzFaecher = yg.subjectCount;
        quelle.Kurse = yg.courses.get();
        quelle.AnzKurse = yg.courseCount;
        int anzSchueler = yg.studentCount;
        quelle.Schueler = yg.students.get();
        // AnzSchueler points at this local, which stays alive while the blocking reads the data.
        quelle.AnzSchueler = &anzSchueler;
        quelle.Schienen = yg.rails.get();
        BlockungSpeicherAnlegen();
        ASSERT_TRUE(BlockungDatenEinlesen(quelle));
        tBlockungEinstellungen e;
        e.BlockungAnzeigeSchienen = o.rails;
        BlockungEinstellungenUebernehmen(e);
        BlockungNeuBerechnen();
        // Some students get a course already, which blocks its rails.
        RandomGenerator rng(seed);
        // Every third student gets, for a random choice slot 1..6, the first course of that
        // subject that has rails. The rails of that course are then taken for this student.
        for (int i = 1; i <= z().AnzBlockSchueler; i += 3) {
            const int l = rng.between(1, 6);
            const int f = z().BlockSchueler[i].bsFach[l];
            for (int k = 1; k <= z().AnzBlockKurse; ++k) {
                if (z().BlockKurse[k].bkFach == f && z().VertKurse[k].vkSchienenanzahl > 0) {
                    z().VertSchueler[i].vwKurs[l] = std::int16_t(k);
                    break;
                }
            }
        }

        for (int i = 1; i <= z().AnzBlockSchueler; ++i) {
            for (bool alleFaecher : {false, true}) {
                OneBased<int, MaxFachwahlen> offen;
                int anzOffen = 0;
                OffeneFaecherSuchen(i, anzOffen, offen);
                OneBased<int, MaxFachwahlen> F;
                int n = 0;
                for (int q = 1; q <= anzOffen; ++q) {
                    // Without alleFaecher, only open subjects for which FachNichtVerplant is false
                    // enter the matrix.
                    if (alleFaecher || !FachNichtVerplant(offen[q]))
                        F[++n] = offen[q];
                }
                OneBased<int, MaxBlockSchienen> R;
                int m = 0;
                // Collects the rails 1..o.rails this student has no course in yet.
                for (int s = 1; s <= o.rails; ++s) {
                    if (!SchuelerInSchiene(i, s))
                        R[++m] = s;
                }
                bool erwartet = true;
                // With no subject to place, the student counts as distributable.
                if (n > 0) {
                    tAufteilungsMatrix M, P;
                    AufteilungsmatrizenAufbauen(n, m, F, P, M, R);
                    tAufteilung w;
                    const literal::Ergebnis r = literal::ersteLoesung(n, m, M, P, w, kBudget);
                    if (r == literal::Ergebnis::Abgebrochen)
                        continue;
                    erwartet = r == literal::Ergebnis::Ja;
                }
                ++verglichen;
                nichtAufteilbar += erwartet ? 0 : 1;
                ASSERT_EQ(SchuelerAufteilbar(alleFaecher, i, 1, o.rails), erwartet)
                    << "seed " << seed << " student " << i << " alleFaecher " << alleFaecher;
            }
        }
    }
    EXPECT_GT(verglichen, 1500);
    // Both answers must occur in at least a tenth of the comparisons.
    EXPECT_GT(nichtAufteilbar, verglichen / 10);
    EXPECT_LT(nichtAufteilbar, verglichen * 9 / 10);
}

} // namespace
