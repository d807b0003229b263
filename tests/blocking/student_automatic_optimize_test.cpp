// The improving part of the student automatic: the kept counts against full recounts,
// the improvement of one student against the procedure done step by step, the sweeps of
// "Verändern" with the narrowed selection, and the kept state on every way out.
#include "blocking/distributability.h"
#include "blocking/student_automatic.h"
#include "tests/blocking/engine_fixture.h"
#include "tests/blocking/student_task_fixture.h"
#include "tests/support/blocking_year_group.h"
#include "tests/support/fakes.h"

#include "foundation/core/random_generator.h"

#include <stdexcept>

namespace {

// ---- oracles computed from scratch, independent of the automatic's bookkeeping -------------------

struct Zaehlung {
    // Indexed by course number up to MaxBlockKurse, element 0 unused; schiene[s][r] counts how
    // many of student s's courses lie in rail r, so a course spanning two rails adds one to each
    // of them.
    std::vector<int> kurs;                 // students per course
    std::vector<std::vector<int>> schiene; // [student][rail]
};

// Recounts only from each student's Kurs slots and the rail lists of the distribution, ignoring
// every count the automatic keeps; a course a student holds in two slots is counted twice.
Zaehlung Nachzaehlen(const TSchuelerAutomatik& a) {
    const tBlockungZustand& z = *Blockung;
    Zaehlung n;
    // Sized by MaxBlockKurse rather than AnzBlockKurse, so any course number a slot can hold has a
    // counter.
    n.kurs.assign(std::size_t(MaxBlockKurse) + 1, 0);
    n.schiene.assign(std::size_t(a.AnzSchueler()) + 1, std::vector<int>(MaxBlockSchienen + 1, 0));
    for (int s = 1; s <= a.AnzSchueler(); ++s) {
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int k = a.SaSchueler(s).Kurs[l];
            // Course 0 marks an empty slot and adds nothing.
            if (k == 0)
                continue;
            ++n.kurs[std::size_t(k)];
            for (int r = 1; r <= z.VertKurse[k].vkSchienenanzahl; ++r)
                ++n.schiene[std::size_t(s)][std::size_t(z.VertKurse[k].vkSchiene[r])];
        }
    }
    return n;
}

// Largest minus smallest over every course of the subject; 0 without a course or when
// every course is empty.
int SpanneVon(int f, const std::vector<int>& kurs) {
    // Example: courses of the subject holding 3, 0 and 5 students give 5 - 0 = 5; if all hold 0,
    // groesste stays 0 and the result is 0 rather than a spread.
    int kleinste = 1 << 30, groesste = 0;
    bool hat = false;
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        if (Blockung->BlockKurse[k].bkFach != f)
            continue;
        hat = true;
        kleinste = std::min(kleinste, kurs[std::size_t(k)]);
        groesste = std::max(groesste, kurs[std::size_t(k)]);
    }
    return hat && groesste > 0 ? groesste - kleinste : 0;
}

// Compares the kept course counts, subject spreads and per-student rail occupation with a recount;
// the ASSERTs stop at the first mismatch, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// the test as well.
void ErwarteStimmigeZaehlung(const TSchuelerAutomatik& a) {
    const Zaehlung n = Nachzaehlen(a);
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k)
        ASSERT_EQ(a.SaKursSchueler(k), n.kurs[std::size_t(k)]) << "course " << k;
    for (int f = 1; f <= Blockung->AnzBlockFaecher; ++f)
        ASSERT_EQ(a.SaFachDifferenz(f), SpanneVon(f, n.kurs)) << "subject " << f;
    for (int s = 1; s <= a.AnzSchueler(); ++s) {
        for (int r = 1; r <= MaxBlockSchienen; ++r)
            ASSERT_EQ(a.SaSchienenBelegung(s, r), n.schiene[std::size_t(s)][std::size_t(r)])
                << "student " << s << " rail " << r;
    }
}

