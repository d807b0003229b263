/*
 * Checks the indexed plan checks against the literal walk in PlanPruefenReferenz on 1000 random
 * plans. Each seed generates a plan, loads it the way the planning window does, then Stoeren
 * applies up to 24 random user changes. For every seed, the listing lines must equal the reference
 * lines in content and order, and the counting run must return as many warnings as the reference
 * lists. The loop also collects the first 12 characters of each line and counts the plans that
 * have any warning, so the random plans are shown to reach many kinds of warning.
 */
#include "coursedata/file_objects.h"
#include "exams/plan_checks.h"
#include "exams/plan_loading.h"
#include "foundation/core/random_generator.h"
#include "tests/exams/plan_checks_reference.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/exam_plan_generator.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class PlanChecksDifferential : public PlanTest {
protected:
    // The generated plan in the tables, loaded as the planning window loads it.
    static void Laden(const ExamPlanOptions& o) {
        // The loading steps run in this order: plan storage is created, teachers and classes are
        // copied, then teachers, subjects and examinees are read before the plan itself.
        installExamPlan(generateExamPlan(o));
        PlanungSpeicherAnlegen();
        LehrerDatei->InClassKopieren(p().PpLehrerKopie);
        KlassenDatei->InClassKopieren(p().PpKlassen);
        // Receives the teacher count from PpLehrerEinlesen, but the count is not used.
        int anz = 0;
        PpLehrerEinlesen(p().PpLehrer, anz);
        PpFaecherEinlesen(p().PpFaecher, p().PpAnzFaecher);
        PrueflingeEinlesen(p().PpPrueflinge, p().PpAnzPrueflinge);
        PruefungsplanEinlesen();
    }

    // Disturbances a user makes while planning: days, rooms, starts, examinees,
    // subjects, boards, groups, supervisions and the two settings.
    static void Stoeren(RandomGenerator& z) {
        tPlanungSpeicher& m = p();
        // Supervision checking is switched on or off at random, so the checks that depend on it
        // run in about half the seeds.
        PpEinstellungen.einPrAufsichten = z.below(2);
        // Sets the minimum distance to 0 to 3 days.
        PpEinstellungen.einPrAbstand = z.below(4);
        // 0 to 24 changes; the loop stops at once when the plan has no bars.
        const int anzahl = z.below(25);
        for (int i = 0; i < anzahl && m.PpAnzLeisten > 0; ++i) {
            // Bars are 1-based, so 1 + below(n) picks from 1 to n; leiste and andere may be the
            // same bar.
            tRecPpLeiste& leiste = m.PpLeisten[1 + z.below(m.PpAnzLeisten)];
            const tRecPpLeiste& andere = m.PpLeisten[1 + z.below(m.PpAnzLeisten)];
            tRecPpPruefung& pr = leiste.Pruefung[1 + z.below(MaxLeistenPruefungen)];
            // Picks one of 14 changes: cases 0 to 12, and default for 13.
            switch (z.below(14)) {
            case 0:
                // Dates from 2 to 5 March, so several bars share a day and day-based checks have
                // pairs to compare.
                leiste.Datum = Tag(2026, 3, 2 + z.below(4));
                break;
            case 1:
                // A room copied from another bar gives room clashes, and an empty room gives the
                // missing-room warnings.
                leiste.Raum = z.below(2) ? andere.Raum : ShortString<5>();
                break;
            case 2:
                leiste.VRaum = z.below(2) ? andere.Raum : ShortString<5>();
                break;
            case 3:
                // In three of four draws, a start between 08:00 and just before 16:00; otherwise
                // 0, a slot with no start.
                pr.Beginn = z.below(4) ? Uhr(8, 0, 0) + SekundenZeit(z.below(8 * 3600)) : 0;
                break;
            case 4:
                // A name that is in no list, or another bar's first examinee, which can place an
                // examinee twice.
                pr.Schueler = z.below(2) ? QStringLiteral("Niemand, Nemo") : andere.Pruefung[1].Schueler;
                break;
            case 5:
                pr.Fach = andere.Pruefung[1 + z.below(MaxLeistenPruefungen)].Fach;
                break;
            case 6:
                // One of teacher positions 1 to 6 gets a new value or another bar's first teacher,
                // so boards stop matching and deployments clash.
                pr.Lehrer[1 + z.below(6)] = z.below(2) ? StrKurzLe() : andere.Pruefung[1].Lehrer[1];
                break;
            case 7:
                pr.Gruppe = andere.Pruefung[1 + z.below(MaxLeistenPruefungen)].Gruppe;
                break;
            case 8:
                // Copies a whole slot, so an examinee, subject, group and board appear twice.
                pr = andere.Pruefung[1 + z.below(MaxLeistenPruefungen)];
                break;
            case 9:
                PruefungLeeren(pr);
                break;
            case 10:
                // Needs at least one board, because below(0) cannot give a valid index.
                if (m.PpAnzFpa > 0)
                    m.PpFpa[1 + z.below(m.PpAnzFpa)].Fach.clear();
                break;
            case 11:
                if (m.PpAnzAufsichten > 0) {
                    tRecSePpAufsicht& a = m.PpAufsichten[1 + z.below(m.PpAnzAufsichten)];
                    // Clears one of teacher positions 1 to 3 and moves the day, giving
                    // supervisions with no teachers and supervisions on the wrong day.
                    a.Lehrer[1 + z.below(3)].clear();
                    a.Datum = Tag(2026, 3, 2 + z.below(4));
                }
                break;
            case 12:
                if (m.PpAnzAufsichten > 0) {
                    tRecSePpAufsicht& a = m.PpAufsichten[1 + z.below(m.PpAnzAufsichten)];
                    // Uses the bar's preparation room, so the supervision may or may not cover a
                    // preparation.
                    a.Raum = leiste.VRaum.toString();
                    a.ZeitVon = Uhr(7, 0) + SekundenZeit(z.below(6 * 3600));
                    // The end lies 0 to just under 3 hours after the start, so it is never before
                    // the start.
                    a.ZeitBis = a.ZeitVon + SekundenZeit(z.below(3 * 3600));
                }
                break;
            default:
                // Preparation of 0, 10 or 20 minutes.
                pr.DauerV = z.below(3) * 10;
                break;
            }
        }
    }
};

