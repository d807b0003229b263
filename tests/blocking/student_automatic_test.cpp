// The student automatic's tables, measures and its forced and filling phases, on small
// year groups written in the tests.
#include "blocking/student_automatic.h"
#include "tests/blocking/engine_fixture.h"
#include "tests/support/blocking_year_group.h"

#include "foundation/core/random_generator.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/fakes.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

class StudentAutomaticTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clock::install(&uhr); // the summary's time: none passes
    }
    void TearDown() override {
        Clock::install(nullptr);
        EngineTest::TearDown();
    }
    // Loads the year group and builds the automatic as its window does.
    bool oeffnen(int schienen = 15, int kursSchuelerMax = 28) {
        if (!laden(schienen))
            return false;
        sa = std::make_unique<TSchuelerAutomatik>(kursSchuelerMax);
        return sa->Aufbauen();
    }
    // The same for a year group of the test's own.
    bool oeffnenMit(KleinerJahrgang& j, int schienen = 15) {
        if (!BlockungLaden(j.jahrgang(), schienen))
            return false;
        sa = std::make_unique<TSchuelerAutomatik>(28);
        return sa->Aufbauen();
    }
    static int K(const char* kurz) { return KursIndex(QString::fromUtf8(kurz)); }
    static int F(const char* kurz) { return FachIndex(QString::fromUtf8(kurz)); }
    // The course of student s in the slot of subject f (0 when none or not chosen).
    int kursVon(int s, const char* fach) {
        const int l = sa->SaWahlPosition(s, F(fach));
        return l > 0 ? sa->SaSchueler(s).Kurs[l] : 0;
    }
    // n students who chose only `fach`, each with `kurs` stored.
    void fuellen(int n, const char* fach, const char* kurs) {
        for (int i = 0; i < n; ++i)
            jg.schuelerNeu(QStringLiteral("Fueller"), {{fach, kurs}});
    }
    // Runs with the summary box answered; returns its text.
    QString lauf() {
        dialogs->answer(mrOk);
        sa->SchuelerautomatikLauf();
        return dialogs->shown().isEmpty() ? QString() : dialogs->shown().last().text;
    }

    std::unique_ptr<TSchuelerAutomatik> sa;
    FakeClock uhr;
};

// ---- the score ----------------------------------------------------------------------------

TEST(StudentAutomaticScore, ComparesAsTheDecimalNumberOfItsDigits) {
    auto b = [](std::initializer_list<int> ziffern) {
        const std::vector<int> v(ziffern);
        return tSaBewertung::AusZiffern(v.data(), int(v.size()));
    };
    EXPECT_EQ(b({3, 3, 1}).Text(), QStringLiteral("0.0331"));
    EXPECT_EQ(b({}).Text(), QStringLiteral("0.0"));
    EXPECT_EQ(tSaBewertung::Anfang().Text(), QStringLiteral("1000"));

    struct Fall {
        std::vector<int> kleiner;
        std::vector<int> groesser;
    };
    const std::vector<int> fuenfzehnNeunen(15, 9);
    std::vector<int> fastNeunen(15, 9);
    fastNeunen[14] = 8;
    const Fall faelle[] = {
        {{3, 3}, {3, 3, 1}},           // 0.033 < 0.0331: a further digit counts
        {{2, 2, 2, 2}, {3}},           // fewer large spreads beat many small ones
        {{}, {1}},                     // no spread at all is best
        {fastNeunen, fuenfzehnNeunen}, // 15 digits differing in the last place
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kleiner.size());
        const tSaBewertung a = tSaBewertung::AusZiffern(f.kleiner.data(), int(f.kleiner.size()));
        const tSaBewertung c = tSaBewertung::AusZiffern(f.groesser.data(), int(f.groesser.size()));
        EXPECT_LT(a, c);
        EXPECT_FALSE(c < a);
    }
    // Every real score is better than the start value, the worst one included.
    EXPECT_LT(tSaBewertung::AusZiffern(fuenfzehnNeunen.data(), 15), tSaBewertung::Anfang());
}

