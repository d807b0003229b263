/*
 * Tests LehrerEinsaetzeBerechnen, which fills each plan teacher's deployment list from board slots
 * and supervisions. Einsaetze() reads a teacher's list into comparable tuples: art 1 is bar, slot
 * and committee position, and art 2 is supervision index, 1 and teacher position. The cases cover
 * order by day and time, the cap of 200, a group counted once, a fresh start on each run, and a
 * generated plan checked against a literal restatement of the rule.
 */
#include "coursedata/file_objects.h"
#include "exams/plan_loading.h"
#include "exams/plan_rules.h"
#include "exams/teacher_deployments.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/exam_plan_generator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TeacherDeployments = PlanTest;

// Mirrors leArt, leLeiste, leZeit and leInd of one deployment; the defaulted == lets whole lists
// be compared with EXPECT_EQ.
struct Einsatz {
    int art;
    int leiste;
    int zeit;
    int ind;
    bool operator==(const Einsatz&) const = default;
};

// Reads entries 1 to lAnzEinsatz of the teacher's 1-based list from the global plan.
std::vector<Einsatz> Einsaetze(int lehrer) {
    std::vector<Einsatz> e;
    const tRecPpLehrer& l = Planung->PpLehrer[lehrer];
    for (int i = 1; i <= l.lAnzEinsatz; ++i)
        e.push_back({l.lEinsatz[i].leArt, l.lEinsatz[i].leLeiste, l.lEinsatz[i].leZeit, l.lEinsatz[i].leInd});
    return e;
}

// Lets gtest print failing lists as tuples.
void PrintTo(const Einsatz& e, std::ostream* os) {
    *os << "{" << e.art << "," << e.leiste << "," << e.zeit << "," << e.ind << "}";
}

TEST_F(TeacherDeployments, BoardPlacesAndSupervisionsInDayAndTimeOrder) {
    const int ab = Lehrer("AB");
    const int cd = Lehrer("CD");
    Leisten(2);
    p().PpLeisten[2].Datum = Tag(2026, 3, 3);
    Platz(1, 3).Beginn = Uhr(10, 0);
    Platz(1, 3).Lehrer[2] = "AB";
    Platz(1, 3).Lehrer[5] = "CD";
    Platz(1, 3).Lehrer[6] = "ZZ"; // no teacher: no deployment
    Platz(2, 1).Beginn = Uhr(7, 0);
    Platz(2, 1).Lehrer[1] = "AB"; // a board without examinee counts too
    tRecSePpAufsicht& auf = p().PpAufsichten[++p().PpAnzAufsichten];
    auf.Datum = Tag(2026, 3, 2);
    auf.ZeitVon = Uhr(8, 0);
    auf.ZeitBis = Uhr(9, 0);
    auf.Lehrer[3] = QStringLiteral("AB");
    // Lowercase "ab" does not match "AB", so this position adds nothing.
    auf.Lehrer[1] = QStringLiteral("ab"); // short forms compare exactly

    LehrerEinsaetzeBerechnen();
    // The supervision on 2 March at 8:00 comes first, then bar 1 slot 3 at 10:00 the same day,
    // then bar 2 slot 1 on 3 March, although that slot starts earlier in its day.
    EXPECT_EQ(Einsaetze(ab), (std::vector<Einsatz>{{2, 1, 1, 3}, {1, 1, 3, 2}, {1, 2, 1, 1}}));
    EXPECT_EQ(Einsaetze(cd), (std::vector<Einsatz>{{1, 1, 3, 5}}));
    const tRecLehrerEinsatz& pruefung = p().PpLehrer[ab].lEinsatz[2];
    EXPECT_EQ(ZeitSekunden(pruefung.leZeitVon), 10 * 3600);
    // The board slot ends 45 minutes after its 10:00 start, with no preparation time added.
    EXPECT_EQ(ZeitSekunden(pruefung.leZeitBis), (10 * 60 + 45) * 60); // without the preparation
    EXPECT_EQ(TagNummer(pruefung.leDatum), TagNummer(Tag(2026, 3, 2)));
    EXPECT_EQ(ZeitSekunden(p().PpLehrer[ab].lEinsatz[1].leZeitBis), 9 * 3600);

    // A second run starts afresh.
    Platz(2, 1).Lehrer[1].clear();
    LehrerEinsaetzeBerechnen();
    // Only two entries remain, and the old third entry is reset to art 0.
    EXPECT_EQ(Einsaetze(ab).size(), 2u);
    EXPECT_EQ(p().PpLehrer[ab].lEinsatz[3].leArt, 0);
}

TEST_F(TeacherDeployments, ATeacherKeepsTheFirstTwoHundredInBarAndSlotOrder) {
    const int ab = Lehrer("AB");
    Leisten(7);
    for (int a = 1; a <= 7; ++a) {
        p().PpLeisten[a].Datum = Tag(2026, 3, 2 + a);
        for (int n = 1; n <= 30; ++n) {
            // Bars 1 to 6 get 30 slots each and bar 7 slots 1 to 21: 201 deployments.
            if ((a - 1) * 30 + n > 201)
                break;
            Platz(a, n).Beginn = Uhr(8, n);
            Platz(a, n).Lehrer[1] = "AB";
        }
    }
    LehrerEinsaetzeBerechnen();
    const std::vector<Einsatz> e = Einsaetze(ab);
    ASSERT_EQ(e.size(), 200u);
    EXPECT_EQ(e.front(), (Einsatz{1, 1, 1, 1}));
    // The 201st, bar 7 slot 21, is dropped, so bar 7 slot 20 is last.
    EXPECT_EQ(e.back(), (Einsatz{1, 7, 20, 1}));
}

