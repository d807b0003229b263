#include "coursedata/file_objects.h"
#include "exams/examinee_rows.h"
#include "exams/plan_loading.h"
#include "exams/plan_lookups.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/exam_plan_generator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Five examinees whose rows, in planning order, are
//   r0 Abel 10b M          r4 Cron 10a E
//   r1 Berg 10a M group A  r5 Cron 10a D group 1 member 2
//   r2 Berg 10a M added    r6 Dorn 10b M group 1 member 1
//   r3 Berg 10a D          r7 Eich 9c  M group 1 member 3
// with ties: Berg twice in M, equal subjects, a group that is no number. The subject
// teachers: 10a M MUE, D KOE, E none; 10b M ABT, D KOE; 9c M MUE.
class ExamineeRowsTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        PpSchuelerSortierung = 1;
        for (const char* f : {"D", "E", "M"})
            Fach(f);
        Klasse("10a", 10, {{"M", "MUE"}, {"D", "KOE"}, {"E", ""}});
        Klasse("10b", 10, {{"M", "ABT"}, {"D", "KOE"}});
        Klasse("9c", 9, {{"M", "MUE"}});
        Pruefling("Abel", "10b", {"M"});
        const int berg = Pruefling("Berg", "10a", {"M", "M", "D"});
        pr(berg).PrGruppe[1] = "A";
        pr(berg).PrGruppeInd[1] = 2;
        pr(berg).PrZusatz[2] = 1;
        const int cron = Pruefling("Cron", "10a", {"E", "D"});
        Gruppe(cron, 2, "1", 2);
        Gruppe(Pruefling("Dorn", "10b", {"M"}), 1, "1", 1);
        Gruppe(Pruefling("Eich", "9c", {"M"}), 1, "1", 3);
    }
    void TearDown() override {
        PpSchuelerSortierung = 1;
        PlanTest::TearDown();
    }
    static tRecPruefling& pr(int e) { return p().PpPrueflinge[e]; }
    static void Gruppe(int e, int k, const char* gruppe, int ind) {
        pr(e).PrGruppe[k] = gruppe;
        pr(e).PrGruppeInd[k] = ind;
    }
    static TPpSchuelerFilter Alle() {
        TPpSchuelerFilter f;
        f.NurUnverplante = false;
        return f;
    }
    // The rows r0 .. r7 as (examinee, position).
    static std::vector<std::pair<int, int>> R(std::initializer_list<int> zeilen) {
        static const std::pair<int, int> r[] = {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {4, 1}, {5, 1}};
        std::vector<std::pair<int, int>> v;
        for (int i : zeilen)
            v.push_back(r[i]);
        return v;
    }
    static std::vector<std::pair<int, int>> Paare(const std::vector<TPpSchuelerZeile>& zeilen) {
        std::vector<std::pair<int, int>> v;
        for (const TPpSchuelerZeile& z : zeilen)
            v.emplace_back(z.Pruefling, z.Position);
        return v;
    }
    static void Planen(int a, int n, const char* schueler, const char* fach, int zusatz) {
        Platz(a, n).Schueler = schueler;
        Platz(a, n).Fach = fach;
        Platz(a, n).Zusatz = zusatz;
    }
};

using ExamineeRows = ExamineeRowsTest;

