#include "exams/exam_groups.h"
#include "tests/exams/plan_fixture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Examinees of mathematics in classes 10b and 10a, in a planning order that is not
// the class-and-name order; two examinees without mathematics.
class ExamGroupPlaces : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        for (const char* f : {"D", "E", "M"})
            Fach(f);
    }
    static tRecPruefling& pr(int e) { return p().PpPrueflinge[e]; }
    // Seven examinees of M (numbers 1 to 7), Gans and Abel in 10a, the others in 10b.
    static void Sieben() {
        for (const auto& [name, klasse] : {std::pair{"Hahn", "10b"},
                                           {"Gans", "10a"},
                                           {"Berg", "10b"},
                                           {"Abel", "10a"},
                                           {"Dorn", "10b"},
                                           {"Cron", "10b"},
                                           {"Eich", "10b"}})
            Pruefling(name, klasse, {"D", "M"});
    }
    static void Gruppe(int e, const char* gruppe, int ind, int k = 2) {
        pr(e).PrGruppe[k] = gruppe;
        pr(e).PrGruppeInd[k] = ind;
    }
    static std::vector<int> Belegt(const TPpGruppenPlaetze& g) {
        std::vector<int> v;
        for (int q = 1; q <= g.AnzPlaetze(); ++q)
            v.push_back(g.Platz(q));
        return v;
    }
};

