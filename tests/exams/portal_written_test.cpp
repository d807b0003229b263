/*
 * Checks how written exam marks are counted per subject and grade. SchriftlicheTeilnehmerZaehlen
 * and SchriftlicheNotenZaehlen fill, for each subject, participant counts, averages and four mark
 * matrices. There is one matrix per term (1 for the regular sitting, 2 for a Nachtermin) and sex,
 * each indexed by exam mark P and year mark J from 0 to 6. Row 0 and column 0 of a matrix hold
 * sums over the other mark, and in NotenAnzahl and TeilnehmerAnzahl a term or sex of 0 means all
 * of them. A mark pair enters the matrices and averages only when both marks lie in 1..6.
 */
#include "exams/portal_subjects.h"
#include "exams/portal_written.h"
#include "tests/exams/portal_fixture.h"
#include "tests/support/exam_plan_generator.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

class PortalWritten : public PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        Fach("D", 12);
        M = Fach("M", 4);
        Klasse("10a", 10);
        Klasse("9a", 9);
    }
    // The written-mark record of one subject index in a grade's table.
    const tRecFachNotenSchr& Noten(int aStufe, int aFach) { return (*d().Stufe(aStufe).NotenSchr)[aFach]; }
    // Counts participants before marks, with the arguments every test here uses.
    void Zaehlen(int aStufe) {
        SchriftlicheTeilnehmerZaehlen(aStufe, -1, -1);
        SchriftlicheNotenZaehlen(aStufe, 0, 0, 0, 0);
    }
    int M = 0;
};

// Every cell of the four matrices, sums included, and the participants and averages.
TEST_F(PortalWritten, MatricesParticipantsAndAveragesOfAFixture) {
    Schriftlich(Schueler("Adam", "10a", "m"), 2, "M", 2, 3);
    Schriftlich(Schueler("Berg", "10a", "w"), 2, "M", 2, 3);
    Schriftlich(Schueler("Cord", "10a", "w"), 2, "M", 1, 1, true);
    Schriftlich(Schueler("Dorn", "10a", "m"), 2, "M", 5, 4);
    Schriftlich(Schueler("Ernst", "10a", "m"), 2, "M");             // no marks
    Schriftlich(Schueler("Frank", "10a", "w"), 2, "M", 0, 3, true); // exam mark missing
    Schriftlich(Schueler("Gabel", "10a", "w"), 2, "M", 7, 2);       // exam mark out of range
    Schriftlich(Schueler("Hahn", "10a", "m", false), 2, "M", 1, 1); // not chosen
    // Igel is chosen but marked as taking no exam, so she counts nowhere.
    const int keine = Schueler("Igel", "10a", "w");
    S(keine).sKeinePruefung = true;
    Schriftlich(keine, 2, "M", 1, 1);
    Schriftlich(Schueler("Jung", "10a", ""), 2, "M", 6, 6);        // no sex: male
    Schriftlich(Schueler("Kern", "10a", "W"), 2, "M", 3, 5, true); // not exactly "w": male
    Schriftlich(Schueler("Lang", "9a", "w"), 2, "M", 1, 1);        // the other grade
    Zaehlen(10);

    // {term, sex} -> the cells [P][J] with their counts.
    using Zellen = std::map<std::pair<int, int>, int>;
    // Term 1 males hold Adam (2,3), Dorn (5,4) and Jung (6,6). Term 2 females hold only Cord
    // (1,1), because Frank's P of 0 keeps her out, and Gabel's P of 7 keeps her out of term 1.
    const std::map<std::pair<int, int>, Zellen> erwartet = {
        {{1, 1}, {{{2, 3}, 1}, {{5, 4}, 1}, {{6, 6}, 1}}},
        {{1, 2}, {{{2, 3}, 1}}},
        {{2, 1}, {{{3, 5}, 1}}},
        {{2, 2}, {{{1, 1}, 1}}},
    };
    const tRecFachNotenSchr& n = Noten(10, M);
    for (const auto& [matrix, zellen] : erwartet) {
        const tNotenMatrix& m = NotenMatrix(n, matrix.first, matrix.second);
        for (int p = 0; p <= 6; ++p) {
            for (int j = 0; j <= 6; ++j) {
                int soll = 0;
                for (const auto& [zelle, anzahl] : zellen) {
                    // Inner cells count exact pairs, row 0 sums a J column over all P, and column
                    // 0 sums a P row over all J. Cell [0][0] is expected to stay 0.
                    if (p != 0 && j != 0)
                        soll += zelle == std::pair{p, j} ? anzahl : 0;
                    else if (p == 0 && j != 0)
                        soll += zelle.second == j ? anzahl : 0;
                    else if (j == 0 && p != 0)
                        soll += zelle.first == p ? anzahl : 0;
                }
                EXPECT_EQ(m[std::size_t(p)][std::size_t(j)], soll)
                    << "term " << matrix.first << " sex " << matrix.second << " [" << p << "][" << j << "]";
            }
        }
    }
    // Term and sex 0 mean all: P 2 with J 3 matches Adam and Berg, which gives 2.
    EXPECT_EQ(NotenAnzahl(n, 0, 0, 2, 3), 2);
    EXPECT_EQ(NotenAnzahl(n, 0, 1, 0, 3), 1);
    EXPECT_EQ(NotenAnzahl(n, 2, 0, 1, 0), 1);

    // Participants [term][sex]: Adam, Berg, Dorn, Ernst, Gabel, Jung first; Cord, Frank, Kern later.
    const int teilnehmer[3][3] = {{9, 5, 4}, {6, 4, 2}, {3, 1, 2}};
    // Participants include those whose marks miss the matrices, namely Ernst, Frank and Gabel. So
    // term 1 has 6 participants but only 4 matrix entries.
    for (int t = 0; t <= 2; ++t) {
        for (int g = 0; g <= 2; ++g)
            EXPECT_EQ(TeilnehmerAnzahl(n, t, g), teilnehmer[t][g]) << "term " << t << " sex " << g;
    }

    // Averages [sex][term], exam mark and year mark.
    const double pSoll[3][3] = {{19.0 / 6, 15.0 / 4, 4.0 / 2}, {16.0 / 4, 13.0 / 3, 3.0}, {3.0 / 2, 2.0, 1.0}};
    const double jSoll[3][3] = {{22.0 / 6, 16.0 / 4, 6.0 / 2}, {18.0 / 4, 13.0 / 3, 5.0}, {4.0 / 2, 3.0, 1.0}};
    for (int g = 0; g <= 2; ++g) {
        for (int t = 0; t <= 2; ++t) {
            EXPECT_DOUBLE_EQ(n.DurchschnittP[g][t], pSoll[g][t]) << "sex " << g << " term " << t;
            EXPECT_DOUBLE_EQ(n.DurchschnittJ[g][t], jSoll[g][t]) << "sex " << g << " term " << t;
        }
    }
    // Two decimals with a comma: 19/6 = 3.1667 shows as "3,17".
    EXPECT_EQ(DurchschnittText(n.DurchschnittP[0][0]), QStringLiteral("3,17"));
    EXPECT_EQ(DurchschnittText(n.DurchschnittJ[1][1]), QStringLiteral("4,33"));

    // Nothing of grade 10 reaches grade 9, and the other subject stays empty.
    EXPECT_EQ(TeilnehmerAnzahl(Noten(9, M), 0, 0), 0);
    EXPECT_EQ(TeilnehmerAnzahl(Noten(10, 1), 0, 0), 0);
}