TEST_F(ExamineeRows, FiltersByGradeSubjectAndPlanningStateAndCountTheTotalBeforeDroppingPlanned) {
    Leisten(1);
    Planen(1, 1, "Dorn, Vera", "M", 0);
    Planen(1, 2, "Berg, Vera", "M", 1);
    // Placed as an additional examination, which Abel's is not.
    Planen(1, 3, "Abel, Vera", "M", 1);
    Pruefling("Funk", "", {"D"}); // no class: no grade
    const struct {
        const char* name;
        bool stufe9, stufe10, nurFach;
        const char* fach;
        bool nurUnverplante;
        std::vector<std::pair<int, int>> zeilen;
        int gesamt;
    } faelle[] = {
        {"all",
         true,
         true,
         false,
         "",
         false,
         {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}},
         9},
        {"unplanned", true, true, false, "", true, {{1, 1}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {5, 1}, {6, 1}}, 9},
        {"grade 10 only", false, true, false, "", true, {{1, 1}, {2, 1}, {2, 3}, {3, 1}, {3, 2}}, 7},
        {"grade 9 only", true, false, false, "", true, {{5, 1}}, 1},
        {"no grade", false, false, false, "", false, {}, 0},
        {"subject D", true, true, true, "D", true, {{2, 3}, {3, 2}, {6, 1}}, 3},
        {"subject M of grade 10", false, true, true, "M", false, {{1, 1}, {2, 1}, {2, 2}, {4, 1}}, 4},
        {"a subject nobody has", true, true, true, "Ph", false, {}, 0},
    };
    for (const auto& f : faelle) {
        TPpSchuelerFilter filter;
        filter.Stufe9 = f.stufe9;
        filter.Stufe10 = f.stufe10;
        filter.NurFach = f.nurFach;
        filter.Fach = QString::fromLatin1(f.fach);
        filter.NurUnverplante = f.nurUnverplante;
        const TPpSchuelerListe l = PpSchuelerZeilenBilden(filter);
        EXPECT_EQ(Paare(l.Zeilen), f.zeilen) << f.name;
        EXPECT_EQ(l.Gesamt, f.gesamt) << f.name;
    }
    const TPpSchuelerListe l = PpSchuelerZeilenBilden(Alle());
    ASSERT_EQ(l.Zeilen.size(), 9u);
    for (const TPpSchuelerZeile& z : l.Zeilen) {
        const bool verplant = (z.Pruefling == 4 && z.Position == 1) || (z.Pruefling == 2 && z.Position == 2);
        EXPECT_EQ(z.Verplant, verplant) << z.Pruefling << "/" << z.Position;
        EXPECT_EQ(z.Zusatz, z.Pruefling == 2 && z.Position == 2 ? 1 : 0);
    }
}

TEST_F(ExamineeRows, CellTextsShowGroupsOfRegularExamsAndTheListenerWords) {
    pr(2).PrGruppeInd[1] = 0; // a group without member number
    pr(2).PrGruppe[2] = "7";  // an additional exam shows no group
    const struct {
        int e, k;
        int zuhoerer;
        TPpSchuelerTexte t;
    } faelle[] = {
        {1, 1, -1, {"Abel, Vera", "M", "ABT", "10b", "", "nein"}},
        {2, 1, 1, {"Berg, Vera", "M", "MUE", "10a", "A", "ja"}},
        {2, 2, 2, {"Berg, Vera", "M", "MUE", "10a", "", "vorh."}},
        {3, 1, 0, {"Cron, Vera", "E", "", "10a", "", ""}},
        {3, 2, 5, {"Cron, Vera", "D", "KOE", "10a", "1,2", ""}},
    };
    TPpFachlehrer fachlehrer;
    for (const auto& f : faelle) {
        pr(f.e).PrZuhoerer[f.k] = f.zuhoerer;
        const TPpSchuelerTexte t =
            PpSchuelerZeileTexte({f.e, f.k, pr(f.e).PrZusatz[f.k] == 1 ? 1 : 0, false}, fachlehrer);
        const QStringList ist{t.Name, t.Fach, t.Lehrer, t.Klasse, t.Gruppe, t.Zuhoerer};
        const QStringList soll{f.t.Name, f.t.Fach, f.t.Lehrer, f.t.Klasse, f.t.Gruppe, f.t.Zuhoerer};
        EXPECT_EQ(ist, soll) << f.e << "/" << f.k;
    }
}

TEST_F(ExamineeRows, TheListenerCycleRunsThroughFourValuesAndResetsOthers) {
    for (const auto& [von, nach] : {std::pair{0, -1}, {-1, 1}, {1, 2}, {2, 0}, {3, 0}, {-2, 0}})
        EXPECT_EQ(PpZuhoererNaechster(von), nach) << von;
}

TEST_F(ExamineeRows, TheLookUpOfPlannedExamsAgreesWithTheSlotWalkOnAGeneratedPlan) {
    ExamPlanOptions o;
    o.seed = 7;
    installExamPlan(generateExamPlan(o));
    PrueflingeEinlesen(p().PpPrueflinge, p().PpAnzPrueflinge);
    KlassenDatei->InClassKopieren(p().PpKlassen);
    PruefungsplanEinlesen();
    // Names as wide as their columns are held whole by the slot and by the look-up.
    p().PpPrueflinge[3].Nachname = QString(FreitextBreite, QLatin1Char('N'));
    p().PpPrueflinge[3].Vorname = QString(FreitextBreite - 1, QLatin1Char('V')) + QStringLiteral("Ł");
    Planen(1, 30, "", "", 0);
    Platz(1, 30).Schueler = PrueflingName(3, p().PpPrueflinge);
    Platz(1, 30).Fach = p().PpPrueflinge[3].PrFach[1];
    const TPpVerplantSuche suche;
    int verplant = 0;
    int offen = 0;
    for (int e = 0; e <= p().PpAnzPrueflinge + 1; ++e) {
        for (int k = 0; k <= 6; ++k) {
            for (int z : {0, 1, 2}) {
                const bool soll = PruefungVerplant(e, k, z);
                EXPECT_EQ(suche.Verplant(e, k, z), soll) << e << "/" << k << "/" << z;
                (soll ? verplant : offen) += 1;
            }
        }
    }
    EXPECT_TRUE(suche.Verplant(3, 1, 0));
    EXPECT_GT(verplant, 100);
    EXPECT_GT(offen, 100);
}

