// Look-ups on the engine state.
#include "tests/blocking/engine_fixture.h"

namespace {

// Subjects D, M, a second D, E, P; courses in rails (BlockungAnzeigeSchienen 15):
//   rail 1: D1, E1, E2, E3      rail 2: P1      rail 3: M1, M2      rail 5: P1
//   rail 7: M1                  rail 9: P1      rail 16 (not used): D2
class BlockingEngineState : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach(QStringLiteral("D"), 4);
        jg.fach(QStringLiteral("M"), 4);
        jg.fach(QStringLiteral("D"), 3);
        jg.fach(QStringLiteral("E"), 3);
        jg.fach(QStringLiteral("P"), 2);
        jg.fach(QStringLiteral("CH"), 2);
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"), 4); // 1
        jg.kurs(QStringLiteral("d1"), QStringLiteral("D"), 4); // 2
        jg.kurs(QStringLiteral("M1"), QStringLiteral("M"), 4); // 3
        jg.kurs(QStringLiteral("M2"), QStringLiteral("M"), 4); // 4
        jg.kurs(QStringLiteral("E1"), QStringLiteral("E"), 3); // 5
        jg.kurs(QStringLiteral("E2"), QStringLiteral("E"), 3); // 6
        jg.kurs(QStringLiteral("E3"), QStringLiteral("E"), 3); // 7
        jg.kurs(QStringLiteral("P1"), QStringLiteral("P"), 6); // 8
        jg.kurs(QStringLiteral("D2"), QStringLiteral("D"), 4); // 9
        jg.schiene(1, {{"D1", 4}, {"E1", 3}, {"E2", 3}, {"E3", 3}});
        jg.schiene(2, {{"P1", 2}});
        jg.schiene(3, {{"M1", 2}, {"M2", 2}});
        jg.schiene(5, {{"P1", 2}});
        jg.schiene(7, {{"M1", 2}});
        jg.schiene(9, {{"P1", 2}});
        jg.schiene(16, {{"D2", 4}});
        jg.schuelerNeu(QStringLiteral("Adam"), {{"D", "D1"}, {"E", "E1"}, {"XX", ""}, {"M", ""}});
        jg.schuelerNeu(QStringLiteral("Berg"), {{"E", "E1"}, {"E", "E1"}, {"P", "P1"}});
        jg.schuelerNeu(QStringLiteral("Cram"), {{"E", "E3"}, {"CH", ""}});
        jg.schuelerNeu(QStringLiteral("Dorn"), {{"E", "E1"}});
        ASSERT_TRUE(laden());
    }
};

TEST_F(BlockingEngineState, ShortFormsAreFoundExactlyAndFirst) {
    struct Fall {
        const char* text;
        int fach;
        int kurs;
    };
    const Fall faelle[] = {
        {"D", 1, 0},                   // the first of two subjects "D"
        {"d", 0, 0},                   // letter case counts
        {"D1", 0, 1},                  // "D1" and "d1" are two courses
        {"d1", 0, 2},      {"", 0, 0}, // an empty text finds nothing
        {"DEUTSCH", 0, 0},             // longer than any short form
        {"E3", 0, 7},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(FachIndex(QString::fromUtf8(f.text)), f.fach);
        EXPECT_EQ(KursIndex(QString::fromUtf8(f.text)), f.kurs);
    }
    EXPECT_EQ(FachKurzform(4), QStringLiteral("E"));
    EXPECT_EQ(FachKurzform(0), QString());
    EXPECT_EQ(KursKurzform(2), QStringLiteral("d1"));
    EXPECT_EQ(KursBezeichnung(3), QStringLiteral("Kurs M1"));
    EXPECT_EQ(KursBezeichnung(0), QString());
}

TEST_F(BlockingEngineState, RailsOfCoursesAndStudents) {
    EXPECT_TRUE(KursInSchiene(3, 7));
    EXPECT_FALSE(KursInSchiene(3, 1));
    EXPECT_FALSE(KursInSchiene(0, 1));
    EXPECT_TRUE(KursInSchiene(9, 16)); // also a rail that is not used

    EXPECT_TRUE(KursMehrschienig(3));
    EXPECT_FALSE(KursMehrschienig(4));
    EXPECT_FALSE(KursMehrschienig(0));
    EXPECT_EQ(KursAndereSchiene(3, 3), 7);
    EXPECT_EQ(KursAndereSchiene(5, 8), 2); // the first rail that is not 5
    EXPECT_EQ(KursAndereSchiene(3, 4), 0);

    EXPECT_TRUE(SchuelerHatKurs(2, 8));
    EXPECT_FALSE(SchuelerHatKurs(2, 0));
    EXPECT_TRUE(SchuelerInSchiene(2, 9)); // P1 stands in rails 2, 5 and 9
    EXPECT_TRUE(SchuelerInSchiene(1, 1));
    EXPECT_FALSE(SchuelerInSchiene(1, 3));
    EXPECT_FALSE(SchuelerInSchiene(1, 0));
}

