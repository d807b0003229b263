// The fast search against the plain depth-first search of the rules, on random
// matrices and on generated year groups.
#include "tests/blocking/engine_fixture.h"
#include "tests/blocking/literal_search.h"
#include "tests/support/year_group_generator.h"

#include "foundation/core/random_generator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr long kBudget = 3'000'000;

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
    f.m = std::clamp(f.n + rng.between(-2, 5), 1, MaxBlockSchienen);
    const int dichte = rng.between(10, 60);
    const int art = rng.below(4); // 0: no partners, 3: partner-heavy
    const int partnerAnteil = art == 0 ? 0 : art == 3 ? rng.between(60, 95) : rng.between(5, 60);
    for (int q = 1; q <= f.n; ++q) {
        for (int p = 1; p <= f.m; ++p) {
            if (rng.below(100) >= dichte)
                continue;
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
        if (erwartet == literal::Ergebnis::Abgebrochen || alleErwartet == literal::Ergebnis::Abgebrochen)
            continue;
        ++verglichen;

        tAufteilung w;
        const bool ergebnis = FaecherAufSchienenVerteilen(f.n, f.m, f.M, w, f.P);
        ASSERT_EQ(ergebnis, erwartet == literal::Ergebnis::Ja) << beschreibung(f);
        ASSERT_EQ(w, wLiteral) << beschreibung(f);
        loesbar += ergebnis ? 1 : 0;

        std::vector<tAufteilung> loesungen, partner;
        int anzahl = -1;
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
    EXPECT_GT(gekappt, 20);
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
        o.rails = int(12 + seed % 4 * 2); // 12 to 18: from hopeless to nearly all distributable
        o.courseSize = 22;
        o.splitProfileCourses = seed != 3;
        const YearGroup yg = generateYearGroup(o);
        tBlockungJahrgang quelle;
        quelle.Faecher = yg.subjects.get();
        quelle.AnzFaecher = yg.subjectCount;
        quelle.Kurse = yg.courses.get();
        quelle.AnzKurse = yg.courseCount;
        int anzSchueler = yg.studentCount;
        quelle.Schueler = yg.students.get();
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
                    if (alleFaecher || !FachNichtVerplant(offen[q]))
                        F[++n] = offen[q];
                }
                OneBased<int, MaxBlockSchienen> R;
                int m = 0;
                for (int s = 1; s <= o.rails; ++s) {
                    if (!SchuelerInSchiene(i, s))
                        R[++m] = s;
                }
                bool erwartet = true;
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
    EXPECT_GT(nichtAufteilbar, verglichen / 10);
    EXPECT_LT(nichtAufteilbar, verglichen * 9 / 10);
}

} // namespace
