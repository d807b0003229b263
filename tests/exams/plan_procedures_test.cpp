/*
 * Tests the planning steps that work on the planning memory: a slot's start, placing an examinee's
 * subject into a slot with the search for a board, creating and assigning boards and their terms
 * per federal state, and whether supervisions cover a preparation. Further groups cover the input
 * boxes for durations, rooms, days and starts, clearing slots, and the texts and look-ups that
 * other windows use. Each fixture builds its data with PlanTest's helpers. Boxes come from
 * ScopedDialogs in the order the answers are queued; date, time, board and choice dialogs come
 * from the hooks, which PlanTest clears after each test.
 */
#include "exams/bar_edits.h"
#include "exams/plan_changes.h"
#include "exams/plan_lookups.h"
#include "exams/plan_rules.h"
#include "exams/plan_texts.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// Whole minutes since midnight, so 09:00 compares as 540.
int Minuten(TDateTime zeit) {
    return int(ZeitSekunden(zeit) / 60);
}

// ---- start times -------------------------------------------------------------------

using PlanStartTimes = PlanTest;

// A slot's start is the nearest earlier known start plus 45 minutes per step (30 examination + 15
// deliberation). The preset 08:00 of slot 1 gives slot 4 08:00 + 3 × 45 = 10:15, and the own start
// 09:00 of slot 3 gives slot 5 09:00 + 2 × 45 = 10:30. A slot's own start wins over an earlier
// preset. With nothing before the slot, or for bar 0, the result is 0.
TEST_F(PlanStartTimes, TheStepIsExaminationPlusDeliberationFromTheLastKnownStart) {
    const struct {
        const char* name;
        int vorgabe1; // preset of slot 1 in minutes, -1 none
        int beginn3;  // own start of slot 3 in minutes, -1 none
        int leiste;
        int nr;
        int erwartet; // minutes, 0 none
    } faelle[] = {
        {"preset of slot 1, slot 4", 8 * 60, -1, 1, 4, 10 * 60 + 15},
        {"own start of slot 3, slot 5", -1, 9 * 60, 1, 5, 10 * 60 + 30},
        {"own start beats an earlier preset", 8 * 60, 9 * 60, 1, 3, 9 * 60},
        {"nothing before the slot", -1, 9 * 60, 1, 2, 0},
        {"bar 0", 8 * 60, -1, 0, 4, 0},
    };
    for (const auto& f : faelle) {
        Leisten(1);
        // einZeit holds a preset start per slot number; 0 means no preset.
        PpEinstellungen.einZeit[1] = f.vorgabe1 < 0 ? 0 : SekundenZeit(f.vorgabe1 * 60);
        // Slot 1's own start is cleared, so only its preset can count for it.
        Platz(1, 1).Beginn = 0;
        Platz(1, 3).Beginn = f.beginn3 < 0 ? 0 : SekundenZeit(f.beginn3 * 60);
        EXPECT_EQ(Minuten(PruefungsbeginnBerechnen(f.leiste, f.nr)), f.erwartet) << f.name;
    }
}

// ---- placing -----------------------------------------------------------------------

class PlanPlacing : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        Lehrer("MUE");
        Lehrer("SCH");
        Lehrer("KOE");
        Klasse("10a", 10, {{"M", "MUE"}, {"D", ""}, {"E", "SCH"}});
        Klasse("10b", 10, {{"M", "SCH"}, {"D", "KOE"}});
        Leisten(1);
        PpEinstellungen.einZeit[1] = Uhr(8, 0);
    }
};

// Position 2 of Adam's list is M, so the slot takes M together with the group and listeners stored
// for that position.
TEST_F(PlanPlacing, TheSlotTakesExamineeSubjectGroupAndListeners) {
    const int e = Pruefling("Adam", "10a", {"D", "M"});
    p().PpPrueflinge[e].PrGruppe[2] = "5";
    p().PpPrueflinge[e].PrZuhoerer[2] = 2;
    Platz(1, 2).Beginn = Uhr(11, 0);
    ASSERT_TRUE(PruefungInLeisteEintragen(e, 2, 1, 2, 0));
    const tRecPpPruefung& pr = Platz(1, 2);
    EXPECT_EQ(pr.Schueler, QStringLiteral("Adam, Vera"));
    EXPECT_EQ(pr.Fach.toString(), QStringLiteral("M"));
    EXPECT_EQ(pr.Gruppe.toString(), QStringLiteral("5"));
    EXPECT_EQ(pr.Zuhoerer, 2);
    EXPECT_EQ(Minuten(pr.Beginn), 11 * 60); // a start it had stays
    // PruefungVerplant asks by examinee, position and Zusatz: the ordinary M examination is
    // planned, while the additional one and position 1 are not yet.
    EXPECT_TRUE(PruefungVerplant(e, 2, 0));
    EXPECT_FALSE(PruefungVerplant(e, 2, 1));
    EXPECT_FALSE(PruefungVerplant(e, 1, 0));

    // An additional examination has no group.
    ASSERT_TRUE(PruefungInLeisteEintragen(e, 2, 1, 3, 1));
    EXPECT_TRUE(Platz(1, 3).Gruppe.isEmpty());
    EXPECT_EQ(Platz(1, 3).Zusatz, 1);
    EXPECT_EQ(Minuten(Platz(1, 3).Beginn), 11 * 60 + 45);
    EXPECT_TRUE(PruefungVerplant(e, 2, 1));

    // Nothing for numbers below 1 or a position beyond the plannable ones.
    for (const auto& [pos, leiste, nr] : {std::tuple{0, 1, 4}, {6, 1, 4}, {1, 0, 4}, {1, 1, 0}})
        EXPECT_FALSE(PruefungInLeisteEintragen(e, pos, leiste, nr, 0));
    // Position 6 lies past PlanFachBis, which the board terms set to 5. Examinee 0 is refused as
    // well, and slot 4 stays empty after all the refusals.
    EXPECT_FALSE(PruefungInLeisteEintragen(0, 1, 1, 4, 0));
    EXPECT_TRUE(Platz(1, 4).Schueler.isEmpty());
}