TEST_F(PortalWritten, OnlyMarksOfOneToSixReachTheMatrices) {
    struct Fall {
        int p;
        int j;
        bool inMatrix;
    };
    const Fall faelle[] = {{0, 0, false},  {0, 3, false},  {3, 0, false}, {7, 3, false}, {3, 7, false},
                           {-1, 3, false}, {3, -2, false}, {1, 1, true},  {6, 6, true},  {1, 6, true}};
    for (const Fall& f : faelle) {
        // Each case starts from fresh working data, so M is subject 1 and earlier cases leave
        // nothing behind.
        SchulportalDatenAnlegen();
        Fach("M", 4);
        Klasse("10a", 10);
        Schriftlich(Schueler("Adam", "10a", "w"), 1, "M", f.p, f.j);
        Zaehlen(10);
        const tRecFachNotenSchr& n = Noten(10, 1);
        const QString fall = QStringLiteral("P %1 J %2").arg(f.p).arg(f.j);
        // The single female first-term student always counts as a participant, whatever her marks.
        EXPECT_EQ(TeilnehmerAnzahl(n, 1, 2), 1) << qPrintable(fall);
        int zellen = 0;
        for (int p = 1; p <= 6; ++p) {
            for (int j = 1; j <= 6; ++j)
                zellen += NotenAnzahl(n, 0, 0, p, j);
        }
        EXPECT_EQ(zellen, f.inMatrix ? 1 : 0) << qPrintable(fall);
        EXPECT_EQ(NotenMatrix(n, 1, 2)[0][0], 0) << qPrintable(fall);
        EXPECT_DOUBLE_EQ(n.DurchschnittP[0][0], f.inMatrix ? f.p : 0.0) << qPrintable(fall);
        EXPECT_DOUBLE_EQ(n.DurchschnittJ[2][1], f.inMatrix ? f.j : 0.0) << qPrintable(fall);
        EXPECT_EQ(DurchschnittText(n.DurchschnittJ[2][1]),
                  f.inMatrix ? QString::number(f.j) + QStringLiteral(",00") : QStringLiteral("0,00"))
            << qPrintable(fall);
    }
}

