#include "blocking/allocation_info.h"
#include "tests/blocking/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

class AllocationInfo : public EngineTest {};

} // namespace

TEST_F(AllocationInfo, TheFirstOfEqualStudentsIsNamedAndHalfPlacedCoursesCountTwice) {
    jg.fach("A", 2);
    jg.fach("B", 4);
    jg.fach("C", 1);
    jg.kurs("A1", "A");
    jg.kurs("B1", "B", 4); // 2 of 4 hours placed
    jg.kurs("C1", "C", 1);
    jg.kurs("C2", "C", 1);                                     // placed twice, each time whole
    jg.schuelerNeu("Eins", {{"A", ""}, {"C", ""}});            // 2 choices, 3 hours
    jg.schuelerNeu("Zwei", {{"A", ""}, {"B", ""}, {"X", ""}}); // 2 known choices, 6 hours
    jg.schuelerNeu("Drei", {{"B", ""}, {"C", ""}});            // 2 choices, 5 hours
    jg.schuelerNeu("Vier", {{"B", ""}, {"A", ""}});            // 6 hours, later
    jg.schiene(1, {{"B1", 2}, {"C2", 1}});
    jg.schiene(2, {{"C2", 1}});
    jg.schiene(4, {{"C1", 1}}); // rail not in use
    ASSERT_TRUE(laden(3));

    const tKurszuteilungInfo info = KurszuteilungInfoFuellen();

    EXPECT_EQ(info.SchuelerMaxFaecher, QStringLiteral("1. Eins, Vorname (2)"));
    EXPECT_EQ(info.SchuelerMaxStunden, QStringLiteral("2. Zwei, Vorname (6)"));
    EXPECT_EQ(info.AnzahlSchienen, QStringLiteral("3"));
    EXPECT_EQ(info.KurseInSchienen, QStringLiteral("3"));
    // A1, B1 with two hours open, C1 (its rail is not used), and C2 placed one hour too many.
    EXPECT_EQ(info.ZuzuteilendeKurse, QStringLiteral("4"));
    EXPECT_EQ(info.Summe, QStringLiteral("7"));
    EXPECT_EQ(info.MittlereKurszahl, QStringLiteral("2,33"));
}

TEST_F(AllocationInfo, WithoutAnyChoiceTheFirstStudentIsNamed) {
    jg.fach("A", 2);
    jg.kurs("A1", "A");
    jg.schuelerNeu("Leer", {});
    jg.schuelerNeu("Auch leer", {{"X", ""}});
    jg.schiene(1, {{"A1", 2}});
    ASSERT_TRUE(laden(1));

    const tKurszuteilungInfo info = KurszuteilungInfoFuellen();

    EXPECT_EQ(info.SchuelerMaxFaecher, QStringLiteral("1. Leer, Vorname (0)"));
    EXPECT_EQ(info.SchuelerMaxStunden, QStringLiteral("1. Leer, Vorname (0)"));
    EXPECT_EQ(info.ZuzuteilendeKurse, QStringLiteral("0"));
    EXPECT_EQ(info.MittlereKurszahl, QStringLiteral("1,00"));
}