// Slot 2's board is searched for in this order: the previous slot's board, a board of subject and
// class, a board of the subject in any class, and else a new board through
// KommissionBearbeitenHook. Boards whose place 2 is not the subject teacher MUE are passed over,
// so X,SCH is never taken. In the class case A of 10a wins over the earlier B of 10b; in the
// subject case D of another subject is skipped for C of 10b.
TEST_F(PlanPlacing, TheBoardSearchTriesEachStepInTurn) {
    const int e = Pruefling("Adam", "10a", {"M"});
    const int fremd = Pruefling("Berg", "10b", {"M"});
    const struct {
        const char* name;
        int kommissionen; // boards created before: see below
        bool vorigerPlatz;
        const char* erwartet; // KommissionText of slot 2
    } faelle[] = {
        {"the previous slot's board", 0, true, "VOR,MUE"},
        {"a board of subject and class", 1, false, "A,MUE"},
        {"a board of the subject, whatever its class", 2, false, "C,MUE"},
        {"none: a new board, here cancelled", 3, false, ""},
    };
    for (const auto& f : faelle) {
        // Boards and both slots are reset for each case, so each case sees only its own boards.
        p().PpAnzFpa = 0;
        Kommission("M", "10a", {"X", "SCH"}); // another examiner: never taken
        if (f.kommissionen == 1) {
            Kommission("M", "10b", {"B", "MUE"});
            Kommission("M", "10a", {"A", "MUE"});
        }
        if (f.kommissionen == 2) {
            Kommission("D", "10a", {"D", "MUE"});
            Kommission("M", "10b", {"C", "MUE"});
        }
        PruefungLeeren(Platz(1, 1));
        PruefungLeeren(Platz(1, 2));
        if (f.vorigerPlatz) {
            // Berg of 10b fills slot 1 first and then gets the board VOR,MUE, which slot 2 is to
            // take over.
            ASSERT_TRUE(PruefungInLeisteEintragen(fremd, 1, 1, 1, 0));
            Platz(1, 1).Lehrer[1] = "VOR";
            Platz(1, 1).Lehrer[2] = "MUE";
        }
        int dialoge = 0;
        // Returning false cancels the new board. The draft already carries the class and the
        // subject teacher in place 2.
        KommissionBearbeitenHook = [&dialoge](tRecSePpFpa& k, bool) {
            ++dialoge;
            EXPECT_EQ(k.Klasse, QStringLiteral("10a"));
            EXPECT_EQ(k.Lehrer[2].toString(), QStringLiteral("MUE"));
            return false;
        };
        // The placing succeeds even when the new board is cancelled; the slot then has no board.
        ASSERT_TRUE(PruefungInLeisteEintragen(e, 1, 1, 2, 0)) << f.name;
        EXPECT_EQ(KommissionText(Platz(1, 2).Lehrer), QString::fromLatin1(f.erwartet)) << f.name;
        EXPECT_EQ(dialoge, f.kommissionen == 3 ? 1 : 0) << f.name;
    }
}

// 10a's D has no teacher, so place 2 is not compared and the first board of subject and class,
// B,SCH, is taken. The 10b board comes earlier but is skipped.
TEST_F(PlanPlacing, WithoutSubjectTeacherTheFirstBoardOfSubjectAndClassIsTaken) {
    const int e = Pruefling("Adam", "10a", {"D"});
    Kommission("D", "10b", {"A", "KOE"});
    Kommission("D", "10a", {"B", "SCH"});
    Kommission("D", "10a", {"C", "MUE"});
    ASSERT_TRUE(PruefungInLeisteEintragen(e, 1, 1, 1, 0));
    EXPECT_EQ(KommissionText(Platz(1, 1).Lehrer), QStringLiteral("B,SCH"));
}

// A slot that already holds an examiner in place 2 keeps it; ",KOE" shows the empty place 1.
TEST_F(PlanPlacing, ASlotWithAnExaminerKeepsItsBoard) {
    const int e = Pruefling("Adam", "10a", {"M"});
    Kommission("M", "10a", {"A", "MUE"});
    Platz(1, 1).Lehrer[2] = "KOE";
    ASSERT_TRUE(PruefungInLeisteEintragen(e, 1, 1, 1, 0));
    EXPECT_EQ(KommissionText(Platz(1, 1).Lehrer), QStringLiteral(",KOE"));
}

// Both examinees share group 1 in M. Adam's placing creates a board through the hook, with SCH as
// place 1 and MUE from the class table as place 2. Berg then takes Adam's start of 08:00 instead
// of 08:00 + 45, and the same board, although no hook is left for a new one.
TEST_F(PlanPlacing, TheSecondMemberOfAGroupTakesTheFirstMembersStartAndBoard) {
    const int a = Pruefling("Adam", "10a", {"M"});
    const int b = Pruefling("Berg", "10a", {"M"});
    p().PpPrueflinge[a].PrGruppe[1] = "1";
    p().PpPrueflinge[b].PrGruppe[1] = "1";
    KommissionBearbeitenHook = [](tRecSePpFpa& k, bool) {
        k.Lehrer[1] = "SCH";
        return true;
    };
    ASSERT_TRUE(PruefungInLeisteEintragen(a, 1, 1, 1, 0));
    ASSERT_EQ(p().PpAnzFpa, 1); // the new board
    KommissionBearbeitenHook = nullptr;
    ASSERT_TRUE(PruefungInLeisteEintragen(b, 1, 1, 2, 0));
    EXPECT_EQ(Minuten(Platz(1, 2).Beginn), 8 * 60);
    EXPECT_EQ(KommissionText(Platz(1, 2).Lehrer), QStringLiteral("SCH,MUE"));
    EXPECT_TRUE(PruefungGruppeFortsetzung(1, 2));
}

