// How the course automatic rates a distribution.
#include "blocking/course_automatic_evaluation.h"
#include "tests/blocking/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

class CourseAutomaticEvaluation : public EngineTest {
protected:
    // Sets the listed rail numbers to true; every other entry keeps what a default-constructed
    // tSchienenAuswahl holds.
    static tSchienenAuswahl schienen(std::initializer_list<int> gewaehlt) {
        tSchienenAuswahl a;
        for (int n : gewaehlt)
            a[n] = true;
        return a;
    }
};

} // namespace

TEST_F(CourseAutomaticEvaluation, ATeacherOrRoomShortageInAUsedRailCountsAThousand) {
    jg.fach("T", 2, 1); // one course per rail
    jg.kurs("T1", "T");
    jg.kurs("T2", "T");
    jg.schuelerNeu("Muster", {{"T", "T1"}});
    // Rail 3 holds both T courses while the subject allows one course per rail, so a used rail 3
    // shows a teacher or room shortage.
    jg.schiene(3, {{"T1", 2}, {"T2", 2}});

    ASSERT_TRUE(laden(3));
    // With rail 3 in use the count is exactly 1000 for this single student, with a maximum of 20.
    EXPECT_EQ(FehlschuelerZaehlen(20), 1000);

    // Rail 3 not in use: no shortage, and the student has no course in a used rail.
    BlockungSpeicherAnlegen();
    ASSERT_TRUE(laden(2));
    EXPECT_EQ(FehlschuelerZaehlen(20), 0);
}

TEST_F(CourseAutomaticEvaluation, CollidingAndNonDistributableStudentsCountUntilTheMaximumIsPassed) {
    jg.fach("A");
    jg.fach("B");
    jg.fach("X");
    jg.fach("Y");
    jg.kurs("A1", "A");
    jg.kurs("B1", "B");
    jg.kurs("X1", "X");
    jg.kurs("Y1", "Y");
    jg.schiene(1, {{"A1", 2}, {"B1", 2}});
    jg.schiene(2, {{"X1", 2}, {"Y1", 2}});
    // Two courses in one rail.
    jg.schuelerNeu("Kollision1", {{"A", "A1"}, {"B", "B1"}});
    jg.schuelerNeu("Kollision2", {{"A", "A1"}, {"B", "B1"}});
    // X and Y are only to be had in rail 2, together.
    jg.schuelerNeu("Offen1", {{"X", ""}, {"Y", ""}});
    // Beides has A1 and B1 in rail 1 and needs X and Y, which only meet in rail 2, so it counts
    // once as colliding and once as non-distributable; that is how four faulty students give 5.
    jg.schuelerNeu("Beides", {{"A", "A1"}, {"B", "B1"}, {"X", ""}, {"Y", ""}});
    jg.schuelerNeu("Gut", {{"A", "A1"}, {"X", ""}});
    ASSERT_TRUE(laden(3));

    EXPECT_EQ(FehlschuelerZaehlen(20), 5); // 3 colliding + 2 non-distributable
    EXPECT_EQ(FehlschuelerZaehlen(5), 5);
    EXPECT_EQ(FehlschuelerZaehlen(4), 5); // the fifth passes the maximum
    // Counting stops as soon as the count passes the maximum, so the result is the smaller of the
    // total and maximum + 1: a maximum of 2 gives 3 and a maximum of 0 gives 1.
    EXPECT_EQ(FehlschuelerZaehlen(2), 3);
    EXPECT_EQ(FehlschuelerZaehlen(0), 1);
}

TEST_F(CourseAutomaticEvaluation, HoursAndExpectedRailSizeOverTheSelectedRails) {
    jg.fach("A");
    jg.fach("B");
    jg.fach("C");
    jg.kurs("A1", "A", 2);
    jg.kurs("A2", "A", 3);
    jg.kurs("B1", "B", 4);
    jg.kurs("C1", "C", 1);
    jg.schiene(1, {{"A1", 2}, {"B1", 4}});
    jg.schiene(2, {{"C1", 1}});
    jg.schiene(3, {{"A2", 3}});
    for (int i = 0; i < 20; ++i)
        jg.schuelerNeu("Muster", {{"A", ""}});
    ASSERT_TRUE(laden(4));
    tFachKursgroessen groesse;
    groesse[1] = 10.7;
    groesse[2] = 5.5;
    groesse[3] = 100;

    // A rail counts with the hours of its largest slot: rail 1 gives 4 (B1), rail 3 gives 3 and
    // rail 2 gives 1, so {1, 3} gives 7 and all four rails give 8, with the empty rail 4 adding 0.
    EXPECT_EQ(SchienenStundenzahl(schienen({1, 3})), 7);
    EXPECT_EQ(SchienenStundenzahl(schienen({1, 2, 3, 4})), 8);

    int M = -1;
    int U = -1;
    // M is the largest sum of expected course sizes over the selected rails (rail 1: A 10.7 + B
    // 5.5), and U is that sum minus the 20 students.
    SchienenSchuelerMaximum(schienen({1, 3, 4}), groesse, M, U);
    EXPECT_EQ(M, 16); // 16.2 in rail 1
    EXPECT_EQ(U, -3); // 16.2 - 20, cut toward zero
    SchienenSchuelerMaximum(schienen({1, 2}), groesse, M, U);
    EXPECT_EQ(M, 100);
    EXPECT_EQ(U, 80);
    // An empty rail yields 0 for both values, not -20.
    SchienenSchuelerMaximum(schienen({4}), groesse, M, U);
    EXPECT_EQ(M, 0);
    EXPECT_EQ(U, 0);
}

TEST_F(CourseAutomaticEvaluation, TheExpectedCourseSizeIsTheSubjectsChoicesOverItsCourses) {
    jg.fach("A");
    jg.fach("B");
    jg.fach("C");
    jg.kurs("A1", "A");
    jg.kurs("A2", "A");
    jg.kurs("B1", "B");
    jg.schuelerNeu("Eins", {{"A", ""}, {"B", ""}, {"C", ""}});
    jg.schuelerNeu("Zwei", {{"A", ""}, {"A", ""}});
    jg.schuelerNeu("Drei", {{"A", ""}, {"B", ""}});
    ASSERT_TRUE(laden(3));
    tFachKursgroessen groesse;
    // Preset so the test shows that a subject without a course is overwritten, not left alone.
    groesse[3] = 42;

    // A's choices are 1 + 2 + 1 = 4 over two courses; B has 2 choices in one course.
    KursgroessenBerechnen(groesse);

    EXPECT_DOUBLE_EQ(groesse[1], 2.0); // 4 choices, 2 courses
    EXPECT_DOUBLE_EQ(groesse[2], 2.0);
    EXPECT_DOUBLE_EQ(groesse[3], 0.0); // no course
}