// The improvement of one student done step by step: every assignment put
// in course by course, the counts kept by the automatic, evaluated and taken back.
bool SchrittweiseOptimieren(TSchuelerAutomatik& a, int s, bool veraendern) {
    // An unselected student is left as he is and reported as not improved.
    if (!a.SchuelerGewaehlt[s])
        return false;
    // The state to restore at the end: the student's current one unless a candidate beats the
    // baseline.
    tSaSchueler behalten = a.SaSchueler(s);
    bool ergebnis = false;
    int besteDifferenz = 0;
    tSaBewertung besteBewertung;
    // The bar a candidate has to beat starts from what BestesVorher writes into these two values.
    BestesVorher(a, s, veraendern, besteDifferenz, besteBewertung);
    const SchuelerAufgabe aufgabe = AufgabeVon(a, s);
    const auto& [R, m, F, platz, n, M, P] = aufgabe;
    // With nothing open, or fewer rails than open choices, no assignment exists and the student
    // comes back unchanged with false.
    if (n > 0 && m >= n) {
        std::vector<tAufteilung> loesungen, partner;
        int anzahl = 0;
        AlleAufteilungenSuchen(n, m, M, loesungen, partner, anzahl, P);
        for (int i = 0; i < anzahl; ++i) {
            // With "Verändern" each candidate starts from cleared assignments; without it, the
            // courses of the previous candidate stay set and count while the next one picks its
            // courses.
            if (veraendern)
                a.SaAuswahlZuteilungenLoeschen(s);
            bool vollstaendig = true;
            for (int q = 1; q <= n && vollstaendig; ++q) {
                const int pp = partner[std::size_t(i)][q];
                // An unselected subject yields 0 and drops the candidate; the partner rail is
                // passed as the second rail, 0 when the choice has no partner.
                const int k = a.FachGewaehlt[F[q]]
                                  ? a.SaKursInSchieneWaehlen(R[loesungen[std::size_t(i)][q]], pp ? R[pp] : 0, F[q])
                                  : 0;
                if (k == 0)
                    vollstaendig = false;
                else
                    a.SaKursSetzen(s, platz[q], k);
            }
            // Courses already set for an incomplete candidate stay until the next candidate or the
            // final restore.
            if (!vollstaendig)
                continue;
            const int d = a.SaGroessteDifferenz().Differenz;
            const tSaBewertung b = a.SaBewertung(s);
            // Only a strict improvement is taken, first by the largest spread, then by the
            // student's score, so among equal candidates the first listed one wins.
            if (d < besteDifferenz || (d == besteDifferenz && b < besteBewertung)) {
                besteDifferenz = d;
                besteBewertung = b;
                behalten = a.SaSchueler(s);
                ergebnis = true;
            }
        }
    }
    // Writing back the kept state puts the counts where they belong for that state.
    a.SaSchuelerSetzen(s, behalten);
    return ergebnis;
}

// ---- a generated year group --------------------------------------------------------------------

class StudentAutomaticGenerated : public ::testing::Test {
protected:
    void TearDown() override { BlockungSpeicherFreigeben(); }

    // Every seventh student chose his first subject a second time.
    void laden(std::uint64_t seed, int schueler) {
        YearGroupOptions o;
        o.seed = seed;
        o.students = schueler;
        o.rails = 15;
        yg = generateYearGroup(o);
        anzSchueler = yg.studentCount;
        for (int s = 1; s <= anzSchueler; s += 7) {
            tRecSeSchueler& rec = (*yg.students)[s];
            for (int l = 1; l <= MaxFachwahlen; ++l) {
                if (rec.sFach[l].isEmpty()) {
                    rec.sFach[l] = rec.sFach[1];
                    break;
                }
            }
        }
        // ASSERT inside a helper only leaves laden; the test continues unless the caller checks
        // for fatal failures.
        ASSERT_TRUE(BlockungMitJahrgangLaden(yg, anzSchueler, 15));
    }
    // EXPECT rather than ASSERT because the helper returns a value.
    std::unique_ptr<TSchuelerAutomatik> oeffnen() {
        auto a = std::make_unique<TSchuelerAutomatik>(28);
        EXPECT_TRUE(a->Aufbauen());
        return a;
    }

    YearGroup yg;
    int anzSchueler = 0;
};