TEST_F(PlanPlacing, WithoutAStartTheUserIsAskedForOne) {
    const int e = Pruefling("Adam", "10a", {"E"});
    Kommission("E", "10a", {"A", "SCH"});
    PpEinstellungen.einZeit[1] = 0;
    ScopedDialogs dialogs;
    const QString text = QStringLiteral("Es wurde noch kein Prüfungsbeginn eingetragen.");

    // Cancelled: nothing placed.
    dialogs->answer(mrOk);
    // With no preset and no earlier start, an information box comes first, and then the time
    // dialog offers 08:00.
    PpUhrzeitAuswaehlenHook = [](QTime& zeit) {
        EXPECT_EQ(zeit, QTime(8, 0));
        return false;
    };
    EXPECT_FALSE(PruefungInLeisteEintragen(e, 1, 1, 3, 0));
    EXPECT_TRUE(Platz(1, 3).Schueler.isEmpty());

    // Midnight is still no start: an error box.
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    // Midnight counts as no start, so an error box follows the information box and nothing is
    // placed.
    PpUhrzeitAuswaehlenHook = [](QTime& zeit) {
        zeit = QTime(0, 0);
        return true;
    };
    EXPECT_FALSE(PruefungInLeisteEintragen(e, 1, 1, 3, 0));

    // A time: placed there.
    dialogs->answer(mrOk);
    PpUhrzeitAuswaehlenHook = [](QTime& zeit) {
        zeit = QTime(13, 5);
        return true;
    };
    EXPECT_TRUE(PruefungInLeisteEintragen(e, 1, 1, 3, 0));
    EXPECT_EQ(Minuten(Platz(1, 3).Beginn), 13 * 60 + 5);
    // The board comes from E's subject teacher SCH.
    EXPECT_EQ(KommissionText(Platz(1, 3).Lehrer), QStringLiteral("A,SCH"));

    // Four boxes, all with the same text: information, information, error, information.
    ASSERT_EQ(dialogs->shown().size(), 4);
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Information);
    EXPECT_EQ(dialogs->shown()[2].kind, MessageKind::Error);
    for (const auto& s : dialogs->shown())
        EXPECT_EQ(s.text, text);
}

// ---- boards ------------------------------------------------------------------------

using PlanBoards = PlanTest;

// Class 10a lists M three times. The new board's draft takes BBB, the last entry with a teacher,
// while FachlehrerSuchen takes the first one, AAA. Once 300 boards exist, each state's refusal
// names its own term and the count stays at 300.
TEST_F(PlanBoards, ANewBoardHasTheLastSubjectTeacherAndIsRefusedAtThreeHundred) {
    Klasse("10a", 10, {{"M", "AAA"}, {"M", "BBB"}, {"M", ""}});
    tRecSePpFpa gezeigt;
    KommissionBearbeitenHook = [&gezeigt](tRecSePpFpa& k, bool) {
        gezeigt = k;
        k.Lehrer[1] = "VOR";
        return true;
    };
    // The new board is appended as board 1 and keeps the place 1 the hook set.
    EXPECT_EQ(KommissionAnlegen(QStringLiteral("10a"), QStringLiteral("M")), 1);
    EXPECT_EQ(gezeigt.Lehrer[2].toString(), QStringLiteral("BBB"));
    EXPECT_EQ(gezeigt.Fach, QStringLiteral("M"));
    EXPECT_EQ(p().PpFpa[1].Lehrer[1].toString(), QStringLiteral("VOR"));
    // But the subject teacher the placing looks for is the first entry's.
    EXPECT_EQ(FachlehrerSuchen(QStringLiteral("10a"), QStringLiteral("M")), QStringLiteral("AAA"));
    EXPECT_EQ(KommissionAnlegen(QStringLiteral("10b"), QStringLiteral("M")), 0);
    EXPECT_EQ(KommissionAnlegen(QStringLiteral("10a"), QString()), 0);

    const struct {
        int land;
        const char* text;
    } faelle[] = {{1, "Zu viele Fachprüfungsausschüsse."},
                  {9, "Zu viele Fachprüfungsausschüsse."},
                  {13, "Zu viele Fachausschüsse."},
                  {16, "Zu viele Fachprüfungskommissionen."}};
    // Raised straight to the limit, so any further board is refused.
    p().PpAnzFpa = 300;
    for (const auto& f : faelle) {
        KommissionBegriffeSetzen(f.land);
        ScopedDialogs dialogs;
        dialogs->answer(mrOk);
        EXPECT_EQ(KommissionAnlegen(QStringLiteral("10a"), QStringLiteral("M")), 0);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].text, QString::fromUtf8(f.text));
        EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Error);
    }
    EXPECT_EQ(p().PpAnzFpa, 300);

    // Placing that needs a new board keeps the examination without a board.
    KommissionBegriffeSetzen(1);
    Leisten(1);
    PpEinstellungen.einZeit[1] = Uhr(8, 0);
    const int e = Pruefling("Adam", "10a", {"M"});
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);
    // The new board is refused, yet the examinee is still placed, with an empty board.
    EXPECT_TRUE(PruefungInLeisteEintragen(e, 1, 1, 1, 0));
    EXPECT_EQ(Platz(1, 1).Schueler, QStringLiteral("Adam, Vera"));
    EXPECT_EQ(KommissionText(Platz(1, 1).Lehrer), QString());
}

