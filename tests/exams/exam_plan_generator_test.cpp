/*
 * Checks the test-support exam plan generator. Identical options give identical students, exams
 * and boards, while changing only the seed gives different students. The full options reach fixed
 * counts, and the generated data must agree with itself: teacher short forms are unique, student
 * names are unique, and every examination slot refers to a generated student.
 */
#include "tests/support/exam_plan_generator.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(ExamPlanGenerator, TheSameSeedGivesTheSamePlan) {
    const ExamPlanOptions o;
    const ExamPlan a = generateExamPlan(o);
    const ExamPlan b = generateExamPlan(o);
    EXPECT_EQ(*a.students, *b.students);
    EXPECT_EQ(*a.exams, *b.exams);
    EXPECT_EQ(*a.boards, *b.boards);
    ExamPlanOptions anders = o;
    anders.seed = 2;
    // Only the seed differs from the options used above.
    EXPECT_FALSE(*generateExamPlan(anders).students == *a.students);
}

TEST(ExamPlanGenerator, AFullPlanReachesEveryLimitWithConsistentData) {
    const ExamPlan plan = generateExamPlan(fullExamPlanOptions());
    EXPECT_EQ(plan.studentCount, 500);
    EXPECT_EQ(plan.teacherCount, 255);
    EXPECT_EQ(plan.boardCount, 300);
    EXPECT_EQ(plan.supervisionCount, 100);
    ASSERT_EQ(plan.examCount, 3000);

    QSet<QString> kurz;
    for (int t = 1; t <= plan.teacherCount; ++t)
        kurz.insert((*plan.teachers)[t].lKurzform.toString());
    // One distinct short form per teacher, so no two of the 255 teachers share one.
    EXPECT_EQ(kurz.size(), 255);
    for (int s = 1; s <= plan.subjectCount; ++s)
        EXPECT_TRUE((*plan.subjects)[s].fArt >= 1 && (*plan.subjects)[s].fArt <= 30);

    QSet<int> stufen;
    for (int c = 1; c <= plan.classCount; ++c)
        stufen.insert((*plan.classes)[c].kStufe);
    EXPECT_EQ(stufen, (QSet<int>{9, 10}));

    QSet<QString> namen;
    QSet<QString> gruppen;
    int zusatz = 0;
    int hs = 0;
    // Students are indexed from 1; each one must have its third examination subject filled in both
    // subject fields.
    for (int i = 1; i <= plan.studentCount; ++i) {
        const tRecSeSchueler& s = (*plan.students)[i];
        namen.insert(s.sNachname + QStringLiteral(", ") + s.sVorname);
        EXPECT_FALSE(s.sPrFach[3].isEmpty());
        EXPECT_FALSE(s.sPrSFach[3].isEmpty());
        hs += s.sBildungsgangHS ? 1 : 0;
        for (int p = 1; p <= 5; ++p) {
            zusatz += s.sPrZusatz[p] ? 1 : 0;
            if (!s.sPrGruppe[p].isEmpty())
                gruppen.insert(s.sPrGruppe[p].toString());
        }
    }
    EXPECT_EQ(namen.size(), 500);
    EXPECT_GT(zusatz, 0);
    EXPECT_GT(hs, 0);
    // Group labels are shared across students and subjects, so the distinct count lies between 100
    // and the 500 students.
    EXPECT_GT(gruppen.size(), 100);
    EXPECT_LE(gruppen.size(), 500);
    EXPECT_TRUE(gruppen.contains(QStringLiteral("100")));

    // Every slot holds an examination of a student; a group shares its start.
    int mitKommission = 0;
    for (int i = 1; i <= plan.examCount; ++i) {
        const tRecSePruefung& r = (*plan.exams)[i];
        // Slots are laid out 30 to a bar; for example, exam 31 is bar 2, slot 1.
        EXPECT_EQ(r.Leiste, (i - 1) / 30 + 1);
        EXPECT_EQ(r.PrNr, (i - 1) % 30 + 1);
        ASSERT_TRUE(namen.contains(r.Schueler)) << i;
        mitKommission += r.Lehrer[2].isEmpty() ? 0 : 1;
        // Only slots after the first in a bar are compared with their predecessor, which lies in
        // the same bar.
        if (r.PrNr > 1 && !r.Gruppe.isEmpty()) {
            const tRecSePruefung& vor = (*plan.exams)[i - 1];
            if (vor.Gruppe == r.Gruppe && vor.Fach == r.Fach) {
                EXPECT_TRUE(SameDateTime(vor.Beginn, r.Beginn)) << i;
            }
        }
    }
    // More than 2000 of the 3000 examinations name a second teacher.
    EXPECT_GT(mitKommission, 2000);
}

} // namespace
