// The student automatic leaves out the assignments that cannot beat the best one found;
// here it is compared, student by student and sweep by sweep, with the procedure that
// scored every listed assignment: on the real year group (its known layout and a layout
// of the course automatic, where a rail holds two courses of one subject) and on the
// generated year groups of the other tests.
#include "blocking/course_automatic.h"
#include "blocking/course_automatic_store.h"
#include "blocking/engine_lookups.h"
#include "blocking/student_automatic.h"
#include "tests/blocking/student_task_fixture.h"
#include "tests/support/blocking_year_group.h"
#include "tests/support/kurs42_export.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The improvement of one student as it was: every assignment that AlleAufteilungenSuchen
// lists, in order, its courses chosen one step after the other from the base counts and
// what the open slots hold (without "Verändern" they keep the courses of the assignment
// tried before), scored in full.
bool FruehererSchueler(TSchuelerAutomatik& a, int s, bool veraendern) {
    // A student out of range or unselected is reported as not improved and stays untouched.
    if (s < 1 || s > a.AnzSchueler() || !a.SchuelerGewaehlt[s])
        return false;
    tSaSchueler behalten = a.SaSchueler(s);
    int besteDifferenz = 0;
    tSaBewertung besteBewertung;
    BestesVorher(a, s, veraendern, besteDifferenz, besteBewertung);
    // The base every candidate is written into, taken after this student is recalculated.
    a.SaNeuBerechnen(s, s);
    const tSaSchueler ohne = a.SaSchueler(s);
    bool ergebnis = false;
    // Every exit goes through here: it restores the kept state, recalculates the student and
    // returns whether a candidate won.
    auto zurueck = [&] {
        a.SaSchuelerSetzen(s, behalten);
        a.SaNeuBerechnen(s, s);
        return ergebnis;
    };

    const SchuelerAufgabe aufgabe = AufgabeVon(a, s);
    const auto& [R, m, F, platz, n, M, P] = aufgabe;
    // No open choice, or fewer rails than open choices: nothing to try.
    if (n == 0 || m < n)
        return zurueck();
    // Any open choice in an unselected subject ends the attempt without change.
    for (int q = 1; q <= n; ++q) {
        if (!a.FachGewaehlt[F[q]])
            return zurueck();
    }
    std::vector<tAufteilung> loesungen, partner;
    int anzahl = 0;
    AlleAufteilungenSuchen(n, m, M, loesungen, partner, anzahl, P);

    // The open subjects: their courses, their open choices and their selected choices;
    // the other selected subjects keep their spreads.
    struct Offen {
        int fach = 0;
        std::vector<int> kurse;
        std::uint32_t wahlen = 0; // bit q: open choice q
        int vielfach = 0;
    };
    std::vector<Offen> offen;
    // Maps open choice q to its entry in offen.
    int vonOffen[MaxFachwahlen + 1] = {};
    for (int q = 1; q <= n; ++q) {
        auto u = std::find_if(offen.begin(), offen.end(), [&](const Offen& o) { return o.fach == F[q]; });
        if (u == offen.end()) {
            offen.push_back({F[q], {}, 0, 0});
            for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
                if (Blockung->BlockKurse[k].bkFach == F[q])
                    offen.back().kurse.push_back(k);
            }
            u = offen.end() - 1;
        }
        u->wahlen |= 1u << q;
        vonOffen[q] = int(u - offen.begin());
    }
    // Subjects that are selected but not open keep their spread for every candidate, so their
    // slots are bucketed once by spread, capped at 9.
    int festeHaeufigkeit[10] = {};
    int festMax = 0;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int f = ohne.Fach[l];
        if (f < 1 || f > MaxBlockFaecher || !a.FachGewaehlt[f])
            continue;
        auto u = std::find_if(offen.begin(), offen.end(), [&](const Offen& o) { return o.fach == f; });
        if (u != offen.end())
            ++u->vielfach;
        else
            ++festeHaeufigkeit[std::min(a.SaFachDifferenz(f), 9)];
    }
    // festMax is the largest spread among all selected subjects that are not open, whether the
    // student chose them or not.
    for (int f = 1; f <= Blockung->AnzBlockFaecher; ++f) {
        if (a.FachGewaehlt[f] && std::none_of(offen.begin(), offen.end(), [&](const Offen& o) { return o.fach == f; }))
            festMax = std::max(festMax, a.SaFachDifferenz(f));
    }

    // belegt[q] is the course chosen for open choice q in the current candidate, 0 for none.
    int belegt[MaxFachwahlen + 1] = {};
    // Base count plus one for each choice in the mask that holds course k; g &= g - 1 drops the
    // lowest set bit and countr_zero gives its q. E.g. mask 0b0110 with choices 1 and 2 both in k
    // adds 2.
    auto zahl = [&](std::uint32_t wahlen, int k) {
        int z = a.SaKursSchueler(k);
        for (std::uint32_t g = wahlen; g; g &= g - 1)
            z += belegt[std::countr_zero(g)] == k ? 1 : 0;
        return z;
    };
    // The flags reproduce SpanneVon: with no courses, or when every course counts 0, groesster
    // stays false and the spread is 0.
    auto spanne = [&](const Offen& u) {
        int kleinste = 1000, groesste = 0;
        bool kleinster = false, groesster = false;
        for (int k : u.kurse) {
            const int z = zahl(u.wahlen, k);
            if (z < kleinste) {
                kleinste = z;
                kleinster = true;
            }
            if (z > groesste) {
                groesste = z;
                groesster = true;
            }
        }
        return kleinster && groesster ? groesste - kleinste : 0;
    };
    for (int i = 0; i < anzahl; ++i) {
        // Without "Verändern" belegt keeps the previous candidate's courses, and zahl counts them
        // while this candidate chooses.
        if (veraendern)
            std::fill(std::begin(belegt), std::end(belegt), 0);
        bool vollstaendig = true;
        for (int q = 1; q <= n && vollstaendig; ++q) {
            const int schiene = R[loesungen[std::size_t(i)][q]];
            const int p = partner[std::size_t(i)][q];
            const tSaFach& fach = a.SaFaecher(F[q]);
            int kurs = 0, wenigste = 200;
            // Only the subject's slots in this rail whose other rail matches the partner (0
            // without one) qualify; the least-filled course wins, the first on a tie because of
            // the strict comparison.
            for (int j = fach.Von[schiene]; j < fach.Bis[schiene]; ++j) {
                const tSaSlot& slot = fach.Slots[std::size_t(j)];
                if (slot.Andere != (p > 0 ? R[p] : 0))
                    continue;
                if (const int z = zahl(offen[std::size_t(vonOffen[q])].wahlen, slot.saKurs); z < wenigste) {
                    wenigste = z;
                    kurs = slot.saKurs;
                }
            }
            if (kurs == 0)
                vollstaendig = false;
            else
                belegt[q] = kurs;
        }
        if (!vollstaendig)
            continue;
        // The candidate's largest spread over fixed and open subjects; each open subject adds its
        // slot count at its own spread bucket.
        int differenz = festMax;
        int haeufigkeit[10];
        std::copy(std::begin(festeHaeufigkeit), std::end(festeHaeufigkeit), haeufigkeit);
        for (const Offen& u : offen) {
            const int d = spanne(u);
            differenz = std::max(differenz, d);
            haeufigkeit[std::min(d, 9)] += u.vielfach;
        }
        int ziffern[tSaBewertung::MaxStellen];
        int stellen = 0;
        // Digits from 9 down to 1, each repeated by its count, at most MaxStellen; spread 0 adds
        // no digit. E.g. one slot at 3 and two at 1 give 3, 1, 1.
        for (int d = 9; d >= 1; --d) {
            for (int j = 0; j < haeufigkeit[d] && stellen < tSaBewertung::MaxStellen; ++j)
                ziffern[stellen++] = d;
        }
        const tSaBewertung bewertung = tSaBewertung::AusZiffern(ziffern, stellen);
        if (differenz < besteDifferenz || (differenz == besteDifferenz && bewertung < besteBewertung)) {
            besteDifferenz = differenz;
            besteBewertung = bewertung;
            // The winner is the recalculated base with only the open slots overwritten.
            behalten = ohne;
            for (int q = 1; q <= n; ++q)
                behalten.Kurs[platz[q]] = belegt[q];
            ergebnis = true;
        }
    }
    return zurueck();
}