TEST_F(PlanBoards, TermsByFederalState) {
    const struct {
        int land;
        const char* leiter;
        const char* kurz;
        const char* kurzPlural;
        const char* lang;
        const char* langPlural;
    } faelle[] = {
        {1, "Leiter", "Ausschuss", "Ausschüsse", "Fachprüfungsausschuss", "Fachprüfungsausschüsse"},
        {9, "FPL", "Ausschuss", "Ausschüsse", "Fachprüfungsausschuss", "Fachprüfungsausschüsse"},
        {13, "Vorsitz", "Ausschuss", "Ausschüsse", "Fachausschuss", "Fachausschüsse"},
        {16, "Vorsitz", "Kommission", "Kommissionen", "Fachprüfungskommission", "Fachprüfungskommissionen"},
    };
    for (const auto& f : faelle) {
        // Besides the terms, setting a state resets the plannable positions to 1..5, whatever
        // PlanFachBis held before.
        PlanFachBis = 3;
        KommissionBegriffeSetzen(f.land);
        EXPECT_EQ(RolleLeiter, QString::fromUtf8(f.leiter));
        EXPECT_EQ(BegriffKurz, QString::fromUtf8(f.kurz));
        EXPECT_EQ(BegriffeKurz, QString::fromUtf8(f.kurzPlural));
        EXPECT_EQ(BegriffLang, QString::fromUtf8(f.lang));
        EXPECT_EQ(BegriffeLang, QString::fromUtf8(f.langPlural));
        EXPECT_EQ(PlanFachVon, 1);
        EXPECT_EQ(PlanFachBis, 5);
    }
}

TEST_F(PlanBoards, ABoardGoesIntoTheSlotAndItsGroupOnly) {
    Leisten(1);
    for (int n = 2; n <= 7; ++n) {
        Platz(1, n).Fach = "M";
        Platz(1, n).Gruppe = n == 2 || n == 6 ? "9" : "4";
    }
    Platz(1, 7).Fach = "D"; // same group, other subject
    const int k = Kommission("M", "10a", {"A", "B", "C"});
    // The board goes into slot 4 and into the slots that share its subject and group. Slots 3 and
    // 5 (M, group 4) take it. Slots 2 and 6 have group 9, slot 7 is D, and slots 1 and 8 are
    // empty.
    EXPECT_TRUE(KommissionInPruefungEintragen(k, 1, 4));
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(KommissionText(Platz(1, n).Lehrer), QString::fromLatin1(n >= 3 && n <= 5 ? "A,B,C" : "")) << n;

    const int ohneFach = Kommission("", "10a", {"A"});
    const int anderesFach = Kommission("D", "10a", {"X"});
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    // A board without a subject and a board of subject D are refused with one box each, and slot 4
    // keeps A,B,C.
    EXPECT_FALSE(KommissionInPruefungEintragen(ohneFach, 1, 4));
    EXPECT_FALSE(KommissionInPruefungEintragen(anderesFach, 1, 4));
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{QStringLiteral("Fachausschuss wurde keinem Fach zugeordnet."),
                                                  QStringLiteral("Fachausschuss passt nicht zu Prüfung (Fächer M "
                                                                 "<---> D).")}));
    EXPECT_EQ(KommissionText(Platz(1, 4).Lehrer), QStringLiteral("A,B,C"));
    // Board 9 lies past the three boards, and bar 2 lies past the one bar set up.
    EXPECT_FALSE(KommissionInPruefungEintragen(9, 1, 4));
    EXPECT_FALSE(KommissionInPruefungEintragen(k, 2, 4));
}

// ---- coverage of the preparation ---------------------------------------------------

using PlanCoverage = PlanTest;

// Slot 1's preparation runs from 08:40 to 09:00. The records in V2, on the next day and without a
// teacher would each cover 07:00 to 10:00 alone, so the false result at 08:51 shows they do not
// count. The first counted record ends at 08:50: a second one from 08:50 joins it, while one from
// 08:51 leaves 60 seconds, more than the ten allowed. LeisteAufsicht gives 3 in both cases.
TEST_F(PlanCoverage, SupervisionsOfThePreparationRoomJoinWithinTenSeconds) {
    const struct {
        const char* name;
        int zweiterVon; // minutes
        bool erwartet;
    } faelle[] = {{"08:50 joins", 8 * 60 + 50, true}, {"08:51 leaves a gap", 8 * 60 + 51, false}};
    for (const auto& f : faelle) {
        Leisten(1);
        p().PpLeisten[1].VRaum = "V1";
        p().PpLeisten[1].DauerV = 20;
        Platz(1, 1).Beginn = Uhr(9, 0);
        p().PpAnzAufsichten = 0;
        const auto aufsicht = [](int von, int bis, const char* raum, const QDate& tag, const char* lehrer) {
            tRecSePpAufsicht& a = p().PpAufsichten[++p().PpAnzAufsichten];
            a.Datum = DateToDateTime(tag);
            a.Raum = QString::fromLatin1(raum);
            a.ZeitVon = SekundenZeit(von * 60);
            a.ZeitBis = SekundenZeit(bis * 60);
            a.Lehrer[2] = QString::fromLatin1(lehrer);
        };
        const QDate tag(2026, 3, 2);
        aufsicht(7 * 60, 10 * 60, "V2", tag, "AB");            // another room
        aufsicht(7 * 60, 10 * 60, "V1", tag.addDays(1), "AB"); // another day
        aufsicht(7 * 60, 10 * 60, "V1", tag, "");              // nobody
        aufsicht(8 * 60 + 45, 8 * 60 + 45, "V1", tag, "AB");   // no time range
        aufsicht(8 * 60, 8 * 60 + 50, "V1", tag, "AB");
        aufsicht(f.zweiterVon, 10 * 60, "V1", tag, "CD");
        EXPECT_EQ(VorbereitungBeaufsichtigt(1, 1), f.erwartet) << f.name;
        EXPECT_EQ(LeisteAufsicht(1), 3) << f.name;
    }
    // No preparation worth supervising.
    Platz(1, 1).DauerV = 0;
    p().PpLeisten[1].DauerV = 0;
    p().PpAnzAufsichten = 0;
    EXPECT_TRUE(VorbereitungBeaufsichtigt(1, 1));
    p().PpLeisten[1].VRaum.clear();
    EXPECT_EQ(LeisteAufsicht(1), 0);
}