TEST_F(PortalWritten, UnknownSubjectsCountNowhereAndRecountsStartAfresh) {
    const int a = Schueler("Adam", "10a");
    Schriftlich(a, 1, "m", 1, 1); // the case differs: unknown
    Schriftlich(a, 2, "M", 2, 2);
    // Counting twice must still give 1, so each count starts afresh, and "m" must not match M.
    Zaehlen(10);
    Zaehlen(10);
    EXPECT_EQ(TeilnehmerAnzahl(Noten(10, M), 0, 0), 1);
    EXPECT_EQ(NotenAnzahl(Noten(10, M), 1, 1, 2, 2), 1);
    int alle = 0;
    for (int f = 1; f <= MaxFaecher; ++f)
        alle += TeilnehmerAnzahl(Noten(10, f), 0, 0);
    EXPECT_EQ(alle, 1);
}

TEST_F(PortalWritten, GradeNineCountsItsTrackAndFirstWrittenSubject) {
    // Adam's class starts with 9, so the fixture puts him on the lower-secondary track, which
    // counts without a first written subject.
    const int hs = Schueler("Adam", "9a");
    Schriftlich(hs, 2, "M", 1, 2);
    const int rs = Schueler("Berg", "9a");
    S(rs).sBildungsgangHS = false;
    Schriftlich(rs, 2, "M", 1, 2); // without a first written subject: no BLF
    const int rsMit = Schueler("Cord", "9a");
    S(rsMit).sBildungsgangHS = false;
    Schriftlich(rsMit, 1, "D", 3, 3);
    Schriftlich(rsMit, 2, "M", 1, 2);
    Zaehlen(9);
    // Adam and Cord count, both male and first-term with P 1 and J 2; Berg is left out.
    EXPECT_EQ(TeilnehmerAnzahl(Noten(9, M), 0, 0), 2);
    EXPECT_EQ(NotenAnzahl(Noten(9, M), 1, 1, 1, 2), 2);
    EXPECT_EQ(TeilnehmerAnzahl(Noten(10, M), 0, 0), 0);
}

TEST_F(PortalWritten, AGeneratedYearGroupAddsUp) {
    ExamPlanOptions o;
    o.seed = 7;
    o.students = 300;
    installExamPlan(generateExamPlan(o));
    SchulportalDatenKopieren();
    for (int i = 1; i <= d().Schueler.AnzSchueler; ++i)
        d().Gewaehlt.Add(d().Schueler.Name(i));
    PruefungsfaecherVereinheitlichen();
    for (int stufe : {9, 10}) {
        Zaehlen(stufe);
        // belegt counts the known written subjects in slots 1..4 of each student the grade counts.
        // It must equal the participants summed over all subjects, so a student is a participant
        // of each subject sat.
        int belegt = 0;
        for (int i = 1; i <= d().Schueler.AnzSchueler; ++i) {
            if (!PortalSchuelerZaehlt(stufe, i))
                continue;
            for (int k = 1; k <= 4; ++k)
                belegt += d().Faecher.Index(S(i).sPrSFach[k].toString()) != 0 ? 1 : 0;
        }
        ASSERT_GT(belegt, 0) << stufe;
        int teilnehmer = 0;
        for (int f = 1; f <= MaxFaecher; ++f) {
            const tRecFachNotenSchr& n = Noten(stufe, f);
            teilnehmer += TeilnehmerAnzahl(n, 0, 0);
            // A subject's total splits exactly into male and female, because any sex other than
            // "w" counts as male.
            EXPECT_EQ(TeilnehmerAnzahl(n, 0, 0), TeilnehmerAnzahl(n, 0, 1) + TeilnehmerAnzahl(n, 0, 2));
            // The generator's marks all lie in 1..6: every participant is in a cell.
            int zellen = 0;
            for (int p = 1; p <= 6; ++p) {
                int zeile = 0;
                for (int j = 1; j <= 6; ++j)
                    zeile += NotenAnzahl(n, 0, 0, p, j);
                // Column 0 of each P row must equal the sum of that row's cells.
                EXPECT_EQ(NotenAnzahl(n, 0, 0, p, 0), zeile) << f << " P " << p;
                zellen += zeile;
            }
            EXPECT_EQ(zellen, TeilnehmerAnzahl(n, 0, 0)) << f;
        }
        EXPECT_EQ(teilnehmer, belegt) << stufe;
    }
}

// Shares add " %" to the same two-decimal comma form; 2/3 rounds to "0,67" and 100/3 to "33,33".
TEST(PortalTexts, AveragesAndSharesWithTheDecimalComma) {
    EXPECT_EQ(DurchschnittText(0), QStringLiteral("0,00"));
    EXPECT_EQ(DurchschnittText(2.0 / 3), QStringLiteral("0,67"));
    EXPECT_EQ(DurchschnittText(6), QStringLiteral("6,00"));
    EXPECT_EQ(AnteilText(0), QStringLiteral("0,00 %"));
    EXPECT_EQ(AnteilText(100), QStringLiteral("100,00 %"));
    EXPECT_EQ(AnteilText(100.0 / 3), QStringLiteral("33,33 %"));
}

} // namespace
