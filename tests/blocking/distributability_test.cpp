// The distributability test of one student and its building blocks.
#include "tests/blocking/engine_fixture.h"

#include "blocking/engine_edits.h"

#include <algorithm>
#include <vector>

namespace {

// Fixture for the distributability tests; its helpers build year groups in which each subject's
// single course stands alone in its own rail.
class BlockingEngineSearch : public EngineTest {
protected:
    // Subject "F<n>" with one course "K<n>" (2 hours) in rail n, for n = 1..anzahl.
    void einFachJeSchiene(int anzahl) {
        // For n = 3, subjects F1..F3 get courses K1..K3, and course Kn fills slot 1 of rail n with
        // 2 hours. Each subject can then be placed only in the rail of the same number.
        for (int n = 1; n <= anzahl; ++n) {
            const QString fach = QStringLiteral("F%1").arg(n);
            jg.fach(fach);
            jg.kurs(QStringLiteral("K%1").arg(n), fach);
            (*jg.schienen)[n].siKurs[1] = QStringLiteral("K%1").arg(n);
            (*jg.schienen)[n].siStunden[1] = 2;
        }
    }
    // A student choosing F1..F<anzahl> without courses.
    int alleWaehlen(int anzahl) {
        // Starts a student with no choices, then writes F1..F<anzahl> into choice slots 1..anzahl
        // with every course left empty, so every choice is open. The student's index is returned
        // for the calls under test.
        const int i = jg.schuelerNeu(QStringLiteral("Schüler"), {});
        for (int n = 1; n <= anzahl; ++n)
            (*jg.schueler)[i].sFach[n] = QStringLiteral("F%1").arg(n);
        return i;
    }
};

TEST_F(BlockingEngineSearch, AStudentWithACourseForEveryChoiceIsDistributable) {
    jg.fach(QStringLiteral("D"));
    jg.fach(QStringLiteral("M"));
    jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
    jg.kurs(QStringLiteral("M1"), QStringLiteral("M"));
    // Both courses in no rail at all, even both in one rail: nothing is searched.
    jg.schuelerNeu(QStringLiteral("Adam"), {{"D", "D1"}, {"M", "M1"}, {"XX", ""}});
    // Berg chooses D without a course, so D is an open subject whose only course, D1, stands in no
    // rail.
    jg.schuelerNeu(QStringLiteral("Berg"), {{"D", ""}});
    ASSERT_TRUE(laden());
    // Adam's result does not depend on the first argument, which says whether subjects whose
    // course stands in no rail count. Both values are checked.
    for (bool alle : {false, true})
        EXPECT_TRUE(SchuelerAufteilbar(alle, 1, 1, 15));
    // Berg's D course has all its hours still to place: left out unless all count.
    EXPECT_TRUE(SchuelerAufteilbar(false, 2, 1, 15));
    // Once all open subjects count, Berg's D must be placed, but D1 stands in no rail, so no rail
    // in 1..15 can take it.
    EXPECT_FALSE(SchuelerAufteilbar(true, 2, 1, 15));
}

TEST_F(BlockingEngineSearch, WhichOpenSubjectsCount) {
    // Z: its only course stands in rail 4 with 2 of its 4 hours. W: its course is
    // placed whole in rail 5. N: no course at all. Q: its course in no rail.
    jg.fach(QStringLiteral("Z"), 4);
    jg.fach(QStringLiteral("W"));
    jg.fach(QStringLiteral("N"));
    jg.fach(QStringLiteral("Q"));
    jg.kurs(QStringLiteral("Z1"), QStringLiteral("Z"), 4);
    jg.kurs(QStringLiteral("W1"), QStringLiteral("W"), 2);
    jg.kurs(QStringLiteral("Q1"), QStringLiteral("Q"), 2);
    jg.schiene(4, {{"Z1", 2}});
    jg.schiene(5, {{"W1", 2}});
    jg.schuelerNeu(QStringLiteral("Z"), {{"Z", ""}, {"W", ""}});
    jg.schuelerNeu(QStringLiteral("N"), {{"W", ""}, {"N", ""}});
    jg.schuelerNeu(QStringLiteral("Q"), {{"W", ""}, {"Q", ""}});
    ASSERT_TRUE(laden());
    // Each case is a student index, the value of the first argument and the expected answer over
    // rails 1..15.
    struct Fall {
        int schueler;
        bool alle;
        bool erwartet;
    };
    const Fall faelle[] = {
        {1, false, true},  {1, true, true},  // Z counts only with all, and has rail 4
        {2, false, false}, {2, true, false}, // N has nothing to place and no rail
        {3, false, true},  {3, true, false}, // Q's hours are all unplaced
    };
    // SCOPED_TRACE names the student and the flag, so a failing row can be told apart from the
    // others.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "student " << f.schueler << " all " << f.alle);
        EXPECT_EQ(SchuelerAufteilbar(f.alle, f.schueler, 1, 15), f.erwartet);
    }
}