// ---- input boxes -------------------------------------------------------------------

class PlanInputBoxes : public PlanTest {
protected:
    // Bar 1's preparation time is 20 and slot 1 holds the same 20. Slot 2 has its own 30, and slot
    // 3 has none.
    void SetUp() override {
        PlanTest::SetUp();
        Leisten(3);
        p().PpLeisten[1].DauerV = 20;
        Platz(1, 1).DauerV = 20;
        Platz(1, 2).DauerV = 30;
        p().AktLeiste = 1;
    }
    ScopedDialogs dialogs;
};

// Durations accept whole numbers from 0 to 100. A word, 101, -1 and an empty text are each named
// in a box and asked again. Entering 20, the value already there, returns false, and so does
// cancelling. That makes 4 + 2 + 1 + 1 = 8 range boxes and 5 + 1 + 3 + 2 + 2 = 13 input boxes, and
// afterwards the bar equals the copy taken before.
TEST_F(PlanInputBoxes, TextOutOfRangeIsNamedAndAskedAgainAndCancelOrTheSameValueChangeNothing) {
    const QString bereich = QStringLiteral("Im Feld \"Dauer\" sind nur Zahlen von 0 bis 100 möglich.");
    const auto vorher = std::make_unique<tRecPpLeiste>(p().PpLeisten[1]);
    // Each refused text is named and the box asked again; the same value changes nothing.
    for (const char* eingabe : {"zwanzig", "101", "-1", ""}) {
        dialogs->answerText(QString::fromLatin1(eingabe));
        dialogs->answer(mrOk);
    }
    dialogs->answerText(QStringLiteral("20"));
    EXPECT_FALSE(LeisteDauerVEintragen());
    dialogs->answerCancel();
    EXPECT_FALSE(LeisteDauerVEintragen());
    for (const char* eingabe : {"x", "101"}) {
        dialogs->answerText(QString::fromLatin1(eingabe));
        dialogs->answer(mrOk);
    }
    dialogs->answerCancel();
    EXPECT_FALSE(LeisteDauerPEintragen());
    // A decimal comma is refused like any other text that is not a whole number.
    dialogs->answerText(QStringLiteral("7,5"));
    dialogs->answer(mrOk);
    dialogs->answerCancel();
    EXPECT_FALSE(LeisteDauerBEintragen());
    dialogs->answerText(QStringLiteral("abc"));
    dialogs->answer(mrOk);
    dialogs->answerCancel();
    EXPECT_FALSE(VorbereitungszeitEintragen(1, 3));
    EXPECT_EQ(p().PpLeisten[1], *vorher);
    EXPECT_EQ(dialogs->messageTexts(), QStringList(8, bereich));
    EXPECT_EQ(dialogs->shown().size(), 8 + 13);
    EXPECT_EQ(dialogs->pending(), 0);
}

// Slot 1 held the bar's old 20 and follows it to 25, while slot 2's own 30 and slot 3's 0 stay.
TEST_F(PlanInputBoxes, ThePreparationTimeOfTheBarChangesTheSlotsThatHeldTheOldOne) {
    dialogs->answerText(QStringLiteral("25"));
    EXPECT_TRUE(LeisteDauerVEintragen());
    EXPECT_EQ(p().PpLeisten[1].DauerV, 25);
    EXPECT_EQ(Platz(1, 1).DauerV, 25);
    EXPECT_EQ(Platz(1, 2).DauerV, 30);
    EXPECT_EQ(Platz(1, 3).DauerV, 0);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].caption, QStringLiteral("Vorbereitungszeit eintragen"));
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Dauer:"));

    // Blanks around the number are ignored, and both range ends, 0 and 100, are accepted.
    // VorbereitungszeitEintragen sets the slot's own time.
    dialogs->answerText(QStringLiteral(" 40 "));
    dialogs->answerText(QStringLiteral("0"));
    dialogs->answerText(QStringLiteral("100"));
    EXPECT_TRUE(LeisteDauerPEintragen());
    EXPECT_TRUE(LeisteDauerBEintragen());
    EXPECT_TRUE(VorbereitungszeitEintragen(1, 4));
    EXPECT_EQ(p().PpLeisten[1].DauerP, 40);
    EXPECT_EQ(p().PpLeisten[1].DauerB, 0);
    EXPECT_EQ(Platz(1, 4).DauerV, 100);
    EXPECT_EQ(dialogs->shown()[1].caption, QStringLiteral("Prüfungszeit eintragen"));
    EXPECT_EQ(dialogs->shown()[2].caption, QStringLiteral("Beratungszeit eintragen"));
}