TEST_F(StudentAutomaticGenerated, KeptCountsEqualAFullRecountAfterRandomSteps) {
    // Each seed loads its own year group and drives its own random steps.
    for (std::uint64_t seed : {3u, 17u}) {
        SCOPED_TRACE(seed);
        laden(seed, 90);
        auto a = oeffnen();
        RandomGenerator rng(seed);
        const int kurse = Blockung->AnzBlockKurse;
        for (int schritt = 1; schritt <= 1500; ++schritt) {
            const int s = rng.between(1, a->AnzSchueler());
            // Six cases in ten set a slot directly, three in ten use the automatic's own
            // operations.
            switch (rng.below(10)) {
            case 0:
                a->SaAuswahlZuteilungenLoeschen(s);
                break;
            case 1:
                a->SaSchuelerOptimieren(s, rng.below(2) == 1);
                break;
            case 2:
                // The subject is taken from one of the student's slots 1..15, the course from 0
                // (none) up to the last course, whatever its subject.
                a->SaSchuelerZuteilen(s, a->SaSchueler(s).Fach[rng.between(1, 15)], rng.between(0, kurse));
                break;
            default:
                // Also courses of another subject, and the same course twice.
                a->SaKursSetzen(s, rng.between(1, 15), rng.below(4) == 0 ? 0 : rng.between(1, kurse));
                break;
            }
            // The recount runs every 100 steps, 15 times per seed.
            if (schritt % 100 == 0) {
                SCOPED_TRACE(schritt);
                ASSERT_NO_FATAL_FAILURE(ErwarteStimmigeZaehlung(*a));
            }
        }
        // The automatic is destroyed before the engine storage is freed, and the next seed loads
        // anew.
        a.reset();
        BlockungSpeicherFreigeben();
    }
}

// Two automatics on the same distribution, one improved by SaSchuelerOptimieren and one step by
// step; after every student, result and state must agree.
TEST_F(StudentAutomaticGenerated, ImprovingAStudentEqualsTheStepByStepProcedure) {
    laden(11, 120);
    auto schnell = oeffnen();
    auto schrittweise = oeffnen();
    int veraendert = 0;
    auto vergleichen = [&](int s, bool veraendern) {
        const bool a = schnell->SaSchuelerOptimieren(s, veraendern);
        const bool b = SchrittweiseOptimieren(*schrittweise, s, veraendern);
        ASSERT_EQ(a, b) << "student " << s << (veraendern ? " changing" : " filling");
        // Counts only successful changes made in changing mode.
        veraendert += a && veraendern ? 1 : 0;
        ASSERT_EQ(schnell->SaSchueler(s), schrittweise->SaSchueler(s)) << "student " << s;
    };
    // Nobody is assigned yet: every student whom the engine finds distributable is filled.
    int aufteilbar = 0;
    // Done before any filling, so the engine's own check sees every student unassigned.
    for (int s = 1; s <= schnell->AnzSchueler(); ++s)
        aufteilbar += SchuelerAufteilbar(true, s, 1, 15) ? 1 : 0;
    int gefuellt = 0;
    for (int s = 1; s <= schnell->AnzSchueler(); ++s) {
        ASSERT_NO_FATAL_FAILURE(vergleichen(s, false));
        // A filled first slot is taken as the sign that the student was assigned.
        gefuellt += schnell->SaSchueler(s).Kurs[1] != 0 ? 1 : 0;
    }
    EXPECT_EQ(gefuellt, aufteilbar);
    EXPECT_GT(gefuellt, 40); // the comparison saw real assignments
    // Everybody into the first course of the same subject and rails: crowded courses that
    // the changing sweeps have to spread again.
    const tBlockungZustand& z = *Blockung;
    // Each slot moves to the lowest-numbered course of the same subject with the same rails; e.g.
    // with courses 3 and 7 alike, a student in 7 goes to 3. An empty slot has k = 0, the search
    // does not run and it stays 0.
    for (int s = 1; s <= schnell->AnzSchueler(); ++s) {
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int k = schnell->SaSchueler(s).Kurs[l];
            int erster = k;
            for (int c = 1; c < k && erster == k; ++c) {
                if (z.BlockKurse[c].bkFach == z.BlockKurse[k].bkFach &&
                    z.SucheKursSchienen[c] == z.SucheKursSchienen[k])
                    erster = c;
            }
            schnell->SaKursSetzen(s, l, erster);
            schrittweise->SaKursSetzen(s, l, erster);
        }
    }
    // Two full changing rounds, each student compared after each improvement.
    for (int runde = 0; runde < 2; ++runde) {
        for (int s = 1; s <= schnell->AnzSchueler(); ++s)
            ASSERT_NO_FATAL_FAILURE(vergleichen(s, true));
    }
    // A narrower selection: for the students without French its crowded courses give the
    // largest spread, which no assignment of theirs changes.
    for (TSchuelerAutomatik* a : {schnell.get(), schrittweise.get()}) {
        a->FachGewaehlt = OneBased<bool, MaxBlockFaecher>();
        a->FachGewaehlt[FachIndex(QStringLiteral("BIO"))] = true;
        a->FachGewaehlt[FachIndex(QStringLiteral("F"))] = true;
    }
    for (int s = 1; s <= schnell->AnzSchueler(); ++s)
        ASSERT_NO_FATAL_FAILURE(vergleichen(s, true));
    // After all sweeps the kept counts still match a full recount.
    ErwarteStimmigeZaehlung(*schnell);
    EXPECT_GT(veraendert, 40);
}