// The digits' counts order the scores as the scores do: the first count from 9 down that
// differs, the larger count the larger score; the start value above all.
TEST(StudentAutomaticScore, DigitCountsOrderAsTheScores) {
    using Zaehlung = std::vector<int>;
    auto zaehlen = [](const tSaBewertung& b) {
        int h[10];
        b.Haeufigkeiten(h);
        return Zaehlung(h + 1, h + 10); // digits 1..9
    };
    const int ziffern[] = {9, 7, 7, 3, 1};
    EXPECT_EQ(zaehlen(tSaBewertung::AusZiffern(ziffern, 5)), (Zaehlung{1, 0, 1, 0, 0, 0, 2, 0, 1}));
    EXPECT_EQ(zaehlen(tSaBewertung::AusZiffern(ziffern, 0)), Zaehlung(9, 0));
    EXPECT_EQ(zaehlen(tSaBewertung::Anfang()), (Zaehlung{0, 0, 0, 0, 0, 0, 0, 0, tSaBewertung::MaxStellen + 1}));

    RandomGenerator rng(7);
    for (int fall = 0; fall < 2000; ++fall) {
        tSaBewertung b[2];
        Zaehlung z[2];
        for (int i = 0; i < 2; ++i) {
            std::vector<int> d(std::size_t(rng.between(0, tSaBewertung::MaxStellen)));
            for (int& ziffer : d)
                ziffer = rng.between(1, 3 + fall % 7);
            std::sort(d.begin(), d.end(), std::greater<int>());
            b[i] = tSaBewertung::AusZiffern(d.data(), int(d.size()));
            z[i] = zaehlen(b[i]);
            std::reverse(z[i].begin(), z[i].end()); // 9 first
        }
        ASSERT_EQ(b[0] < b[1], z[0] < z[1]) << fall;
        ASSERT_EQ(b[0] == b[1], z[0] == z[1]) << fall;
    }
}

// ---- measures -------------------------------------------------------------------------------

// Subjects and the counts of their courses:
//   T: T1 5, T2 7, T3 6 (all in rails)       P: P1 3, P2 0 (P2 in no rail)
//   Q: Q1 0, Q2 0                             R: no course
//   W: W1 12 (capped at 9 in a score)         U: U1 4, U2 1 (left out of the selection)
class StudentAutomaticMeasures : public StudentAutomaticTest {
protected:
    void SetUp() override {
        StudentAutomaticTest::SetUp();
        for (const char* f : {"T", "P", "Q", "R", "W", "U", "Z"})
            jg.fach(QString::fromUtf8(f));
        for (const auto& [k, f] : {std::pair{"T1", "T"},
                                   {"T2", "T"},
                                   {"T3", "T"},
                                   {"P1", "P"},
                                   {"P2", "P"},
                                   {"Q1", "Q"},
                                   {"Q2", "Q"},
                                   {"W1", "W"},
                                   {"W2", "W"},
                                   {"U1", "U"},
                                   {"U2", "U"},
                                   {"Z1", "Z"}})
            jg.kurs(QString::fromUtf8(k), QString::fromUtf8(f));
        jg.schiene(1, {{"T1", 2}, {"P1", 2}, {"Q1", 2}, {"W1", 2}, {"U1", 2}, {"Z1", 2}});
        jg.schiene(2, {{"T2", 2}, {"Q2", 2}, {"W2", 2}, {"U2", 2}});
        jg.schiene(3, {{"T3", 2}});
        fuellen(5, "T", "T1");
        fuellen(7, "T", "T2");
        fuellen(6, "T", "T3");
        fuellen(3, "P", "P1");
        fuellen(12, "W", "W1");
        fuellen(4, "U", "U1");
        fuellen(1, "U", "U2");
        // The student whose score is asked: T (2), P (3), Q (0), W (12 -> 9), U (unselected),
        // and T a second time.
        pruefling = jg.schuelerNeu(QStringLiteral("Pruefling"),
                                   {{"T", ""}, {"P", ""}, {"Q", ""}, {"W", ""}, {"U", ""}, {"R", ""}, {"T", ""}});
        ASSERT_TRUE(oeffnen());
        sa->FachGewaehlt[F("U")] = false;
    }
    int pruefling = 0;
};