// Two automatics on the same distribution, the one improving its students as it does,
// the other as it did, through the phases of a run with "Verändern": after every student
// both must agree.
class StudentAutomaticSameResult : public ::testing::Test {
protected:
    // Frees the engine storage after each test.
    void TearDown() override { BlockungSpeicherFreigeben(); }

    void laden(const YearGroup& yg, int schienen) {
        ASSERT_TRUE(BlockungMitJahrgangLaden(yg, anzSchueler, schienen));
        jetzt = std::make_unique<TSchuelerAutomatik>(28);
        frueher = std::make_unique<TSchuelerAutomatik>(28);
        ASSERT_TRUE(jetzt->Aufbauen());
        ASSERT_TRUE(frueher->Aufbauen());
    }

    // Applies the same student and subject selection to both automatics and recalculates all their
    // students.
    void auswaehlen(const std::function<bool(int)>& schueler, const std::function<bool(int)>& fach) {
        for (TSchuelerAutomatik* a : {jetzt.get(), frueher.get()}) {
            for (int s = 1; s <= a->AnzSchueler(); ++s)
                a->SchuelerGewaehlt[s] = schueler(s);
            for (int f = 1; f <= Blockung->AnzBlockFaecher; ++f)
                a->FachGewaehlt[f] = fach(f);
            a->SaNeuBerechnen(1, a->AnzSchueler());
        }
    }