// ---- sweeps and the kept state -------------------------------------------------------------------

class StudentAutomaticImproving : public EngineTest {
protected:
    // The fake clock is installed for each test and removed in TearDown before the base class
    // tears down.
    void SetUp() override {
        EngineTest::SetUp();
        Clock::install(&uhr);
    }
    void TearDown() override {
        Clock::install(nullptr);
        EngineTest::TearDown();
    }
    // Loads the year group into the engine, then builds the automatic; false if either step fails.
    bool oeffnen() {
        if (!laden())
            return false;
        sa = std::make_unique<TSchuelerAutomatik>(28);
        return sa->Aufbauen();
    }
    static int K(const char* kurz) { return KursIndex(QString::fromUtf8(kurz)); }
    // Answers the summary dialog with OK before the run and returns the text of the last dialog
    // shown.
    QString lauf() {
        dialogs->answer(mrOk);
        sa->SchuelerautomatikLauf();
        return dialogs->shown().last().text;
    }

    std::unique_ptr<TSchuelerAutomatik> sa;
    FakeClock uhr;
};

// M1 (rail 1) holds four students, M2 (rail 2) none: two of them move over.
TEST_F(StudentAutomaticImproving, ChangingMovesStudentsUntilTheSpreadIsSmallest) {
    // Four students in M1, none in M2: spread 4. One move gives 3/1 (spread 2), a second 2/2
    // (spread 0); a third would give 1/3 (spread 2), so students 3 and 4 stay.
    jg.fach(QStringLiteral("M"));
    jg.kurs(QStringLiteral("M1"), QStringLiteral("M"));
    jg.kurs(QStringLiteral("M2"), QStringLiteral("M"));
    jg.schiene(1, {{"M1", 2}});
    jg.schiene(2, {{"M2", 2}});
    for (int i = 0; i < 4; ++i)
        jg.schuelerNeu(QStringLiteral("S%1").arg(i), {{"M", "M1"}});
    ASSERT_TRUE(oeffnen());
    sa->Veraendern = true;
    const QString text = lauf();
    EXPECT_TRUE(text.endsWith(QStringLiteral("0 Schüler zugeteilt.\n\r2 Schüler optimiert."))) << text.toStdString();
    EXPECT_EQ(sa->SaKursSchueler(K("M1")), 2);
    EXPECT_EQ(sa->SaKursSchueler(K("M2")), 2);
    // The first two students moved; ties keep the earlier state.
    EXPECT_EQ(sa->SaSchueler(1).Kurs[1], K("M2"));
    EXPECT_EQ(sa->SaSchueler(2).Kurs[1], K("M2"));
    EXPECT_EQ(sa->SaSchueler(3).Kurs[1], K("M1"));
}