TEST_F(StudentAutomaticMeasures, SpreadIsZeroWhenEitherCourseIsNone) {
    struct Fall {
        const char* fach;
        const char* kleinster;
        const char* groesster;
        int differenz;
    };
    const Fall faelle[] = {
        {"T", "T1", "T2", 2},  {"P", "P2", "P1", 3}, // the course in no rail counts as the smallest
        {"Q", "Q1", "", 0},                          // every course empty: no largest course
        {"R", "", "", 0},                            // no course at all
        {"W", "W2", "W1", 12}, {"U", "U2", "U1", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fach);
        EXPECT_EQ(sa->SaKleinsterKurs(F(f.fach)), K(f.kleinster));
        EXPECT_EQ(sa->SaGroessterKurs(F(f.fach)), K(f.groesster));
        EXPECT_EQ(sa->SaFachDifferenz(F(f.fach)), f.differenz);
    }
    // The largest over the selected subjects; U (3) is left out, W is first with 12.
    EXPECT_EQ(sa->SaGroessteDifferenz().Fach, F("W"));
    EXPECT_EQ(sa->SaGroessteDifferenz().Differenz, 12);
    sa->FachGewaehlt = OneBased<bool, MaxBlockFaecher>();
    sa->FachGewaehlt[F("Q")] = true;
    sa->FachGewaehlt[F("R")] = true;
    EXPECT_EQ(sa->SaGroessteDifferenz().Fach, 0); // every spread 0: subject 0
    EXPECT_EQ(sa->SaGroessteDifferenz().Differenz, 0);
}

TEST_F(StudentAutomaticMeasures, ScoreTakesTheSelectedChoicesCappedSortedWithoutZeros) {
    // T twice (2, 2), P 3, Q 0, W 12 -> 9, R 0; U unselected.
    EXPECT_EQ(sa->SaBewertung(pruefling).Text(), QStringLiteral("0.09322"));
}

TEST_F(StudentAutomaticMeasures, CourseChoiceTakesTheFirstOfTheFewestBelow200) {
    EXPECT_EQ(sa->SaKursInSchieneWaehlen(1, 0, F("T")), K("T1"));
    EXPECT_EQ(sa->SaKursInSchieneWaehlen(2, 0, F("Q")), K("Q2"));
    EXPECT_EQ(sa->SaKursInSchieneWaehlen(3, 0, F("Q")), 0); // no course of Q in rail 3
    EXPECT_EQ(sa->SaKursInSchieneWaehlen(1, 0, F("R")), 0);
}

TEST_F(StudentAutomaticTest, OverviewOrderIsTheExchangeSortsNotAStableOne) {
    // Spreads A 1, B 1, C 2. The exchange sort swaps A with the larger C and leaves B
    // before A; a stable sort would keep A before B.
    for (const char* f : {"A", "B", "C"})
        jg.fach(QString::fromUtf8(f));
    for (const auto& [k, f] : {std::pair{"A1", "A"}, {"A2", "A"}, {"B1", "B"}, {"B2", "B"}, {"C1", "C"}, {"C2", "C"}})
        jg.kurs(QString::fromUtf8(k), QString::fromUtf8(f));
    jg.schiene(1, {{"A1", 2}, {"B1", 2}, {"C1", 2}});
    jg.schiene(2, {{"A2", 2}, {"B2", 2}, {"C2", 2}});
    fuellen(1, "A", "A1");
    fuellen(1, "B", "B1");
    fuellen(2, "C", "C1");
    ASSERT_TRUE(oeffnen());
    EXPECT_EQ(sa->FaecherNachDifferenz(), (std::vector<int>{F("C"), F("B"), F("A")}));
}