TEST_F(BlockingEngineSearch, MoreOpenSubjectsThanFreeRailsFailAtOnce) {
    // Rails 1..4 each hold a course of F1, F2 and F3; D1 stands in rail 3.
    for (int f = 1; f <= 3; ++f)
        jg.fach(QStringLiteral("F%1").arg(f));
    jg.fach(QStringLiteral("D"));
    jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
    // Rail s, slot f holds K<f>_<s> of subject F<f> with 2 hours. Each of rails 1..4 therefore
    // offers all three F subjects.
    for (int s = 1; s <= 4; ++s) {
        for (int f = 1; f <= 3; ++f) {
            jg.kurs(QStringLiteral("K%1_%2").arg(f).arg(s), QStringLiteral("F%1").arg(f));
            (*jg.schienen)[s].siKurs[f] = QStringLiteral("K%1_%2").arg(f).arg(s);
            (*jg.schienen)[s].siStunden[f] = 2;
        }
    }
    (*jg.schienen)[3].siKurs[4] = "D1";
    (*jg.schienen)[3].siStunden[4] = 2;
    // Adam has three open F subjects and D fixed to D1. D1 stands in rail 3, which keeps rail 3
    // from his open subjects.
    jg.schuelerNeu(QStringLiteral("Adam"), {{"F1", ""}, {"F2", ""}, {"F3", ""}, {"D", "D1"}});
    ASSERT_TRUE(laden(4));

    EXPECT_FALSE(SchuelerAufteilbar(false, 1, 1, 3)); // three open subjects, rails 1 and 2 free
    EXPECT_TRUE(SchuelerAufteilbar(false, 1, 1, 4));
    // Course 1 is D1, created first, so this removes Adam's D1 and D becomes a fourth open
    // subject.
    SchuelerKursEntfernen(1, 1);
    EXPECT_TRUE(SchuelerAufteilbar(false, 1, 1, 4));  // D takes rail 3 now
    EXPECT_FALSE(SchuelerAufteilbar(false, 1, 1, 3)); // four subjects, three rails
    // A range whose first rail lies past its last holds no rail, so nothing can be placed.
    EXPECT_FALSE(SchuelerAufteilbar(false, 1, 3, 2)); // an empty range
}

// X1 stands in rails 3 and 7 (2 + 2 hours).
class BlockingEngineSearchPartner : public BlockingEngineSearch {
protected:
    // Builds X1, a 4-hour course split 2 + 2 over rails 3 and 7, with B1 beside it in rail 7. Each
    // Y course goes into the rail given by its pair with 2 hours.
    void aufbau(std::initializer_list<std::pair<const char*, int>> yKurse) {
        jg.fach(QStringLiteral("X"), 4);
        jg.fach(QStringLiteral("Y"));
        jg.fach(QStringLiteral("B"));
        jg.kurs(QStringLiteral("X1"), QStringLiteral("X"), 4);
        jg.kurs(QStringLiteral("B1"), QStringLiteral("B"));
        jg.schiene(3, {{"X1", 2}});
        jg.schiene(7, {{"X1", 2}, {"B1", 2}});
        for (const auto& [kurs, schiene] : yKurse) {
            jg.kurs(QString::fromLatin1(kurs), QStringLiteral("Y"));
            tRecSeSchiene& r = (*jg.schienen)[schiene];
            // l walks to the first empty slot, so a Y course joins courses already in that rail.
            // For example, Y1 in rail 7 lands in slot 3, behind X1 and B1.
            int l = 1;
            while (!r.siKurs[l].isEmpty())
                ++l;
            r.siKurs[l] = kurs;
            r.siStunden[l] = 2;
        }
    }
};