// Rooms have at most 5 characters. Aula-Nord (9) is named and the box asked again, showing what
// was typed. The third call is cancelled and leaves Aula in place.
TEST_F(PlanInputBoxes, RoomsLongerThanFiveAreRefusedAndAskedAgain) {
    dialogs->answerText(QStringLiteral("Aula-Nord"));
    dialogs->answer(mrOk);
    dialogs->answerText(QStringLiteral("Aula"));
    dialogs->answerText(QStringLiteral("V12"));
    dialogs->answerCancel();
    EXPECT_TRUE(LeisteRaumEintragen(2));
    EXPECT_TRUE(LeisteVRaumEintragen(2));
    EXPECT_FALSE(LeisteRaumEintragen(2));
    EXPECT_EQ(p().PpLeisten[2].Raum.toString(), QStringLiteral("Aula"));
    EXPECT_EQ(p().PpLeisten[2].VRaum.toString(), QStringLiteral("V12"));
    EXPECT_EQ(dialogs->messageTexts(),
              QStringList{QStringLiteral("Im Feld \"Raum\" sind höchstens 5 Zeichen möglich.")});
    EXPECT_EQ(dialogs->shown()[0].caption, QStringLiteral("Raum eintragen"));
    EXPECT_EQ(dialogs->shown()[2].preset, QStringLiteral("Aula-Nord")) << "asked again with what was typed";
    EXPECT_EQ(dialogs->shown()[3].caption, QStringLiteral("Vorbereitungsraum eintragen"));
    EXPECT_EQ(dialogs->shown()[3].text, QStringLiteral("Kurzform:"));
}

TEST_F(PlanInputBoxes, StartTimesFromAnotherBarOrFromThePresets) {
    for (int n = 1; n <= 30; ++n)
        Platz(3, n).Beginn = Uhr(7, n);
    // Bar 2 is current. Entering 2 ends with false and no box. 4 lies outside 1..3, so it is
    // named, asked again and then cancelled. Entering 3 copies all 30 starts, so slot 30 gets
    // 07:30.
    p().AktLeiste = 2;
    // Proposes bar 1; bar 2 is the current one, 4 does not exist: named and asked again.
    dialogs->answerText(QStringLiteral("2"));
    dialogs->answerText(QStringLiteral("4"));
    dialogs->answer(mrOk);
    dialogs->answerCancel();
    dialogs->answerText(QStringLiteral("3"));
    EXPECT_FALSE(PruefungszeitenUebernehmen(2));
    EXPECT_FALSE(PruefungszeitenUebernehmen(2));
    EXPECT_TRUE(PruefungszeitenUebernehmen(2));
    EXPECT_EQ(dialogs->messageTexts(),
              QStringList{QStringLiteral("Im Feld \"von Leiste\" sind nur Zahlen von 1 bis 3 möglich.")});
    EXPECT_EQ(Minuten(Platz(2, 30).Beginn), 7 * 60 + 30);
    EXPECT_EQ(dialogs->shown()[0].caption, QStringLiteral("Prüfungszeiten übernehmen"));
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("von Leiste:"));

    PpEinstellungen.einZeit[2] = Uhr(9, 0);
    // The presets overwrite copied starts: slot 2 gets its preset 09:00, and slot 3, with no
    // preset, keeps 07:03.
    EXPECT_TRUE(PruefungszeitenVorbesetzen(2));
    EXPECT_EQ(Minuten(Platz(2, 2).Beginn), 9 * 60);
    EXPECT_EQ(Minuten(Platz(2, 3).Beginn), 7 * 60 + 3);
}

TEST_F(PlanInputBoxes, DayAndStartThroughTheirDialogs) {
    EXPECT_FALSE(LeisteDatumEintragen(1)); // no dialog installed: as cancelled
    // The date dialog is offered the bar's current day.
    PpDatumAuswaehlenHook = [](QDate& tag) {
        EXPECT_EQ(tag, QDate(2026, 3, 2));
        tag = QDate(2026, 6, 1);
        return true;
    };
    EXPECT_TRUE(LeisteDatumEintragen(1));
    EXPECT_EQ(DateTimeToDate(p().PpLeisten[1].Datum), QDate(2026, 6, 1));

    QList<QTime> angeboten;
    PpUhrzeitAuswaehlenHook = [&angeboten](QTime& zeit) {
        angeboten << zeit;
        zeit = QTime(10, 20);
        return true;
    };
    PpEinstellungen.einZeit[1] = Uhr(8, 0);
    Platz(1, 3).Beginn = Uhr(12, 0);
    // The time dialog offers the slot's own start if it has one, else the computed start (slot 1's
    // preset 08:00 + 45 = 08:45), else 08:00.
    EXPECT_TRUE(BeginnEintragen(1, 3)); // its own start
    EXPECT_TRUE(BeginnEintragen(1, 2)); // the computed one
    PpEinstellungen.einZeit[1] = 0;
    EXPECT_TRUE(BeginnEintragen(2, 1)); // else 08:00
    EXPECT_EQ(angeboten, (QList<QTime>{QTime(12, 0), QTime(8, 45), QTime(8, 0)}));
    EXPECT_EQ(Minuten(Platz(1, 2).Beginn), 10 * 60 + 20);
}

// ---- clearing ------------------------------------------------------------------------