// ---- building the tables ---------------------------------------------------------------------

// Subject E has twelve courses E1..E12, Ek alone in rail k; subjects H1..H11 one course
// each in rails 1..11. Student "Voll" attends H1..H11 and has E open; "Leer" chose E only.
class StudentAutomaticSlots : public StudentAutomaticTest {
protected:
    void SetUp() override {
        StudentAutomaticTest::SetUp();
        jg.fach(QStringLiteral("E"));
        for (int k = 1; k <= 12; ++k) {
            jg.kurs(QStringLiteral("E%1").arg(k), QStringLiteral("E"));
            (*jg.schienen)[k].siKurs[1] = QStringLiteral("E%1").arg(k);
            (*jg.schienen)[k].siStunden[1] = 2;
        }
        for (int h = 1; h <= 11; ++h) {
            jg.fach(QStringLiteral("H%1").arg(h));
            jg.kurs(QStringLiteral("HK%1").arg(h), QStringLiteral("H%1").arg(h));
            (*jg.schienen)[h].siKurs[2] = QStringLiteral("HK%1").arg(h);
            (*jg.schienen)[h].siStunden[2] = 2;
        }
        voll = jg.schuelerNeu(QStringLiteral("Voll"), {{"E", ""}});
        tRecSeSchueler& s = (*jg.schueler)[voll];
        for (int h = 1; h <= 11; ++h) {
            s.sFach[h + 1] = QStringLiteral("H%1").arg(h);
            s.sKurs[h + 1] = QStringLiteral("HK%1").arg(h);
        }
        leer = jg.schuelerNeu(QStringLiteral("Leer"), {{"E", ""}});
        ASSERT_TRUE(oeffnen());
    }
    int voll = 0;
    int leer = 0;
};

TEST_F(StudentAutomaticSlots, EverySlotOfASubjectIsKeptBeyondTen) {
    const tSaFach& e = sa->SaFaecher(F("E"));
    ASSERT_EQ(e.saSlotAnzahl, 12);
    for (int j = 0; j < 12; ++j) {
        EXPECT_EQ(e.Slots[std::size_t(j)].saKurs, K(QStringLiteral("E%1").arg(j + 1).toUtf8().constData()));
        EXPECT_EQ(e.Slots[std::size_t(j)].saSchiene, j + 1);
    }
    // The subject's maximum: its own, or the module setting when it has none.
    EXPECT_EQ(e.saMaxSchueler, 25);
    (*jg.faecher)[F("E")].fMaxSchueler = 0;
    BlockungSpeicherFreigeben();
    BlockungSpeicherAnlegen();
    ASSERT_TRUE(oeffnen(15, 31));
    EXPECT_EQ(sa->SaFaecher(F("E")).saMaxSchueler, 31);
}

TEST_F(StudentAutomaticSlots, TheTwelfthSlotIsTheOnlyChoiceAndIsForced) {
    // Rails 1..11 are taken by the student's courses: only E12 is left.
    const tSaMoeglich& moeglich = sa->SaMoeglich(voll, F("E"));
    EXPECT_EQ(moeglich.Anzahl, 1);
    EXPECT_EQ(moeglich.Kurs[1], K("E12"));
    // Twelve possible slots are counted, the first ten listed.
    const tSaMoeglich& alle = sa->SaMoeglich(leer, F("E"));
    EXPECT_EQ(alle.Anzahl, 12);
    EXPECT_EQ(alle.Kurs[10], K("E10"));

    sa->OhneFreiraum = true;
    const QString text = lauf();
    EXPECT_EQ(kursVon(voll, "E"), K("E12"));
    EXPECT_EQ(kursVon(leer, "E"), 0); // twelve choices: not forced
    EXPECT_TRUE(text.contains(QStringLiteral("\n\r1 Kurse ohne Freiraum zugeteilt.\n\r0 Schüler zugeteilt.")))
        << text.toStdString();
}