// Each row varies Adam's other choices. X can only be placed if both rail 3 and rail 7 stay free
// for it.
TEST_F(BlockingEngineSearchPartner, ACourseInTwoRailsTakesBoth) {
    struct Fall {
        const char* name;
        std::initializer_list<std::pair<const char*, int>> yKurse;
        bool mitY;
        bool mitB1; // the student attends B1 in rail 7
        bool erwartet;
    };
    const Fall faelle[] = {
        {"X alone", {}, false, false, true},
        {"rail 7 taken by B1", {}, false, true, false},
        {"Y only in rail 7", {{"Y1", 7}}, true, false, false},
        {"Y only in rail 3", {{"Y1", 3}}, true, false, false},
        {"Y in rail 5", {{"Y1", 5}}, true, false, true},
        {"Y in rail 3 or 5", {{"Y1", 3}, {"Y2", 5}}, true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The store and the year group's counts and rails are reset, so every case starts from an
        // empty group and builds only its own courses.
        BlockungSpeicherAnlegen();
        jg.anzFaecher = jg.anzKurse = jg.anzSchueler = 0;
        *jg.schienen = tArrSeSchiene();
        aufbau(f.yKurse);
        const int i = jg.schuelerNeu(QStringLiteral("Adam"), {{"X", ""}});
        // X is in choice slot 1. Y, and then B fixed to B1, follow in the next slots through ++l.
        int l = 1;
        if (f.mitY)
            (*jg.schueler)[i].sFach[++l] = "Y";
        if (f.mitB1) {
            (*jg.schueler)[i].sFach[++l] = "B";
            (*jg.schueler)[i].sKurs[l] = "B1";
        }
        ASSERT_TRUE(laden(10));
        // No features are set here, so the plain test and the feature-aware test must give the
        // same answer.
        EXPECT_EQ(SchuelerAufteilbar(false, i, 1, 10), f.erwartet);
        EXPECT_EQ(SchuelerAufteilbarMitMerkmalen(false, i, 1, 10), f.erwartet);
    }
}

TEST_F(BlockingEngineSearchPartner, MatricesAndSolutionsNameThePartnerPosition) {
    aufbau({{"Y1", 5}, {"Y2", 3}});
    jg.schuelerNeu(QStringLiteral("Adam"), {{"X", ""}, {"Y", ""}});
    ASSERT_TRUE(laden(10));

    // F lists the open subjects, X then Y. R maps positions 1..3 to rails 3, 5 and 7.
    OneBased<int, MaxFachwahlen> F;
    F[1] = 1; // X
    F[2] = 2; // Y
    OneBased<int, MaxBlockSchienen> R;
    R[1] = 3;
    R[2] = 5;
    R[3] = 7;
    // M marks which position can take which subject. P names the partner position that a split
    // course needs as well, with 0 for none.
    tAufteilungsMatrix M, P;
    AufteilungsmatrizenAufbauen(2, 3, F, P, M, R);
    EXPECT_EQ(M[1][1], 1);
    EXPECT_EQ(P[1][1], 3); // X in rail 3 also takes rail 7, position 3
    EXPECT_EQ(M[3][1], 1);
    EXPECT_EQ(P[3][1], 1);
    EXPECT_EQ(M[2][1], 0);
    EXPECT_EQ(M[1][2], 1); // Y2 in rail 3
    EXPECT_EQ(P[1][2], 0);
    EXPECT_EQ(M[2][2], 1);

    std::vector<tAufteilung> loesungen, partner;
    int anzahl = 0;
    // Both solutions put X in rail 3 or rail 7 together with its partner position. A solution with
    // Y in rail 3 cannot hold X as well.
    ASSERT_TRUE(AlleAufteilungenSuchen(2, 3, M, loesungen, partner, anzahl, P));
    ASSERT_EQ(anzahl, 2);
    EXPECT_EQ(loesungen[0][1], 1);
    EXPECT_EQ(loesungen[0][2], 2);
    EXPECT_EQ(partner[0][1], 3);
    EXPECT_EQ(partner[0][2], 0);
    EXPECT_EQ(loesungen[1][1], 3);
    EXPECT_EQ(partner[1][1], 1);

    // Without rail 7 among the free rails, X cannot be taken in rail 3.
    R[3] = 0;
    // Only positions 1 and 2 (rails 3 and 5) are free. X in rail 3 finds no partner position, so X
    // has no place and the search finds no solution.
    AufteilungsmatrizenAufbauen(2, 2, F, P, M, R);
    EXPECT_EQ(M[1][1], 0);
    EXPECT_FALSE(AlleAufteilungenSuchen(2, 2, M, loesungen, partner, anzahl, P));
    EXPECT_EQ(anzahl, 0);
}

// Student 1 chooses F1..F15 and student 2 chooses F1..F14, each subject bound to the rail of its
// number.
TEST_F(BlockingEngineSearch, AllFifteenChoicesArePlaced) {
    einFachJeSchiene(15);
    alleWaehlen(15);
    alleWaehlen(14);
    ASSERT_TRUE(laden(20));
    EXPECT_TRUE(SchuelerAufteilbar(false, 1, 1, 20));
    EXPECT_TRUE(SchuelerAufteilbar(false, 2, 1, 20));
    // Rails 1..14 exclude rail 15, which is student 1's only place for F15. Student 2 did not
    // choose F15.
    EXPECT_FALSE(SchuelerAufteilbar(false, 1, 1, 14)); // F15 stands in rail 15
    EXPECT_TRUE(SchuelerAufteilbar(false, 2, 1, 14));
    EXPECT_TRUE(SchuelerAufteilbarMitMerkmalen(true, 1, 1, 15));

    OneBased<int, MaxFachwahlen> F;
    int n = 0;
    // Collects student 1's open subjects: n becomes 15, and F[15] is subject 15.
    OffeneFaecherSuchen(1, n, F);
    ASSERT_EQ(n, 15);
    EXPECT_EQ(F[15], 15);
    OneBased<int, MaxBlockSchienen> R;
    // Positions 1..20 map one to one onto rails 1..20.
    for (int s = 1; s <= 20; ++s)
        R[s] = s;
    tAufteilungsMatrix M, P;
    AufteilungsmatrizenAufbauen(15, 20, F, P, M, R);
    tAufteilung W;
    // Every subject fits only the position of its own number, so the one assignment found is W[q]
    // = q.
    ASSERT_TRUE(FaecherAufSchienenVerteilen(15, 20, M, W, P));
    for (int q = 1; q <= 15; ++q)
        EXPECT_EQ(W[q], q);
}

TEST_F(BlockingEngineSearch, TheFirstAndAllAssignmentsInOrder) {
    tAufteilungsMatrix M, P;
    // Subject 1 in positions 1 and 2, subject 2 only in 1: the first way is (2, 1).
    M[1][1] = 1;
    M[2][1] = 1;
    M[1][2] = 2;
    tAufteilung W;
    // Subject 2 fits only position 1, so subject 1 has to take position 2.
    ASSERT_TRUE(FaecherAufSchienenVerteilen(2, 2, M, W, P));
    EXPECT_EQ(W[1], 2);
    EXPECT_EQ(W[2], 1);
    EXPECT_FALSE(FaecherAufSchienenVerteilen(3, 2, M, W, P)); // more subjects than rails
    // The failed call leaves W cleared rather than holding a partial assignment.
    EXPECT_EQ(W[1], 0);
    // A call with zero subjects fails as well.
    EXPECT_FALSE(FaecherAufSchienenVerteilen(0, 2, M, W, P));

    // Six subjects that fit every one of 20 rails: 20*19*...*15 ways, 2000 kept.
    for (int p = 1; p <= 20; ++p) {
        // Every position fits every one of the six subjects, so there are 20·19·18·17·16·15 =
        // 27,907,200 ways in all, far more than are kept.
        for (int q = 1; q <= 6; ++q)
            M[p][q] = 1;
    }
    std::vector<tAufteilung> loesungen, partner;
    int anzahl = 0;
    // The count stops at MaxAufteilungen, and exactly that many solutions are stored.
    ASSERT_TRUE(AlleAufteilungenSuchen(6, 20, M, loesungen, partner, anzahl, P));
    ASSERT_EQ(anzahl, MaxAufteilungen);
    ASSERT_EQ(int(loesungen.size()), MaxAufteilungen);
    const int erste[] = {1, 2, 3, 4, 5, 6};
    const int zweite[] = {1, 2, 3, 4, 5, 7};
    for (int q = 1; q <= 6; ++q) {
        EXPECT_EQ(loesungen[0][q], erste[q - 1]);
        EXPECT_EQ(loesungen[1][q], zweite[q - 1]);
    }
    // Each stored solution must come strictly before the next one on items 1..6. The results are
    // therefore in ascending order, the last subject changing first, with no duplicates.
    for (int r = 1; r < anzahl; ++r)
        ASSERT_TRUE(std::lexicographical_compare(loesungen[r - 1].item + 1, loesungen[r - 1].item + 7,
                                                 loesungen[r].item + 1, loesungen[r].item + 7))
            << r;
    // With no subjects the search fails and the count is set back to 0.
    EXPECT_FALSE(AlleAufteilungenSuchen(0, 20, M, loesungen, partner, anzahl, P));
    EXPECT_EQ(anzahl, 0);
}

// Fixture for course features. A student can take G only in rail 1, since rail 2 also holds their
// H1.
class BlockingEngineFeatures : public BlockingEngineSearch {
protected:
    // G1 in rail 1 requires the feature "BIL" (or the class, per case); G2 stands in
    // rail 2, where each student already attends H1.
    void SetUp() override {
        BlockingEngineSearch::SetUp();
        jg.fach(QStringLiteral("G"));
        jg.fach(QStringLiteral("H"));
        jg.kurs(QStringLiteral("G1"), QStringLiteral("G"));
        jg.kurs(QStringLiteral("G2"), QStringLiteral("G"));
        jg.kurs(QStringLiteral("H1"), QStringLiteral("H"));
        jg.schiene(1, {{"G1", 2}});
        jg.schiene(2, {{"G2", 2}, {"H1", 2}});
    }
    // Sets feature slot m of course 1 (G1) and says whether that feature is mandatory.
    void merkmal(int m, const char* text, bool unbedingt) {
        (*jg.kurse)[1].kMerkmal[m] = text;
        (*jg.kurse)[1].kMerkmalUnbedingt[m] = unbedingt;
    }
    // Adds a student who has G open and H fixed to H1, with the given class, and writes the given
    // text into the student's feature slot 2.
    int schueler(const char* klasse, const char* merkmal2) {
        const int i = jg.schuelerNeu(QStringLiteral("S"), {{"G", ""}, {"H", "H1"}}, QString::fromLatin1(klasse));
        (*jg.schueler)[i].sMerkmal[2] = merkmal2;
        return i;
    }
};

TEST_F(BlockingEngineFeatures, MandatoryFeaturesDecideWhichCoursesFit) {
    struct Fall {
        const char* name;
        int m;
        const char* merkmal;
        bool unbedingt;
        const char* klasse;
        const char* schuelerMerkmal;
        bool passt;
    };
    const Fall faelle[] = {
        {"lacks the feature", 2, "BIL", true, "10a", "", false},
        {"has it", 2, "BIL", true, "10a", "BIL", true},
        {"letter case counts", 2, "BIL", true, "10a", "bil", false},
        {"not mandatory", 2, "BIL", false, "10a", "", true},
        {"the class as the first feature", 1, "10b", true, "10b", "", true},
        {"another class", 1, "10b", true, "10a", "", false},
        {"a class may match any feature", 3, "10b", true, "10b", "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BlockungSpeicherAnlegen();
        jg.anzSchueler = 0;
        // The courses outlive each case's reset, so all four feature slots are cleared before only
        // this case's feature is set.
        for (int m = 1; m <= 4; ++m)
            merkmal(m, "", false);
        merkmal(f.m, f.merkmal, f.unbedingt);
        const int i = schueler(f.klasse, f.schuelerMerkmal);
        ASSERT_TRUE(laden(5));
        // G1's fit follows the table. G2 has no feature set, so it fits every student.
        EXPECT_EQ(KursPasstZuSchueler(1, i), f.passt);
        EXPECT_TRUE(KursPasstZuSchueler(2, i));
        // Rail 2 is taken by H1: G is possible only in rail 1.
        EXPECT_TRUE(SchuelerAufteilbar(false, i, 1, 5));
        EXPECT_EQ(SchuelerAufteilbarMitMerkmalen(false, i, 1, 5), f.passt);
        // The feature-aware matrix marks the entry for rail 1 only when G1 fits. The entry for
        // rail 2 stays 1.
        EXPECT_EQ(z().SchieneFachMatrixMerkmale[1][1], f.passt ? 1 : 0);
        EXPECT_EQ(z().SchieneFachMatrixMerkmale[2][1], 1);
    }
    // Course 0 never fits any student.
    EXPECT_FALSE(KursPasstZuSchueler(0, 1));
}

TEST_F(BlockingEngineFeatures, StudentFeaturesAreComparedExactly) {
    const int i = schueler("10abcdef", "BIL");
    (*jg.schueler)[i].sMerkmal[1] = "SPORT";
    // The student has class "10abcdef", "SPORT" as feature 1 and "BIL" as feature 2. Each text
    // below is checked on its own against them.
    ASSERT_TRUE(laden(5));
    struct Fall {
        const char* text;
        bool erwartet;
    };
    // In the expected answers letter case matters ("bil" fails) and the empty text never matches.
    const Fall faelle[] = {{"BIL", true},       {"SPOR", true}, {"SPORT", false}, {"10abc", true},
                           {"10abcdef", false}, {"bil", false}, {"", false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(SchuelerHatMerkmal(i, QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

TEST_F(BlockingEngineSearch, CollisionsAndShortages) {
    // The last argument to jg.fach feeds the shortage checks below. SP, limited to 2, shows a
    // shortage when rail 1 holds three SP courses, while M with 0 never does.
    jg.fach(QStringLiteral("SP"), 2, 2);
    jg.fach(QStringLiteral("D"));
    jg.fach(QStringLiteral("M"), 2, 0);
    for (int n = 1; n <= 3; ++n)
        jg.kurs(QStringLiteral("SP%1").arg(n), QStringLiteral("SP"));
    jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
    jg.kurs(QStringLiteral("M1"), QStringLiteral("M"));
    jg.kurs(QStringLiteral("M2"), QStringLiteral("M"));
    jg.schiene(1, {{"SP1", 2}, {"SP2", 2}, {"SP3", 2}, {"M1", 2}, {"M2", 2}});
    jg.schiene(2, {{"SP1", 2}, {"SP2", 2}, {"D1", 2}});
    jg.schiene(12, {{"D1", 2}, {"M1", 2}});
    jg.schuelerNeu(QStringLiteral("Adam"), {{"SP", "SP3"}, {"M", "M1"}}); // both in rail 1
    jg.schuelerNeu(QStringLiteral("Berg"), {{"SP", "SP2"}, {"D", "D1"}}); // both in rail 2
    // Cram's D1 and M2 share no used rail, so Cram causes no collision.
    jg.schuelerNeu(QStringLiteral("Cram"), {{"D", "D1"}, {"M", "M2"}});   // rail 12 is not used
    jg.schuelerNeu(QStringLiteral("Dorn"), {{"SP", "SP3"}, {"D", "D1"}});
    ASSERT_TRUE(laden(10));

    // Rails 1 and 2 collide because Adam, and then Berg, attend two courses in the same rail.
    // Rails 3 and 4 hold no courses.
    EXPECT_TRUE(SchienenKollision(1));
    EXPECT_TRUE(SchienenKollision(2));
    EXPECT_FALSE(SchienenKollision(3));
    EXPECT_FALSE(SchienenKollision(4));

    struct Fall {
        int fach;
        int schiene;
        bool mangel;
    };
    const Fall faelle[] = {
        {1, 1, true},  // three SP courses, two allowed
        {1, 2, false}, // two
        {3, 1, false}, // M: no limit
        {0, 1, false}, {1, 0, false},
    };
    // The teacher and room checks are expected to agree in every row. A subject or rail numbered 0
    // never reports a shortage.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "subject " << f.fach << " rail " << f.schiene);
        EXPECT_EQ(FachLehrerMangel(f.fach, f.schiene), f.mangel);
        EXPECT_EQ(FachRaumMangel(f.fach, f.schiene), f.mangel);
    }
}

} // namespace