class PlanClearing : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        Leisten(1);
        // Five filled slots: slot 4 is D, slot 5 has no group and the others are group 2 in M.
        // Each has Zusatz, listeners, 25 minutes of preparation, a start and the board AB.
        for (int n = 1; n <= 5; ++n) {
            tRecPpPruefung& pr = Platz(1, n);
            pr.Schueler = QStringLiteral("S%1, Vera").arg(n);
            pr.Fach = n == 4 ? "D" : "M";
            pr.Gruppe = n == 5 ? "" : "2";
            pr.Zusatz = 1;
            pr.Zuhoerer = 1;
            pr.DauerV = 25;
            pr.Beginn = Uhr(8, n);
            pr.Lehrer[1] = "AB";
        }
    }
};

TEST_F(PlanClearing, SlotsExamineesBoardsAndGroups) {
    // Clearing the examinee empties examinee, subject, Zusatz and listeners, but keeps the
    // preparation time and the board.
    EXPECT_TRUE(SchuelerAusplanen(1, 5));
    EXPECT_TRUE(Platz(1, 5).Schueler.isEmpty() && Platz(1, 5).Fach.isEmpty());
    EXPECT_EQ(Platz(1, 5).Zusatz + Platz(1, 5).Zuhoerer, 0);
    EXPECT_EQ(Platz(1, 5).DauerV, 25);
    EXPECT_EQ(Platz(1, 5).Lehrer[1].toString(), QStringLiteral("AB"));
    // The board is cleared once; the second call finds nothing and returns false.
    EXPECT_TRUE(KommissionAusplanen(1, 5));
    EXPECT_FALSE(KommissionAusplanen(1, 5));
    EXPECT_FALSE(PruefungsgruppeAusplanen(1, 5)); // no group

    // Group 2 in M covers slots 1 to 3; slot 4 is in group 2 as well but is D, so it stays. A
    // cleared slot equals an empty record, start and preparation time included.
    EXPECT_TRUE(PruefungsgruppeAusplanen(1, 2));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(Platz(1, n).Schueler.isEmpty(), n != 4) << n;
    EXPECT_EQ(Platz(1, 1), tRecPpPruefung());
    // PruefungAusplanen empties the whole slot, and an already empty slot gives false.
    EXPECT_TRUE(PruefungAusplanen(1, 4));
    EXPECT_EQ(Platz(1, 4), tRecPpPruefung());
    EXPECT_FALSE(PruefungAusplanen(1, 4));
}

TEST_F(PlanClearing, AChoiceOfSlotsAsTheModeSays) {
    QStringList angeboten;
    // Mode 1 lists each slot's examinee and mode 2 each slot's board, and whatever the dialog
    // moves to the right-hand list is cleared. The hook moves items 3 and 1 (slots 4 and 2), the
    // higher index first, so the first deletion does not shift the second.
    PpAuswahlSortHook = [&angeboten](TStringList& links, TStringList& rechts, const QString& titel) {
        EXPECT_EQ(titel, QStringLiteral("Auswählen"));
        angeboten = links.Texte();
        for (int i : {3, 1}) {
            rechts.AddObject(links.Strings(i), links.Objects(i));
            links.Delete(i);
        }
        return true;
    };
    EXPECT_TRUE(PruefungenAuswahlEntfernen(1, 1));
    ASSERT_EQ(angeboten.size(), 30);
    EXPECT_EQ(angeboten[1], QStringLiteral("Prüfung 2: S2, Vera"));
    EXPECT_EQ(angeboten[29], QStringLiteral("Prüfung 30: "));
    EXPECT_TRUE(Platz(1, 2).Schueler.isEmpty());
    EXPECT_TRUE(Platz(1, 4).Schueler.isEmpty());
    EXPECT_FALSE(Platz(1, 3).Schueler.isEmpty());

    EXPECT_TRUE(PruefungenAuswahlEntfernen(1, 2));
    EXPECT_EQ(angeboten[0], QStringLiteral("Prüfung 1: AB"));
    EXPECT_TRUE(Platz(1, 2).Lehrer[1].isEmpty());
    EXPECT_FALSE(Platz(1, 3).Lehrer[1].isEmpty());

    // With nothing chosen, or with no dialog at all, the call returns false and changes nothing.
    PpAuswahlSortHook = [](TStringList&, TStringList&, const QString&) { return true; };
    EXPECT_FALSE(PruefungenAuswahlEntfernen(1, 0));
    PpAuswahlSortHook = nullptr;
    EXPECT_FALSE(PruefungenAuswahlEntfernen(1, 0));
    EXPECT_EQ(Platz(1, 3).DauerV, 25);
}

// ---- texts and look-ups ---------------------------------------------------------------

using PlanTexts = PlanTest;