// ---- the forced phase ------------------------------------------------------------------------

// Rails: 1: A1, B1   2: A2, C1   3: A3   4 and 5: D1 (2 + 2 hours).
// "Kette" chose A, B, C: every subject has one place only, A its last slot.
// "Doppel" chose D: D1 stands in two rails, two slots.
class StudentAutomaticForced : public StudentAutomaticTest {
protected:
    void SetUp() override {
        StudentAutomaticTest::SetUp();
        for (const char* f : {"A", "B", "C", "D"})
            jg.fach(QString::fromUtf8(f));
        for (const auto& [k, f] : {std::pair{"A1", "A"}, {"A2", "A"}, {"A3", "A"}, {"B1", "B"}, {"C1", "C"}})
            jg.kurs(QString::fromUtf8(k), QString::fromUtf8(f));
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"), 4);
        jg.schiene(1, {{"A1", 2}, {"B1", 2}});
        jg.schiene(2, {{"A2", 2}, {"C1", 2}});
        jg.schiene(3, {{"A3", 2}});
        jg.schiene(4, {{"D1", 2}});
        jg.schiene(5, {{"D1", 2}});
        kette = jg.schuelerNeu(QStringLiteral("Kette"), {{"A", ""}, {"B", ""}, {"C", ""}});
        doppel = jg.schuelerNeu(QStringLiteral("Doppel"), {{"D", ""}});
        ASSERT_TRUE(oeffnen());
    }
    int kette = 0;
    int doppel = 0;
};

TEST_F(StudentAutomaticForced, OnlyPlacesThatLeaveTheRestDistributableCount) {
    EXPECT_EQ(sa->SaLetzteSchiene, 5);
    struct Fall {
        const char* fach;
        int anzahl;
        const char* kurs;
    };
    const Fall faelle[] = {{"A", 1, "A3"}, {"B", 1, "B1"}, {"C", 1, "C1"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fach);
        EXPECT_EQ(sa->SaMoeglich(kette, F(f.fach)).Anzahl, f.anzahl);
        EXPECT_EQ(sa->SaMoeglich(kette, F(f.fach)).Kurs[1], K(f.kurs));
    }
    // The two-rail course stands in two slots.
    EXPECT_EQ(sa->SaMoeglich(doppel, F("D")).Anzahl, 2);
}

TEST_F(StudentAutomaticForced, OnlyForcedPhaseAssignsTheSingleChoicesAndReportsZeroForTheRest) {
    sa->OhneFreiraum = true;
    const QString text = lauf();
    EXPECT_EQ(kursVon(kette, "A"), K("A3"));
    EXPECT_EQ(kursVon(kette, "B"), K("B1"));
    EXPECT_EQ(kursVon(kette, "C"), K("C1"));
    EXPECT_EQ(kursVon(doppel, "D"), 0); // a subject whose only course spans two rails is never forced
    EXPECT_EQ(text, QStringLiteral("Zuteilung beendet.\n\r\n\rGesamtzeit: 00:00:00\n\r3 Kurse ohne Freiraum "
                                   "zugeteilt.\n\r0 Schüler zugeteilt.\n\r0 Schüler optimiert."));
}

TEST_F(StudentAutomaticForced, UnselectedStudentsAndSubjectsAreNotForced) {
    sa->SchuelerGewaehlt[doppel] = false;
    sa->FachGewaehlt[F("B")] = false;
    sa->SaNeuBerechnen(1, sa->AnzSchueler());
    EXPECT_EQ(sa->SaMoeglich(kette, F("B")).Anzahl, 0);
    sa->OhneFreiraum = true;
    lauf();
    EXPECT_EQ(kursVon(kette, "A"), K("A3"));
    EXPECT_EQ(kursVon(kette, "B"), 0);
    EXPECT_EQ(kursVon(kette, "C"), K("C1"));
    EXPECT_EQ(sa->AnzOhneFreiraum, 2);
}