TEST_F(BlockingEngineState, PartnerRailOfASubject) {
    struct Fall {
        int schiene;
        int fach;
        int partner;
    };
    const Fall faelle[] = {
        {3, 2, 0},                       // M2 stands in rail 3 only, although M1 stands in 3 and 7
        {7, 2, 3},                       // M1, the only M course in rail 7, also stands in 3
        {2, 5, 9},                       // P1 in rails 2, 5 and 9: the last rail that is not 2
        {5, 5, 9}, {9, 5, 5}, {1, 2, 0}, // no M course in rail 1
        {3, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "rail " << f.schiene << " subject " << f.fach);
        EXPECT_EQ(PartnerSchiene(f.schiene, f.fach), f.partner);
    }
}

TEST_F(BlockingEngineState, CourseWithFewestStudents) {
    // Rail 1: E1 has three students (one of them twice), E2 none, E3 one.
    EXPECT_EQ(z().VertKurse[5].vkSchueler, 4);
    EXPECT_EQ(KursMitWenigstenSchuelern(1, 4, false), 6);
    EXPECT_EQ(KursMitWenigstenSchuelern(1, 4, true), 0); // more than one E course in the rail
    EXPECT_EQ(KursMitWenigstenSchuelern(1, 1, true), 1);
    EXPECT_EQ(KursMitWenigstenSchuelern(3, 4, false), 0);
    // A course of 200 or more students is never chosen.
    z().VertKurse[6].vkSchueler = 200;
    z().VertKurse[7].vkSchueler = 250;
    z().VertKurse[5].vkSchueler = 210;
    EXPECT_EQ(KursMitWenigstenSchuelern(1, 4, false), 0);
    z().VertKurse[6].vkSchueler = 199;
    EXPECT_EQ(KursMitWenigstenSchuelern(1, 4, false), 6);
}

TEST_F(BlockingEngineState, SubjectsAndChoices) {
    EXPECT_TRUE(FachHatKurs(0, 3));
    EXPECT_TRUE(FachHatKurs(1, 0));
    EXPECT_TRUE(FachHatKurs(1, 4));
    EXPECT_FALSE(FachHatKurs(1, 3));
    EXPECT_FALSE(FachHatKurs(6, 0)); // CH has no course
    EXPECT_FALSE(FachHatKurs(3, 0)); // nor has the second "D": courses name the first

    EXPECT_TRUE(FachNichtVerplant(1));  // d1 in no rail, D2 only in a rail that is not used
    EXPECT_TRUE(FachNichtVerplant(2));  // M1 has its 4 hours in rails 3 and 7, M2 2 of 4
    EXPECT_FALSE(FachNichtVerplant(4)); // every E course placed whole
    EXPECT_FALSE(FachNichtVerplant(5)); // P1: 6 hours in three rails

    // Adam: D, E, an unknown subject, M.
    EXPECT_EQ(SchuelerFachzahl(1), 3);
    EXPECT_EQ(SchuelerStundenzahl(1), 4 + 3 + 4);
    EXPECT_TRUE(SchuelerHatFach(1, 2));
    EXPECT_FALSE(SchuelerHatFach(1, 5));

    const int liste[] = {0, 7, 3, 7, 9};
    EXPECT_EQ(ListenPosition(7, 4, liste), 1);
    EXPECT_EQ(ListenPosition(9, 4, liste), 4);
    EXPECT_EQ(ListenPosition(9, 3, liste), 0);
    EXPECT_EQ(ListenPosition(5, 4, liste), 0);
}

TEST_F(BlockingEngineState, SecondAllocationStartsEmpty) {
    ASSERT_GT(z().AnzBlockKurse, 0);
    z().AnzVerteilungen = 4;
    BlockungSpeicherAnlegen();
    EXPECT_EQ(z().AnzBlockKurse, 0);
    EXPECT_EQ(z().AnzVerteilungen, 0);
    EXPECT_EQ(z().VertSchienen[1].vsKursanzahl, 0);
    BlockungSpeicherFreigeben();
    EXPECT_EQ(Blockung, nullptr);
    BlockungSpeicherFreigeben(); // harmless twice
}

} // namespace