TEST_F(ExamGroupPlaces, SevenWithoutGroupsGiveTwelveEmptyPlacesAndAListByClassAndName) {
    Sieben();
    Pruefling("Zorn", "10a", {"D"});
    TPpGruppenPlaetze g(3);
    g.Laden(QStringLiteral("M"));
    EXPECT_EQ(g.Prueflinge(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(g.AnzPlaetze(), 12);
    EXPECT_EQ(Belegt(g), std::vector<int>(12, 0));
    // 10a Abel, Gans; 10b Berg, Cron, Dorn, Eich, Hahn.
    EXPECT_EQ(g.Ohne(), (std::vector<int>{4, 2, 3, 6, 5, 7, 1}));
    EXPECT_EQ(g.GruppeVon(12), 4);
    EXPECT_EQ(g.MitgliedVon(12), 3);
    EXPECT_EQ(g.GruppeVon(4), 2);
    EXPECT_EQ(g.MitgliedVon(4), 1);
}

TEST_F(ExamGroupPlaces, ASizeOfZeroOrLessMeansThree) {
    for (const auto& [groesse, soll] : {std::pair{0, 3}, {-2, 3}, {1, 1}, {4, 4}})
        EXPECT_EQ(TPpGruppenPlaetze(groesse).Groesse(), soll) << groesse;
}

TEST_F(ExamGroupPlaces, StoredGroupsTakeTheirPlaceOrTheFirstFreeOneOfTheirGroup) {
    Sieben();
    const struct {
        const char* gruppe;
        int ind;
    } gespeichert[] = {
        {"2", 1}, // place 4
        {"2", 5}, // member beyond the size: first free place of group 2, 5
        {"2", 1}, // place 4 taken: 6
        {"2", 2}, // place 5 taken, 6 taken: group 2 full, to the list
        {"A", 1}, // no number: to the list
        {"0", 1}, // no positive number: to the list
        {"10", 0} // member 0: first free place of group 10, place 28
    };
    for (int e = 1; e <= 7; ++e)
        Gruppe(e, gespeichert[e - 1].gruppe, gespeichert[e - 1].ind);
    TPpGruppenPlaetze g(3);
    g.Laden(QStringLiteral("M"));
    EXPECT_EQ(g.Platz(4), 1);
    EXPECT_EQ(g.Platz(5), 2);
    EXPECT_EQ(g.Platz(6), 3);
    EXPECT_EQ(g.Platz(28), 7);
    // Abel 10a; Cron, Dorn 10b.
    EXPECT_EQ(g.Ohne(), (std::vector<int>{4, 6, 5}));
    // The highest occupied place, 28, counts: 30 places and one empty group.
    EXPECT_EQ(g.AnzPlaetze(), 33);
}

TEST_F(ExamGroupPlaces, AGroupFarBeyondTheLastPlaceGoesToTheList) {
    Sieben();
    Gruppe(1, "168", 1); // places 502 to 504
    Gruppe(2, "2147483647", 1);
    Gruppe(3, "167", 2); // place 500
    Gruppe(4, "167", 3); // place 501: the group's first free one
    TPpGruppenPlaetze g(3);
    g.Laden(QStringLiteral("M"));
    EXPECT_EQ(g.Platz(500), 3);
    EXPECT_EQ(g.Platz(499), 4);
    EXPECT_EQ(g.Ohne(), (std::vector<int>{2, 6, 5, 7, 1}));
    EXPECT_EQ(g.AnzPlaetze(), 500);
}

TEST_F(ExamGroupPlaces, PlacingTakesTheFirstEmptyPlaceOrSendsTheOccupantBack) {
    Sieben();
    TPpGruppenPlaetze g(3);
    g.Laden(QStringLiteral("M"));
    // As a double click: Abel, then Gans into the first empty places.
    EXPECT_TRUE(g.Platzieren(4, 0));
    EXPECT_TRUE(g.Platzieren(2, 0));
    EXPECT_EQ(g.Platz(1), 4);
    EXPECT_EQ(g.Platz(2), 2);
    EXPECT_EQ(g.Ohne(), (std::vector<int>{3, 6, 5, 7, 1}));
    // Dropped onto Abel's place: Abel goes back into the list, sorted.
    EXPECT_TRUE(g.Platzieren(5, 1));
    EXPECT_EQ(g.Platz(1), 5);
    EXPECT_EQ(g.Ohne(), (std::vector<int>{4, 3, 6, 7, 1}));
    // Only examinees of the list are placed.
    EXPECT_FALSE(g.Platzieren(5, 7));
    EXPECT_FALSE(g.Platzieren(99, 7));
    // A drop onto place 12 makes room for one more group.
    EXPECT_TRUE(g.Platzieren(7, 12));
    EXPECT_EQ(g.AnzPlaetze(), 15);
    // Releasing sends the examinee back in order and leaves the place empty.
    EXPECT_TRUE(g.Freigeben(2));
    EXPECT_EQ(g.Platz(2), 0);
    EXPECT_EQ(g.Ohne(), (std::vector<int>{4, 2, 3, 6, 1}));
    EXPECT_FALSE(g.Freigeben(2));
    // Swapping places within the table, also with an empty one.
    EXPECT_TRUE(g.Tauschen(12, 1));
    EXPECT_EQ(g.Platz(1), 7);
    EXPECT_EQ(g.Platz(12), 5);
    EXPECT_TRUE(g.Tauschen(12, 3));
    EXPECT_EQ(g.Platz(3), 5);
    EXPECT_EQ(g.Platz(12), 0);
    EXPECT_EQ(g.AnzPlaetze(), 12);
}

TEST_F(ExamGroupPlaces, AtFiveHundredPlacesNoEmptyGroupIsAdded) {
    for (int e = 1; e <= 500; ++e)
        Pruefling("Nn", "10a", {"M"});
    // Groups of one: places 2 to 500 taken, place 1 free.
    for (int e = 1; e <= 499; ++e)
        Gruppe(e, qPrintable(QString::number(e + 1)), 1, 1);
    TPpGruppenPlaetze g(1);
    g.Laden(QStringLiteral("M"));
    EXPECT_EQ(g.AnzPlaetze(), 500);
    ASSERT_EQ(g.Ohne(), std::vector<int>{500});
    EXPECT_TRUE(g.Platzieren(500, 0));
    EXPECT_EQ(g.Platz(1), 500);
    EXPECT_TRUE(g.Ohne().empty());
    EXPECT_EQ(g.AnzPlaetze(), 500);
    for (int q = 1; q <= 500; ++q)
        ASSERT_NE(g.Platz(q), 0) << q;
}

TEST_F(ExamGroupPlaces, WritingBackClearsTheSubjectsGroupsThenWritesThePlaces) {
    Sieben();
    Gruppe(1, "4", 2);
    Gruppe(2, "A", 7);
    Gruppe(1, "9", 9, 1); // the group of another subject stays
    TPpGruppenPlaetze g(2);
    g.Laden(QStringLiteral("M"));
    ASSERT_EQ(g.Platz(8), 1);
    g.Platzieren(2, 5);
    g.Zurueckschreiben();
    EXPECT_EQ(pr(1).PrGruppe[2].toString(), QStringLiteral("4"));
    EXPECT_EQ(pr(1).PrGruppeInd[2], 2);
    EXPECT_EQ(pr(2).PrGruppe[2].toString(), QStringLiteral("3"));
    EXPECT_EQ(pr(2).PrGruppeInd[2], 1);
    for (int e = 3; e <= 7; ++e) {
        EXPECT_TRUE(pr(e).PrGruppe[2].isEmpty()) << e;
        EXPECT_EQ(pr(e).PrGruppeInd[2], 0) << e;
    }
    EXPECT_EQ(pr(1).PrGruppe[1].toString(), QStringLiteral("9"));
    EXPECT_EQ(pr(1).PrGruppeInd[1], 9);
    // A saved copy brings every examinee's five groups back.
    const TPpGruppenKopie kopie = PpGruppenSichern();
    g.Freigeben(8);
    g.Zurueckschreiben();
    EXPECT_TRUE(pr(1).PrGruppe[2].isEmpty());
    PpGruppenWiederherstellen(kopie);
    EXPECT_EQ(pr(1).PrGruppe[2].toString(), QStringLiteral("4"));
    EXPECT_EQ(pr(1).PrGruppeInd[2], 2);
}

TEST_F(ExamGroupPlaces, TheSubjectsPositionIsTheFirstPlannableOneWithThatSubject) {
    Pruefling("Abel", "10a", {"D", "M", "M"});
    Pruefling("Berg", "10a", {"D", "", "", "", ""});
    for (const auto& [e, fach, soll] : {std::tuple{1, "M", 2}, {1, "D", 1}, {1, "E", 0}, {2, "", 0}, {0, "D", 0}})
        EXPECT_EQ(PpGruppenPosition(e, QString::fromLatin1(fach)), soll) << e << fach;
}

TEST_F(ExamGroupPlaces, TheArrowsWalkThePlanningSubjects) {
    // D, E, M; "Ku" is no planning subject.
    for (const auto& [fach, richtung, soll] : {std::tuple{"D", 1, 2},
                                               {"E", 1, 3},
                                               {"M", 1, 0},
                                               {"Ku", 1, 1},
                                               {"M", -1, 2},
                                               {"D", -1, 0},
                                               {"Ku", -1, 3},
                                               {"", -1, 3}})
        EXPECT_EQ(PpFachNachbar(QString::fromLatin1(fach), richtung), soll) << fach << richtung;
}

TEST_F(ExamGroupPlaces, GroupTextsAreNumbersOnlyWithDigits) {
    for (const auto& [text, ok, zahl] : {std::tuple{"2", true, 2},
                                         {"-3", true, -3},
                                         {"+4", true, 4},
                                         {"A", false, 0},
                                         {"", false, 0},
                                         {" 2", false, 0},
                                         {"2a", false, 0},
                                         {"-", false, 0},
                                         {"99999999999", false, 0}}) {
        int z = 0;
        EXPECT_EQ(GruppenZahl(QString::fromLatin1(text), z), ok) << text;
        if (ok) {
            EXPECT_EQ(z, zahl) << text;
        }
    }
}

} // namespace