TEST_F(StudentAutomaticForced, FillingGivesTheTwoRailCourseAndCountsTheStudent) {
    const QString text = lauf();
    EXPECT_EQ(kursVon(doppel, "D"), K("D1"));
    EXPECT_EQ(sa->SaSchienenBelegung(doppel, 4), 1);
    EXPECT_EQ(sa->SaSchienenBelegung(doppel, 5), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("3 Kurse ohne Freiraum zugeteilt.\n\r1 Schüler zugeteilt.")))
        << text.toStdString();
    // Cancel: nothing reaches the working distribution until it is taken over.
    EXPECT_EQ(vw(doppel, 1), 0);
    sa->SaSchuelerUebernehmen();
    EXPECT_EQ(vw(doppel, 1), K("D1"));
    EXPECT_EQ(vw(kette, 1), K("A3"));
}

TEST_F(StudentAutomaticForced, NoRailWithACourseRefusesToOpen) {
    for (int r = 1; r <= 5; ++r)
        (*jg.schienen)[r] = tRecSeSchiene();
    BlockungSpeicherFreigeben();
    BlockungSpeicherAnlegen();
    dialogs->answer(mrOk);
    EXPECT_FALSE(oeffnen());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Keine Kurse auf Schienen vorhanden."));
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Error);
}

// ---- the filling phase ------------------------------------------------------------------------

TEST_F(StudentAutomaticTest, FillingNeverChoosesACourseOf200Students) {
    // X1 in rail 1 and X2 in rail 2: two slots, so nothing is forced; the student takes
    // the smaller course unless it has 200 students.
    struct Fall {
        int inX1;
        int inX2;
        const char* erwartet;
    };
    const Fall faelle[] = {{200, 200, ""}, {199, 200, "X1"}, {200, 199, "X2"}, {5, 3, "X2"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.inX1 << "/" << f.inX2);
        KleinerJahrgang j;
        j.fach(QStringLiteral("X"));
        j.kurs(QStringLiteral("X1"), QStringLiteral("X"));
        j.kurs(QStringLiteral("X2"), QStringLiteral("X"));
        j.schiene(1, {{"X1", 2}});
        j.schiene(2, {{"X2", 2}});
        for (int i = 0; i < f.inX1; ++i)
            j.schuelerNeu(QStringLiteral("Fueller"), {{"X", "X1"}});
        for (int i = 0; i < f.inX2; ++i)
            j.schuelerNeu(QStringLiteral("Fueller"), {{"X", "X2"}});
        const int neu = j.schuelerNeu(QStringLiteral("Neu"), {{"X", ""}});
        ASSERT_TRUE(oeffnenMit(j));
        lauf();
        EXPECT_EQ(kursVon(neu, "X"), K(f.erwartet));
        EXPECT_EQ(sa->AnzZugeteilt, f.erwartet[0] ? 1 : 0);
    }
}