TEST_F(TeacherDeployments, AGroupExaminedTogetherCountsOnce) {
    const int ab = Lehrer("AB");
    const int cd = Lehrer("CD");
    const int ef = Lehrer("EF");
    Leisten(1);
    for (int n = 4; n <= 6; ++n) {
        tRecPpPruefung& pr = Platz(1, n);
        pr.Schueler = QStringLiteral("Schüler %1").arg(n);
        pr.Fach = "M";
        pr.Gruppe = "3";
        pr.Beginn = Uhr(9, 0);
        pr.Lehrer[1] = "AB";
        pr.Lehrer[2] = "CD";
    }
    Platz(1, 6).Lehrer[3] = "EF"; // joins only in the last slot
    LehrerEinsaetzeBerechnen();
    // Slots 4 to 6 share group 3 and the 9:00 start, so AB and CD count once, at slot 4.
    EXPECT_EQ(Einsaetze(ab), (std::vector<Einsatz>{{1, 1, 4, 1}}));
    EXPECT_EQ(Einsaetze(cd), (std::vector<Einsatz>{{1, 1, 4, 2}}));
    // EF is in slot 6 only and counts there.
    EXPECT_EQ(Einsaetze(ef), (std::vector<Einsatz>{{1, 1, 6, 3}}));

    // Another start, or another group, is another examination.
    Platz(1, 5).Beginn = Uhr(9, 45);
    Platz(1, 6).Gruppe = "4";
    LehrerEinsaetzeBerechnen();
    // Slot 5's other start and slot 6's other group make three examinations for AB.
    EXPECT_EQ(Einsaetze(ab).size(), 3u);
}

// The literal rule, teacher by teacher, as a reference for the look-up of the
// deployments on a generated plan.
TEST_F(TeacherDeployments, AGeneratedPlanGivesWhatTheLiteralRuleGives) {
    const ExamPlan plan = generateExamPlan(fullExamPlanOptions(3));
    installExamPlan(plan);
    // Teachers and plan are loaded first, as the calculation needs both.
    LehrerDatei->InClassKopieren(p().PpLehrerKopie);
    int anz = 0;
    PpLehrerEinlesen(p().PpLehrer, anz);
    PruefungsplanEinlesen();
    LehrerEinsaetzeBerechnen();

    // Expected lists indexed by teacher number, 1 to MaxPpLehrer.
    std::vector<std::vector<Einsatz>> erwartet(MaxPpLehrer + 1);
    for (int a = 1; a <= p().PpAnzLeisten; ++a) {
        for (int j = 1; j <= 30; ++j) {
            const tRecPpPruefung& pr = Platz(a, j);
            for (int k = 1; k <= 6; ++k) {
                const QString kurz = pr.Lehrer[k].toString();
                if (kurz.isEmpty())
                    continue;
                // A teacher skips a slot that continues the previous slot's group at the same
                // start when they sat on its committee too.
                if (PruefungGruppeFortsetzung(a, j) &&
                    ZeitSekunden(pr.Beginn) == ZeitSekunden(Platz(a, j - 1).Beginn) &&
                    LehrerInKommission(kurz, Platz(a, j - 1).Lehrer))
                    continue;
                // Short forms not found give l ≤ 0 and are skipped; each teacher keeps at most
                // 200.
                const int l = PpLehrerSuchen(kurz, anz, p().PpLehrer);
                if (l > 0 && erwartet[std::size_t(l)].size() < 200)
                    erwartet[std::size_t(l)].push_back({1, a, j, k});
            }
        }
    }
    for (int j = 1; j <= p().PpAnzAufsichten; ++j) {
        for (int k = 1; k <= 3; ++k) {
            const int l = PpLehrerSuchen(p().PpAufsichten[j].Lehrer[k], anz, p().PpLehrer);
            if (l > 0 && erwartet[std::size_t(l)].size() < 200)
                erwartet[std::size_t(l)].push_back({2, j, 1, k});
        }
    }
    int gesamt = 0;
    for (int l = 1; l <= anz; ++l) {
        std::vector<Einsatz> ist = Einsaetze(l);
        gesamt += int(ist.size());
        // Every deployment once, and the list in day and time order.
        std::vector<Einsatz> sortiert = erwartet[std::size_t(l)];
        ASSERT_EQ(ist.size(), sortiert.size()) << l;
        for (const Einsatz& e : sortiert)
            EXPECT_NE(std::find(ist.begin(), ist.end(), e), ist.end()) << l;
        const tRecPpLehrer& lehrer = p().PpLehrer[l];
        // Each consecutive pair of (day, start) must not decrease.
        for (int i = 2; i <= lehrer.lAnzEinsatz; ++i) {
            const auto vor =
                std::pair(TagNummer(lehrer.lEinsatz[i - 1].leDatum), ZeitSekunden(lehrer.lEinsatz[i - 1].leZeitVon));
            const auto nach =
                std::pair(TagNummer(lehrer.lEinsatz[i].leDatum), ZeitSekunden(lehrer.lEinsatz[i].leZeitVon));
            EXPECT_LE(vor, nach) << l << " " << i;
        }
    }
    // The generated plan yields more than 9000 deployments in all.
    EXPECT_GT(gesamt, 9000);
}

} // namespace