TEST_F(ExamineeRows, EveryExamOfAFullYearGroupIsListed) {
    installExamPlan(generateExamPlan(fullExamPlanOptions(3)));
    PrueflingeEinlesen(p().PpPrueflinge, p().PpAnzPrueflinge);
    KlassenDatei->InClassKopieren(p().PpKlassen);
    for (int e = 1; e <= p().PpAnzPrueflinge; ++e) {
        for (int k = 1; k <= 5; ++k) {
            if (p().PpPrueflinge[e].PrFach[k].isEmpty())
                p().PpPrueflinge[e].PrFach[k] = "Ku";
        }
    }
    const TPpSchuelerListe l = PpSchuelerZeilenBilden(Alle());
    EXPECT_EQ(l.Gesamt, 2500);
    EXPECT_EQ(l.Zeilen.size(), 2500u);
}

using ExamineeSort = ExamineeRowsTest;

// The expected orders are the exchange sort carried out by hand on r0 .. r7.
TEST_F(ExamineeSort, EachKeyGivesTheOrderOfTheExchangeSort) {
    const struct {
        int schluessel;
        std::vector<std::pair<int, int>> soll;
    } faelle[] = {
        // subject, then examinee: Berg's two M rows change places on the way
        {2, R({3, 5, 4, 0, 2, 1, 6, 7})},
        // teacher text ("" first), then examinee
        {3, R({4, 0, 6, 3, 5, 1, 2, 7})},
        // class, then examinee
        {4, R({1, 2, 3, 4, 5, 0, 6, 7})},
        // subject, group number (9999 for "A", no group and the added exam), member, examinee
        {5, R({5, 3, 4, 6, 7, 0, 2, 1})},
        // examinee, then position
        {1, R({0, 1, 2, 3, 4, 5, 6, 7})},
        {9, R({0, 1, 2, 3, 4, 5, 6, 7})},
    };
    const std::vector<TPpSchuelerZeile> basis = PpSchuelerZeilenBilden(Alle()).Zeilen;
    ASSERT_EQ(Paare(basis), R({0, 1, 2, 3, 4, 5, 6, 7}));
    for (const auto& f : faelle) {
        std::vector<TPpSchuelerZeile> zeilen = basis;
        PpSchuelerZeilenSortieren(zeilen, f.schluessel);
        EXPECT_EQ(Paare(zeilen), f.soll) << "key " << f.schluessel;
    }
    // Key 1 restores the planning order from any other.
    std::vector<TPpSchuelerZeile> zeilen = basis;
    PpSchuelerZeilenSortieren(zeilen, 3);
    PpSchuelerZeilenSortieren(zeilen, 1);
    EXPECT_EQ(zeilen, basis);
}

TEST_F(ExamineeSort, TheGroupKeyIsTheFormattedTextOfSubjectGroupMemberAndExaminee) {
    pr(4).PrGruppe[1] = "-3";
    pr(5).PrFach[1] = "Informatik12345678901"; // cut to 20 characters
    const struct {
        TPpSchuelerZeile zeile;
        const char* text;
    } faelle[] = {
        {{2, 1, 0, false}, "M                   9999000200002"},
        {{2, 2, 1, false}, "M                   9999000000002"},
        {{3, 2, 0, false}, "D                   0001000200003"},
        {{1, 1, 0, false}, "M                   9999000000001"},
        {{4, 1, 0, false}, "M                   -0003000100004"},
        {{5, 1, 0, false}, "Informatik12345678900001000300005"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PpSchuelerGruppenSortText(f.zeile), QByteArray(f.text)) << f.text;
}

} // namespace