TEST_F(StudentAutomaticTest, AnOpenChoiceOfAnUnselectedSubjectKeepsTheStudentsChoicesEmpty) {
    jg.fach(QStringLiteral("X"));
    jg.fach(QStringLiteral("Y"));
    jg.kurs(QStringLiteral("X1"), QStringLiteral("X"));
    jg.kurs(QStringLiteral("X2"), QStringLiteral("X"));
    jg.kurs(QStringLiteral("Y1"), QStringLiteral("Y"));
    jg.kurs(QStringLiteral("Y2"), QStringLiteral("Y"));
    jg.schiene(1, {{"X1", 2}, {"Y1", 2}});
    jg.schiene(2, {{"X2", 2}, {"Y2", 2}});
    const int beide = jg.schuelerNeu(QStringLiteral("Beide"), {{"X", ""}, {"Y", ""}});
    const int nurX = jg.schuelerNeu(QStringLiteral("NurX"), {{"X", ""}});
    ASSERT_TRUE(oeffnen());
    sa->FachGewaehlt[F("Y")] = false;
    sa->SaNeuBerechnen(1, sa->AnzSchueler());

    const tSaSchueler vorher = sa->SaSchueler(beide);
    EXPECT_FALSE(sa->SaSchuelerOptimieren(beide, false));
    EXPECT_EQ(sa->SaSchueler(beide), vorher);
    EXPECT_TRUE(sa->SaSchuelerOptimieren(nurX, false));
    EXPECT_EQ(kursVon(nurX, "X"), K("X1"));
}

// A rail that holds a course of the subject alone and one that reaches into a second rail:
// the rail has no partner, so only the course of this rail alone may be taken there, even
// when the other has fewer students. Rails: 1: X1, X2   2: X2, Y1.
TEST_F(StudentAutomaticTest, ACourseReachingIntoAnotherRailIsNotTakenWhereTheRailHasNoPartner) {
    jg.fach(QStringLiteral("X"));
    jg.fach(QStringLiteral("Y"));
    jg.kurs(QStringLiteral("X1"), QStringLiteral("X"));
    jg.kurs(QStringLiteral("X2"), QStringLiteral("X"), 4);
    jg.kurs(QStringLiteral("Y1"), QStringLiteral("Y"));
    jg.schiene(1, {{"X1", 2}, {"X2", 2}});
    jg.schiene(2, {{"X2", 2}, {"Y1", 2}});
    fuellen(3, "X", "X1");
    const int s = jg.schuelerNeu(QStringLiteral("Neu"), {{"X", ""}, {"Y", ""}});
    ASSERT_TRUE(oeffnen());
    ASSERT_EQ(PartnerSchiene(1, F("X")), 0);

    EXPECT_TRUE(sa->SaSchuelerOptimieren(s, false));
    EXPECT_EQ(kursVon(s, "X"), K("X1"));
    EXPECT_EQ(kursVon(s, "Y"), K("Y1"));
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(sa->SaSchienenBelegung(s, r), 1) << "rail " << r;
    // Where the rail's courses all reach into the partner, that course is taken.
    EXPECT_EQ(sa->SaKursInSchieneWaehlen(2, 1, F("X")), K("X2"));
    EXPECT_EQ(sa->SaKursInSchieneWaehlen(1, 0, F("X")), K("X1"));
}

// ---- settings ------------------------------------------------------------------------------------

TEST_F(StudentAutomaticForced, SettingsRoundTripThroughTheYearGroupIni) {
    TMemIniFile ini;
    sa->SchuelerautomatikEinstellungenLesen(ini);
    EXPECT_FALSE(sa->OhneFreiraum);
    EXPECT_FALSE(sa->Veraendern);
    for (int f = 1; f <= 4; ++f)
        EXPECT_TRUE(sa->FachGewaehlt[f]);

    sa->Veraendern = true;
    sa->FachGewaehlt[2] = false;
    sa->SchuelerautomatikEinstellungenSchreiben(ini);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Schülerautomatik")),
              QStringList({"OhneFreiraum", "Verändern", "FaWahl1", "FaWahl2", "FaWahl3", "FaWahl4"}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Schülerautomatik"), QStringLiteral("Verändern"), {}), QStringLiteral("1"));

    TSchuelerAutomatik neu(28);
    neu.SchuelerautomatikEinstellungenLesen(ini);
    EXPECT_TRUE(neu.Veraendern);
    EXPECT_FALSE(neu.OhneFreiraum);
    EXPECT_TRUE(neu.FachGewaehlt[1]);
    EXPECT_FALSE(neu.FachGewaehlt[2]);
}

} // namespace