// A and C sit in M1 and N1, B and D in M2 and N2, every course holds 2 and every spread is 0; a
// student's only other pair, M2 with N2, would give 1/3 in both subjects.
TEST_F(StudentAutomaticImproving, ChangingWithoutImprovementLeavesEveryAssignment) {
    jg.fach(QStringLiteral("M"));
    jg.fach(QStringLiteral("N"));
    jg.kurs(QStringLiteral("M1"), QStringLiteral("M"));
    jg.kurs(QStringLiteral("M2"), QStringLiteral("M"));
    jg.kurs(QStringLiteral("N1"), QStringLiteral("N"));
    jg.kurs(QStringLiteral("N2"), QStringLiteral("N"));
    jg.schiene(1, {{"M1", 2}, {"N2", 2}});
    jg.schiene(2, {{"M2", 2}, {"N1", 2}});
    jg.schuelerNeu(QStringLiteral("A"), {{"M", "M1"}, {"N", "N1"}});
    jg.schuelerNeu(QStringLiteral("B"), {{"M", "M2"}, {"N", "N2"}});
    jg.schuelerNeu(QStringLiteral("C"), {{"M", "M1"}, {"N", "N1"}});
    jg.schuelerNeu(QStringLiteral("D"), {{"M", "M2"}, {"N", "N2"}});
    ASSERT_TRUE(oeffnen());
    std::vector<tSaSchueler> vorher;
    for (int s = 1; s <= 4; ++s)
        vorher.push_back(sa->SaSchueler(s));
    sa->Veraendern = true;
    const QString text = lauf();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\r0 Schüler optimiert."))) << text.toStdString();
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(sa->SaSchueler(s), vorher[std::size_t(s - 1)]) << s;
}

// Subjects A, B, C with one course each in rails 1, 2, 3; five students chose all three.
class StudentAutomaticSweeps : public StudentAutomaticImproving {
protected:
    // The empty course for B leaves that choice open for every student, while A1 and C1 are set.
    void SetUp() override {
        StudentAutomaticImproving::SetUp();
        for (const char* f : {"A", "B", "C"}) {
            jg.fach(QString::fromUtf8(f));
            jg.kurs(QString::fromUtf8(f) + QStringLiteral("1"), QString::fromUtf8(f));
        }
        jg.schiene(1, {{"A1", 2}});
        jg.schiene(2, {{"B1", 2}});
        jg.schiene(3, {{"C1", 2}});
        for (int i = 0; i < 5; ++i)
            jg.schuelerNeu(QStringLiteral("S%1").arg(i), {{"A", "A1"}, {"B", ""}, {"C", "C1"}});
        ASSERT_TRUE(oeffnen());
    }
};

// B is taken out of the selection, so only A and C are swept; the callback records the selection
// whenever it differs from the last one recorded.
TEST_F(StudentAutomaticSweeps, NarrowedSweepsTakeOneSelectedSubjectEachAndRestoreTheSelection) {
    sa->FachGewaehlt[2] = false; // B stays out
    const OneBased<bool, MaxBlockFaecher> vorher = sa->FachGewaehlt;
    QList<QList<int>> gesehen; // the selection whenever pending messages were let through
    sa->NachrichtenVerarbeiten = [&] {
        QList<int> auswahl;
        for (int f = 1; f <= 3; ++f) {
            if (sa->FachGewaehlt[f])
                auswahl.append(f);
        }
        if (gesehen.isEmpty() || gesehen.last() != auswahl)
            gesehen.append(auswahl);
    };
    sa->Veraendern = true;
    lauf();
    // The full selection {A, C}, then one narrowed sweep for A alone and one for C alone, then the
    // selection restored.
    EXPECT_EQ(gesehen, (QList<QList<int>>{{1, 3}, {1}, {3}, {1, 3}}));
    EXPECT_TRUE(sa->FachGewaehlt == vorher);
    EXPECT_FALSE(sa->FachGewaehlt[2]);
    // Index 4 lies past the three subjects and keeps the value it had before the run.
    EXPECT_TRUE(sa->FachGewaehlt[4]); // beyond the subjects: untouched
}