    // After every student both results and states must agree; successes count as optimised in
    // changing sweeps and as assigned in filling sweeps.
    void sweep(bool veraendern) {
        for (int s = 1; s <= jetzt->AnzSchueler(); ++s) {
            const bool a = jetzt->SaSchuelerOptimieren(s, veraendern);
            const bool b = FruehererSchueler(*frueher, s, veraendern);
            ASSERT_EQ(a, b) << "student " << s << (veraendern ? ", changing" : ", filling");
            ASSERT_EQ(jetzt->SaSchueler(s), frueher->SaSchueler(s)) << "student " << s;
            (veraendern ? optimiert : zugeteilt) += a ? 1 : 0;
        }
    }

    // The phases of SchuelerautomatikLauf with "Verändern", both automatics in step.
    void lauf() {
        // Each automatic on its own assigns students that have a single possibility, the first
        // course of it, at most 3000 times and stopping at a failed assignment.
        for (TSchuelerAutomatik* a : {jetzt.get(), frueher.get()}) {
            a->SaNeuBerechnen(1, a->AnzSchueler());
            int s = 0, f = 0;
            for (int mal = 0; mal < 3000 && a->SaEinzigeMoeglichkeitSuchen(s, f); ++mal) {
                if (!a->SaSchuelerZuteilen(s, f, a->SaMoeglich(s, f).Kurs[1]))
                    break;
                a->SaNeuBerechnen(s, s);
            }
        }
        // One filling sweep, ten changing sweeps, then one changing sweep per selected subject
        // with only that subject selected.
        ASSERT_NO_FATAL_FAILURE(sweep(false));
        for (int i = 0; i < 10; ++i)
            ASSERT_NO_FATAL_FAILURE(sweep(true));
        // The selection is copied from jetzt, restored in both afterwards, and applied to both in
        // each narrowed sweep.
        const OneBased<bool, MaxBlockFaecher> auswahl = jetzt->FachGewaehlt;
        for (int f = 1; f <= Blockung->AnzBlockFaecher; ++f) {
            if (!auswahl[f])
                continue;
            for (TSchuelerAutomatik* a : {jetzt.get(), frueher.get()}) {
                a->FachGewaehlt = OneBased<bool, MaxBlockFaecher>();
                a->FachGewaehlt[f] = true;
            }
            ASSERT_NO_FATAL_FAILURE(sweep(true));
        }
        for (TSchuelerAutomatik* a : {jetzt.get(), frueher.get()})
            a->FachGewaehlt = auswahl;
    }

    // A whole run of a third automatic ends where the two did.
    void ganzerLaufGleich() {
        // A third automatic gets the same selections and runs in full with "Verändern"; its counts
        // and every student must match what the two reached step by step.
        const OneBased<bool, MaxBlockFaecher> faecher = jetzt->FachGewaehlt;
        const OneBased<bool, MaxBlockSchueler> schueler = jetzt->SchuelerGewaehlt;
        TSchuelerAutomatik ganz(28);
        ASSERT_TRUE(ganz.Aufbauen());
        ganz.FachGewaehlt = faecher;
        ganz.SchuelerGewaehlt = schueler;
        ganz.Veraendern = true;
        dialogs->answer(mrOk);
        ganz.SchuelerautomatikLauf();
        EXPECT_EQ(ganz.AnzZugeteilt, zugeteilt);
        EXPECT_EQ(ganz.AnzOptimiert, optimiert);
        for (int s = 1; s <= ganz.AnzSchueler(); ++s)
            ASSERT_EQ(ganz.SaSchueler(s), jetzt->SaSchueler(s)) << "student " << s;
    }

    int anzSchueler = 0;
    std::unique_ptr<TSchuelerAutomatik> jetzt;
    std::unique_ptr<TSchuelerAutomatik> frueher;
    int zugeteilt = 0;
    int optimiert = 0;
    ScopedDialogs dialogs;
};