TEST_F(PlanChecksDifferential, TheIndexedChecksListWhatTheLiteralWalkLists) {
    std::set<QString> arten;
    int mitWarnungen = 0;
    // Fixed seeds make a failing plan reproducible from the seed printed in the message.
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        RandomGenerator z(seed);
        ExamPlanOptions o;
        o.seed = seed;
        o.classes9 = z.below(3);
        o.classes10 = 1 + z.below(2);
        o.students = 5 + z.below(60);
        o.teachers = 6 + z.below(20); // a board draws four distinct teachers
        o.boards = z.below(30);
        o.supervisions = z.below(10);
        o.bars = z.below(5);
        o.groupSize = 1 + z.below(4);
        Laden(o);
        Stoeren(z);
        const QStringList referenz = PlanPruefenReferenz();
        const PlanPruefErgebnis ergebnis = PlanPruefen(PlanModusListe);
        // Stops at the first seed whose lines differ, because later seeds would only repeat the
        // report.
        ASSERT_EQ(ergebnis.Zeilen, referenz) << "seed " << seed;
        int fehler = -1;
        int warnungen = -1;
        PlanWarnungenZaehlen(fehler, warnungen);
        // The counting run must agree with the reference line count, not just with the listing.
        ASSERT_EQ(warnungen, referenz.size()) << "seed " << seed;
        mitWarnungen += referenz.isEmpty() ? 0 : 1;
        for (const QString& zeile : referenz)
            arten.insert(zeile.left(12));
    }
    // The plans reach every kind of warning, and most have some.
    std::string liste;
    for (const QString& a : arten)
        liste += a.toStdString() + "|";
    // The distinct prefixes are printed with the message, so a missing kind can be seen when the
    // check fails.
    EXPECT_GE(arten.size(), 14u) << liste;
    // More than 800 of the 1000 plans must have at least one warning.
    EXPECT_GT(mitWarnungen, 800);
}

} // namespace