// The callback throws as soon as exactly one subject is selected, that is, in the first narrowed
// sweep.
TEST_F(StudentAutomaticSweeps, AnExceptionDuringTheNarrowedSweepsStillRestoresTheSelection) {
    const OneBased<bool, MaxBlockFaecher> vorher = sa->FachGewaehlt;
    sa->NachrichtenVerarbeiten = [&] {
        int gewaehlt = 0;
        for (int f = 1; f <= 3; ++f)
            gewaehlt += sa->FachGewaehlt[f] ? 1 : 0;
        if (gewaehlt == 1)
            throw std::runtime_error("Abbruch");
    };
    sa->Veraendern = true;
    EXPECT_THROW(sa->SchuelerautomatikLauf(), std::runtime_error);
    EXPECT_TRUE(sa->FachGewaehlt == vorher);
    // The exception leaves before the summary, so no dialog appears, yet the selection and counts
    // are consistent.
    EXPECT_TRUE(dialogs->shown().isEmpty()); // no summary for a run that did not end
    ErwarteStimmigeZaehlung(*sa);
}

// Three early exits, each leaving the student unchanged: an open subject unselected, the student
// unselected, and no open choice because slot B holds the course A1.
TEST_F(StudentAutomaticSweeps, EarlyExitsKeepTheStudent) {
    const tSaSchueler vorher = sa->SaSchueler(1);
    sa->FachGewaehlt[2] = false;
    EXPECT_FALSE(sa->SaSchuelerOptimieren(1, true)); // open B unselected
    EXPECT_EQ(sa->SaSchueler(1), vorher);
    sa->FachGewaehlt[2] = true;
    sa->SchuelerGewaehlt[1] = false;
    EXPECT_FALSE(sa->SaSchuelerOptimieren(1, false)); // not selected
    EXPECT_EQ(sa->SaSchueler(1), vorher);
    sa->SchuelerGewaehlt[1] = true;
    sa->SaKursSetzen(1, 2, K("A1")); // slot B holds A1: nothing open
    const tSaSchueler belegt = sa->SaSchueler(1);
    EXPECT_FALSE(sa->SaSchuelerOptimieren(1, false));
    EXPECT_EQ(sa->SaSchueler(1), belegt);
    ErwarteStimmigeZaehlung(*sa);
}

// Five subjects with a course in each of twelve rails: a student has thousands of
// assignments, and pending messages are let through while they are scored.
TEST_F(StudentAutomaticImproving, AnExceptionWhileScoringKeepsTheStudentsState) {
    // Each of the twelve rails holds one course of each of the five subjects, at 2 hours each.
    for (int f = 1; f <= 5; ++f) {
        jg.fach(QStringLiteral("F%1").arg(f));
        for (int r = 1; r <= 12; ++r) {
            const QString kurs = QStringLiteral("F%1S%2").arg(f).arg(r);
            jg.kurs(kurs, QStringLiteral("F%1").arg(f));
            (*jg.schienen)[r].siKurs[f] = kurs;
            (*jg.schienen)[r].siStunden[f] = 2;
        }
    }
    // Viel chose all five subjects; F1S1 and F2S2 are shared with Andere, so F1 and F2 have a
    // spread of 2 that moving Viel lowers to 1.
    const int s = jg.schuelerNeu(QStringLiteral("Viel"),
                                 {{"F1", "F1S1"}, {"F2", "F2S2"}, {"F3", "F3S3"}, {"F4", "F4S4"}, {"F5", "F5S5"}});
    jg.schuelerNeu(QStringLiteral("Andere"), {{"F1", "F1S1"}, {"F2", "F2S2"}});
    ASSERT_TRUE(oeffnen());
    const tSaSchueler vorher = sa->SaSchueler(s);
    int aufrufe = 0;
    sa->NachrichtenVerarbeiten = [&] {
        ++aufrufe;
        throw std::runtime_error("Abbruch");
    };
    // The exception from the first call of the callback leaves SaSchuelerOptimieren, and nothing
    // is retried.
    EXPECT_THROW(sa->SaSchuelerOptimieren(s, true), std::runtime_error);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(sa->SaSchueler(s), vorher);
    ErwarteStimmigeZaehlung(*sa);
    // Without the interruption the student does move: he shares two courses with "Andere".
    sa->NachrichtenVerarbeiten = nullptr;
    EXPECT_TRUE(sa->SaSchuelerOptimieren(s, true));
}

} // namespace