TEST_F(PlanTexts, BarsBoardsAndSupervisionsByName) {
    Leisten(3);
    p().PpLeisten[3].Raum = "101";
    // LeisteText writes the number, weekday, date and room, and LeisteSuchen reads it back. Number
    // 4 lies past the three bars.
    EXPECT_EQ(LeisteText(3), QStringLiteral("3. Mo, 02.03.2026 Raum 101"));
    EXPECT_EQ(LeisteText(0), QString());
    EXPECT_EQ(LeisteSuchen(QStringLiteral("3. Mo, 02.03.2026 Raum 101")), 3);
    EXPECT_EQ(LeisteSuchen(QStringLiteral("2. Mo, 02.03.2026 Raum ")), 2);
    EXPECT_EQ(LeisteSuchen(QStringLiteral("4. Mo, 02.03.2026 Raum ")), 0);

    tArrKommissionLehrer l;
    l[2] = "B";
    l[4] = "D";
    // KommissionText always writes place 1 and then each filled place after a comma; empty places
    // after the first are skipped.
    EXPECT_EQ(KommissionText(l), QStringLiteral(",B,D"));
    l[1] = "A";
    EXPECT_EQ(KommissionText(l), QStringLiteral("A,B,D"));
    const int k = Kommission("M", "10a", {"", "B", "", "D"});
    // The description puts subject-class in front of the board text and is "-" for an empty board.
    // KommissionSuchen finds boards by it.
    EXPECT_EQ(KommissionBeschreibung(p().PpFpa[k]), QStringLiteral("M-10a,B,D"));
    Kommission("", "", {});
    EXPECT_EQ(KommissionBeschreibung(p().PpFpa[2]), QStringLiteral("-"));
    EXPECT_EQ(KommissionSuchen(QStringLiteral("M-10a,B,D"), p().PpAnzFpa, p().PpFpa), 1);
    EXPECT_EQ(KommissionSuchen(QStringLiteral("-"), p().PpAnzFpa, p().PpFpa), 2);
    EXPECT_EQ(KommissionSuchen(QString(), p().PpAnzFpa, p().PpFpa), 0);

    Platz(2, 7).Fach = "M";
    Platz(2, 7).Lehrer = l;
    Platz(3, 1).Fach = "M";
    Platz(3, 1).Lehrer[2] = "B";
    Platz(3, 1).Lehrer[4] = "D";
    // Bar 3's slot has subject M and exactly B and D, and 3 is returned. Bar 2's slot also holds
    // A.
    EXPECT_EQ(LeisteMitKommission(k), 3);
    EXPECT_EQ(LeisteMitKommission(2), 0);
    EXPECT_EQ(PruefungAuswahlText(2, 7, 2), QStringLiteral("Prüfung 7: A,B,D"));

    // The teachers are gathered from each record with the given Nr, record after record and place
    // after place: X from record 1, then W and Z from record 3.
    for (const auto& [nr, lehrer] : {std::pair{2, "X"}, {1, "Y"}, {2, "Z"}}) {
        tRecSePpAufsicht& a = p().PpAufsichten[++p().PpAnzAufsichten];
        a.Nr = nr;
        a.Lehrer[3] = QString::fromLatin1(lehrer);
    }
    p().PpAufsichten[3].Lehrer[1] = QStringLiteral("W");
    EXPECT_EQ(AufsichtLehrerText(2), QStringLiteral("X,W,Z"));
    EXPECT_EQ(AufsichtLehrerText(5), QString());
}

TEST_F(PlanTexts, ExamineesAndClasses) {
    // 10a lists M twice, the first time without a teacher.
    Klasse("10a", 10, {{"M", ""}, {"M", "MUE"}, {"D", "KOE"}});
    Klasse("9b", 9, {});
    const int e = Pruefling("Adam", "10a", {"D", "", "M"});
    const int f = Pruefling("Berg", "9b", {});
    const int g = Pruefling("Celik", "", {});
    EXPECT_EQ(PruefungsfachText(e, 3), QStringLiteral("M"));
    EXPECT_EQ(PruefungsfachText(0, 3), QString());
    EXPECT_EQ(PruefungsfachText(e, 0), QString());
    EXPECT_EQ(PruefungsfachIndex(e, QStringLiteral("M")), 3);
    // An empty subject never matches, not even the empty position 2.
    EXPECT_EQ(PruefungsfachIndex(e, QString()), 0);
    EXPECT_EQ(PruefungsfachIndex(0, QStringLiteral("M")), 0);
    EXPECT_EQ(PrFachPosition(QStringLiteral("E"), e, p().PpPrueflinge), 0);
    // The first entry of the subject, even without a teacher.
    EXPECT_EQ(FachlehrerSuchen(QStringLiteral("10a"), QStringLiteral("M")), QString());
    EXPECT_EQ(FachlehrerSuchen(QStringLiteral("10a"), QStringLiteral("D")), QStringLiteral("KOE"));
    // Class names are compared case-sensitively, so 10A finds nothing.
    EXPECT_EQ(FachlehrerSuchen(QStringLiteral("10A"), QStringLiteral("D")), QString());
    EXPECT_EQ(PrueflingKlassenstufe(e, p().PpPrueflinge, p().PpKlassen), 10);
    EXPECT_EQ(PrueflingKlassenstufe(f, p().PpPrueflinge, p().PpKlassen), 9);
    // An examinee without a class has level 0.
    EXPECT_EQ(PrueflingKlassenstufe(g, p().PpPrueflinge, p().PpKlassen), 0);
    EXPECT_EQ(PrueflingName(0, p().PpPrueflinge), QString());

    Leisten(1);
    Platz(1, 2).Schueler = "Adam, Vera";
    Platz(1, 9).Schueler = "Berg, Vera";
    // Counts the filled slots wherever they lie in the bar, here slots 2 and 9.
    EXPECT_EQ(LeistePrueflingeAnz(1), 2);
    EXPECT_FALSE(PruefungVerplant(e, 2, 0)); // an empty subject
}

// The listener value of an exam as every list and window writes it.
TEST(ListenerText, EachValueAndEverythingElseEmpty) {
    const struct {
        int wert;
        const char* text;
    } faelle[] = {{1, "ja"}, {-1, "nein"}, {2, "vorhanden"}, {0, ""}, {3, ""}, {-2, ""}};
    // Only 1, -1 and 2 have words; any other value gives an empty text.
    for (const auto& f : faelle)
        EXPECT_EQ(ZuhoererText(f.wert), QString::fromUtf8(f.text)) << f.wert;
}

} // namespace