TEST_F(StudentAutomaticSameResult, OnTheRealYearGroupWithItsKnownLayout) {
    const Kurs42Export daten = readKurs42Export(QStringLiteral(TEST_DATA_DIR "/kurs42-blockung002"));
    ASSERT_TRUE(daten.ok()) << daten.error.toStdString();
    // 12 rails for this year group.
    ASSERT_NO_FATAL_FAILURE(laden(daten.yearGroup, 12));
    ASSERT_NO_FATAL_FAILURE(lauf());
    // 150 students are assigned by the filling sweep.
    EXPECT_EQ(zugeteilt, 150);
    EXPECT_GT(optimiert, 0);
    ganzerLaufGleich();
}

TEST_F(StudentAutomaticSameResult, OnTheRealYearGroupWithALayoutOfTheCourseAutomatic) {
    const Kurs42Export daten = readKurs42Export(QStringLiteral(TEST_DATA_DIR "/kurs42-blockung002"));
    ASSERT_TRUE(daten.ok()) << daten.error.toStdString();
    // The layout is dropped and rebuilt by KurseVerteilen; the dialog it shows at the end is
    // answered with OK in advance.
    const YearGroup leer = daten.withoutLayout();
    ASSERT_TRUE(BlockungMitJahrgangLaden(leer, anzSchueler, 12));
    dialogs->answer(mrOk); // "Fertig"
    ASSERT_TRUE(KurseVerteilen(3000, 1));
    // The layout of the course automatic puts two courses of a subject in one rail.
    bool zweiInEinerSchiene = false;
    // Checks every pair of courses in each rail for a shared subject.
    for (int r = 1; r <= 12; ++r) {
        const tVertSchiene& schiene = Blockung->VertSchienen[r];
        for (int i = 1; i <= schiene.vsKursanzahl; ++i) {
            for (int j = i + 1; j <= schiene.vsKursanzahl; ++j)
                zweiInEinerSchiene = zweiInEinerSchiene || Blockung->BlockKurse[schiene.vsKurs[i]].bkFach ==
                                                               Blockung->BlockKurse[schiene.vsKurs[j]].bkFach;
        }
    }
    EXPECT_TRUE(zweiInEinerSchiene);
    // The automatics are built only after the new layout exists.
    jetzt = std::make_unique<TSchuelerAutomatik>(28);
    frueher = std::make_unique<TSchuelerAutomatik>(28);
    ASSERT_TRUE(jetzt->Aufbauen());
    ASSERT_TRUE(frueher->Aufbauen());
    ASSERT_NO_FATAL_FAILURE(lauf());
    EXPECT_EQ(zugeteilt, 150);
    ganzerLaufGleich();
}

// The generated year groups of the tests of the improvement, where every seventh student
// chose his first subject a second time, and a narrower selection of students and subjects.
TEST_F(StudentAutomaticSameResult, OnGeneratedYearGroups) {
    // auswahl narrows the selection: every fifth student and the subject CHOR are left out.
    struct Fall {
        std::uint64_t seed;
        int schueler;
        bool auswahl;
    };
    for (const Fall fall : {Fall{3, 90, false}, Fall{17, 90, true}, Fall{11, 120, false}, Fall{2026, 250, false}}) {
        SCOPED_TRACE(fall.seed);
        YearGroupOptions o;
        o.seed = fall.seed;
        o.students = fall.schueler;
        o.rails = 15;
        YearGroup yg = generateYearGroup(o);
        for (int s = 1; s <= yg.studentCount; s += 7) {
            tRecSeSchueler& rec = (*yg.students)[s];
            for (int l = 1; l <= MaxFachwahlen; ++l) {
                if (rec.sFach[l].isEmpty()) {
                    rec.sFach[l] = rec.sFach[1];
                    break;
                }
            }
        }
        // Same change as laden in the other test file, so the year groups match.
        ASSERT_NO_FATAL_FAILURE(laden(yg, 15));
        if (fall.auswahl) {
            const int chor = FachIndex(QStringLiteral("CHOR"));
            auswaehlen([](int s) { return s % 5 != 0; }, [&](int f) { return f != chor; });
        }
        // The counters are reset for each case, as ganzerLaufGleich compares against them.
        zugeteilt = optimiert = 0;
        ASSERT_NO_FATAL_FAILURE(lauf());
        // More than a fifth of the students must be filled.
        EXPECT_GT(zugeteilt, fall.schueler / 5);
        ganzerLaufGleich();
        // Both automatics are released before the engine storage is freed for the next case.
        jetzt.reset();
        frueher.reset();
        BlockungSpeicherFreigeben();
    }
}

} // namespace
