/*
 * Table-driven checks of the plan warnings. Each case builds the base plan from Grundplan, applies
 * its own setup, and then Pruefen compares the listing lines, their count, the literal reference
 * walk, the counting run and the summary text against one expected list. The expected lines are in
 * listing order, so an order change in the checks fails here as well. Two further cases run
 * PlanPruefenAnzeigen with the result-window hook swapped for a lambda: an empty plan must show
 * one information box, and a plan with warnings must send its lines to the result window and show
 * no box.
 */
#include "exams/plan_checks.h"
#include "tests/exams/plan_checks_reference.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every case starts from a plan without a warning: one bar (Monday 2 March 2026, room
// "101", preparation room "V1", 30 + 15 minutes, preparation 15), four examinees of
// class 10a with M and D, the boards M-10a and D-10a without members, the teachers AB
// and CD, no supervision; supervisions are not checked and the minimum distance is 0.
class PlanChecks : public PlanTest {
protected:
    // One case: a name for SCOPED_TRACE, changes applied on top of the base plan, and the exact
    // lines expected in listing order.
    struct Fall {
        const char* name;
        std::function<void()> aufbau;
        QStringList erwartet;
    };

    static void Grundplan() {
        PlanungSpeicherAnlegen();
        // Starts from the default settings, then turns off supervision checking and the minimum
        // distance, so the base plan has no warning.
        PpEinstellungenVorgabe(PpTeilAlle);
        PpEinstellungen.einPrAufsichten = 0;
        PpEinstellungen.einPrAbstand = 0;
        Lehrer("AB");
        Lehrer("CD");
        for (const char* name : {"Adam", "Berg", "Clar", "Dorn"})
            Pruefling(name, "10a", {"M", "D"});
        // Boards with no members match slots with no teachers, so the base plan reports no missing
        // board.
        Kommission("M", "10a", {});
        Kommission("D", "10a", {});
        Leisten(1);
        Bar(1).Raum = "101";
        Bar(1).VRaum = "V1";
        Bar(1).DauerV = 15;
    }
    static tRecPpLeiste& Bar(int b) { return p().PpLeisten[b]; }
    // Raises the bar count to 2 before filling the new bar, then sets it to 30 + 15 minutes like
    // bar 1.
    static void Zweite(TDateTime aDatum, const char* aRaum, const char* aVRaum) {
        p().PpAnzLeisten = 2;
        NeueLeisteFuellen(Bar(2));
        Bar(2).Datum = aDatum;
        Bar(2).Raum = aRaum;
        Bar(2).VRaum = aVRaum;
        Bar(2).DauerP = 30;
        Bar(2).DauerB = 15;
    }
    static void Setzen(int b, int n, const char* name, const char* fach, TDateTime beginn = 0, const char* gruppe = "",
                       std::initializer_list<const char*> lehrer = {}) {
        tRecPpPruefung& pr = Platz(b, n);
        pr.Schueler = name;
        pr.Fach = fach;
        pr.Beginn = beginn;
        pr.Gruppe = gruppe;
        // Teachers fill positions 1, 2, … in order; an empty string leaves a gap, as in "AB", "",
        // "CD".
        int k = 0;
        for (const char* l : lehrer)
            pr.Lehrer[++k] = l;
    }
    // Appends a cleared supervision on Monday 2 March with one teacher in position 1, and returns
    // its 1-based index, the number that appears in the warnings.
    static int Aufsicht(int nr, const char* raum, TDateTime von, TDateTime bis, const char* lehrer) {
        tRecSePpAufsicht& a = p().PpAufsichten[++p().PpAnzAufsichten];
        AufsichtLeeren(a);
        a.Nr = nr;
        a.Datum = Tag(2026, 3, 2);
        a.Raum = QString::fromUtf8(raum);
        a.ZeitVon = von;
        a.ZeitBis = bis;
        a.Lehrer[1] = QString::fromUtf8(lehrer);
        return p().PpAnzAufsichten;
    }

    // The listing gives exactly the lines, the literal walk the same, the counting run
    // their number and no error.
    static void Pruefen(const Fall& f) {
        SCOPED_TRACE(f.name);
        Grundplan();
        f.aufbau();
        // Listing mode returns the lines; the warning count must equal their number.
        const PlanPruefErgebnis liste = PlanPruefen(PlanModusListe);
        EXPECT_EQ(liste.Zeilen, f.erwartet);
        EXPECT_EQ(liste.Warnungen, f.erwartet.size());
        EXPECT_EQ(PlanPruefenReferenz(), f.erwartet);
        int fehler = -1;
        int warnungen = -1;
        PlanWarnungenZaehlen(fehler, warnungen);
        // The checks report warnings only, never errors.
        EXPECT_EQ(fehler, 0);
        // For example, two expected lines give "2 Warnungen".
        EXPECT_EQ(PlanWarnungenText(warnungen), QString::number(f.erwartet.size()) + QStringLiteral(" Warnungen"));
        // Counting mode collects no lines.
        EXPECT_TRUE(PlanPruefen(PlanModusZaehlen).Zeilen.isEmpty());
    }
};

TEST_F(PlanChecks, ExamineesRoomsAndOverlaps) {
    const TDateTime acht = Uhr(8, 0);
    const Fall faelle[] = {
        {"a clean plan", [] {}, {}},
        {"an unknown examinee",
         [] { Setzen(1, 3, "Niemand, Nemo", "M"); },
         {"Prüfungsleiste 1 Prüfung 3: Schüler Niemand, Nemo nicht in Schülerdatei."}},
        {"a subject that is not his",
         [] {
             // A board for EN exists, so only the subject check reports this slot.
             Kommission("EN", "10a", {});
             Setzen(1, 1, "Adam, Vera", "EN");
         },
         {"Prüfungsleiste 1 Prüfung 1: Schüler Adam, Vera unzulässig."}},
        {"no subject",
         [] { Setzen(1, 1, "Adam, Vera", ""); },
         {"Prüfungsleiste 1 Prüfung 1: Schüler Adam, Vera unzulässig.",
          "Prüfungsleiste 1 Prüfung 1: Fachausschuss -10a nicht vorhanden."}},
        {"slots 29 and 30 half an hour apart",
         [acht] {
             // The last two slots are compared too: 08:30 is before the 08:45 end.
             Platz(1, 29).Beginn = acht;
             Platz(1, 30).Beginn = Uhr(8, 30);
         },
         {"Zeitüberschneidung in Prüfungsleiste 1: Prüfung 29 - 30."}},
        {"two seconds early are tolerated",
         [acht] {
             Platz(1, 1).Beginn = acht;
             // Exactly 2 seconds before the 08:45 end is not reported.
             Platz(1, 2).Beginn = Uhr(8, 44, 58);
         },
         {}},
        {"three seconds early are not",
         [acht] {
             Platz(1, 1).Beginn = acht;
             // One second earlier than that is reported.
             Platz(1, 2).Beginn = Uhr(8, 44, 57);
         },
         {"Zeitüberschneidung in Prüfungsleiste 1: Prüfung 1 - 2."}},
        {"only the next slot with a start is compared",
         [acht] {
             // Slot 2 has no start, so slot 1 is compared with slot 3 (09:00 is after 08:45) and
             // slot 3 with slot 4 (08:10 is before 09:45).
             Platz(1, 1).Beginn = acht;
             Platz(1, 3).Beginn = Uhr(9, 0);
             Platz(1, 4).Beginn = Uhr(8, 10);
         },
         {"Zeitüberschneidung in Prüfungsleiste 1: Prüfung 3 - 4."}},
        {"a group with one start and one board",
         [acht] {
             // Board M-10a now has AB and CD, matching the slots' teachers, so no missing-board
             // line appears.
             p().PpFpa[1].Lehrer[1] = "AB";
             p().PpFpa[1].Lehrer[2] = "CD";
             for (int n = 1; n <= 3; ++n)
                 Setzen(1, n,
                        n == 1   ? "Adam, Vera"
                        : n == 2 ? "Berg, Vera"
                                 : "Clar, Vera",
                        "M", acht, "1", {"AB", "CD"});
             // Group 2 starts exactly at group 1's end.
             Setzen(1, 4, "Dorn, Vera", "M", Uhr(8, 45), "2", {"AB", "CD"});
         },
         {}},
        {"the next group starts too early",
         [acht] {
             p().PpFpa[1].Lehrer[1] = "AB";
             // The board holds only AB, matching the slots.
             for (int n = 1; n <= 3; ++n)
                 Setzen(1, n, n == 1 ? "Adam, Vera" : n == 2 ? "Berg, Vera" : "Clar, Vera", "M", acht, "1", {"AB"});
             // Each member of group 1 skips its own group and reaches slot 4, so three overlap
             // lines appear; AB's deployments give one clash at 08:30.
             Setzen(1, 4, "Dorn, Vera", "M", Uhr(8, 30), "2", {"AB"});
         },
         {"Zeitüberschneidung in Prüfungsleiste 1: Prüfung 1 - 4.",
          "Zeitüberschneidung in Prüfungsleiste 1: Prüfung 2 - 4.",
          "Zeitüberschneidung in Prüfungsleiste 1: Prüfung 3 - 4.",
          "Lehrer mehrfach verplant (AB: Mo, 02.03.2026, 08:30)."}},
        {"a supervision overlapping an examination of the same teacher",
         [] {
             p().PpFpa[1].Lehrer[1] = "CD";
             Setzen(1, 1, "Adam, Vera", "M", Uhr(9, 0), "", {"CD"});
             // CD supervises from 08:00 to 10:00 and examines at 09:00 on the same day.
             Aufsicht(1, "V1", Uhr(8, 0), Uhr(10, 0), "CD");
         },
         {"Lehrer mehrfach verplant (CD: Mo, 02.03.2026, 09:00)."}},
        {"bars without rooms are not compared",
         [] {
             Bar(1).Raum.clear();
             Bar(1).VRaum.clear();
             // Rooms that are missing are never compared with each other, so only the four
             // missing-room lines appear.
             Zweite(Tag(2026, 3, 2), "", "");
         },
         {"Kein Prüfungsraum (Mo, 02.03.2026 Prüfungsleiste 1).",
          "Kein Vorbereitungsraum (Mo, 02.03.2026 Prüfungsleiste 1).",
          "Kein Prüfungsraum (Mo, 02.03.2026 Prüfungsleiste 2).",
          "Kein Vorbereitungsraum (Mo, 02.03.2026 Prüfungsleiste 2)."}},
        {"the own preparation room is the examination room",
         [] { Bar(1).VRaum = "101"; },
         {"Vorbereitungsraum kann nicht Prüfungsraum sein (Raum 101: Mo, 02.03.2026 Prüfungsleiste 1 - 1)."}},
        {"another bar's preparation room and the same examination room",
         [] { Zweite(Tag(2026, 3, 2), "101", "101"); },
         {"Vorbereitungsraum kann nicht Prüfungsraum sein (Raum 101: Mo, 02.03.2026 Prüfungsleiste 1 - 2).",
          "Prüfungsraum mehrfach belegt (Raum 101: Mo, 02.03.2026 Prüfungsleiste 1 - 2).",
          "Vorbereitungsraum kann nicht Prüfungsraum sein (Raum 101: Mo, 02.03.2026 Prüfungsleiste 2 - 2)."}},
        {"the same rooms on another day", [] { Zweite(Tag(2026, 3, 3), "101", "V1"); }, {}},
    };
    // Every case starts from a new base plan, built inside Pruefen.
    for (const Fall& f : faelle)
        Pruefen(f);
}

TEST_F(PlanChecks, StudentsSupervisionsBoardsAndGroups) {
    // Builds a case: the distance, bar 1 on the first day, bar 2 in rooms 102/V2 on the second
    // day, and Adam in each bar.
    const auto tage = [](TDateTime erster, TDateTime zweiter, int abstand) {
        return [=] {
            PpEinstellungen.einPrAbstand = abstand;
            Bar(1).Datum = erster;
            Zweite(zweiter, "102", "V2");
            Setzen(1, 1, "Adam, Vera", "M");
            Setzen(2, 1, "Adam, Vera", "D");
        };
    };
    const TDateTime mo = Tag(2026, 3, 2);
    const TDateTime di = Tag(2026, 3, 3);
    const TDateTime mi = Tag(2026, 3, 4);
    const Fall faelle[] = {
        {"Monday and Tuesday, distance 0", tage(mo, di, 0), {}},
        {"Monday and Tuesday, distance 1",
         tage(mo, di, 1),
         {"Schüler mit zu kurzem Zeitabstand verplant (Adam, Vera: 02.03.2026 - 03.03.2026)."}},
        {"Monday and Wednesday, distance 1", tage(mo, mi, 1), {}},
        {"Tuesday before Monday in the plan, distance 0", tage(di, mo, 0), {}},
        {"Tuesday before Monday in the plan, distance 1",
         tage(di, mo, 1),
         {"Schüler mit zu kurzem Zeitabstand verplant (Adam, Vera: 03.03.2026 - 02.03.2026)."}},
        {"twice on Monday and once on Tuesday",
         [=] {
             // Runs the case built by tage, then adds a second Monday exam for Adam.
             tage(mo, di, 1)();
             Setzen(1, 2, "Adam, Vera", "D");
         },
         {"Schüler mehrfach verplant (Adam, Vera: Mo, 02.03.2026).",
          "Schüler mit zu kurzem Zeitabstand verplant (Adam, Vera: 02.03.2026 - 03.03.2026).",
          "Schüler mit zu kurzem Zeitabstand verplant (Adam, Vera: 02.03.2026 - 03.03.2026)."}},
        {"supervisions not checked, none planned", [] { Setzen(1, 1, "Adam, Vera", "M", Uhr(9, 0)); }, {}},
        {"no supervision of the preparation room",
         [] {
             // Supervisions are checked; the only supervision is in V9, so bar 1's V1 and Adam's
             // preparation are both unsupervised.
             PpEinstellungen.einPrAufsichten = 1;
             Aufsicht(1, "V9", Uhr(8, 0), Uhr(12, 0), "AB");
             Setzen(1, 1, "Adam, Vera", "M", Uhr(9, 0));
         },
         {"Für Vorbereitungsraum V1 wurde keine Aufsicht geplant (Mo, 02.03.2026 Prüfungsleiste 1).",
          "Fehlende Aufsicht für Prüfungsvorbereitung (Schüler Adam, Vera, Prüfungsleiste 1)."}},
        {"a supervision covering the preparation",
         [] {
             PpEinstellungen.einPrAufsichten = 1;
             // 08:45 to 09:00 covers the 15 minutes of preparation before the 09:00 start.
             Aufsicht(1, "V1", Uhr(8, 45), Uhr(9, 0), "AB");
             Setzen(1, 1, "Adam, Vera", "M", Uhr(9, 0));
         },
         {}},
        {"a supervision covering only part of it",
         [] {
             PpEinstellungen.einPrAufsichten = 1;
             // A supervision in V1 exists, so the bar is not reported, but starting at 08:50 it
             // misses part of the preparation.
             Aufsicht(1, "V1", Uhr(8, 50), Uhr(9, 0), "AB");
             Setzen(1, 1, "Adam, Vera", "M", Uhr(9, 0));
         },
         {"Fehlende Aufsicht für Prüfungsvorbereitung (Schüler Adam, Vera, Prüfungsleiste 1)."}},
        {"supervision numbers without teachers warn per record",
         [] {
             // Records 1 and 2 share Nr 1 and record 2 has AB, so neither is reported; records 3
             // and 4 share Nr 2 with no teacher, and each is reported by its index. This check
             // runs even with supervision checking off.
             Aufsicht(1, "V1", Uhr(8, 0), Uhr(9, 0), "");
             Aufsicht(1, "V1", Uhr(9, 0), Uhr(10, 0), "AB");
             Aufsicht(2, "V2", Uhr(8, 0), Uhr(9, 0), "");
             Aufsicht(2, "V3", Uhr(9, 0), Uhr(10, 0), "");
         },
         {"Für Aufsicht 3 wurden keine Aufsichtslehrer zugeteilt (Mo, 02.03.2026, Raum V2).",
          "Für Aufsicht 4 wurden keine Aufsichtslehrer zugeteilt (Mo, 02.03.2026, Raum V3)."}},
        {"a board without subject",
         [] { Kommission("", "10a", {"AB"}); },
         {"Für Fachausschuss 3 wurde noch kein Fach zugeteilt)."}},
        {"a slot's board that the list does not hold",
         [] {
             // Teachers AB, an empty position and CD make the description M-10a,AB,CD, which no
             // board has.
             Setzen(1, 1, "Adam, Vera", "M", 0, "", {"AB", "", "CD"});
         },
         {"Prüfungsleiste 1 Prüfung 1: Fachausschuss M-10a,AB,CD nicht vorhanden."}},
        {"a group in slots 3, 4 and again 7",
         [] {
             Setzen(1, 3, "Adam, Vera", "M", 0, "1");
             Setzen(1, 4, "Berg, Vera", "M", 0, "1");
             // The empty slots 5 and 6 break the run, so the group's return in slot 7 is reported.
             Setzen(1, 7, "Clar, Vera", "M", 0, "1");
         },
         {"Prüfungsgruppe M 1 nicht zusammenhängend verplant."}},
        {"a group in slots 3, 4 and 5",
         [] {
             Setzen(1, 3, "Adam, Vera", "M", 0, "1");
             Setzen(1, 4, "Berg, Vera", "M", 0, "1");
             Setzen(1, 5, "Clar, Vera", "M", 0, "1");
         },
         {}},
        {"a group from the last slot of one bar into the next bar",
         [] {
             Zweite(Tag(2026, 3, 3), "102", "V2");
             Setzen(1, 30, "Adam, Vera", "D", 0, "12");
             // The run continues from bar 1's last slot into bar 2's first, so nothing is
             // reported.
             Setzen(2, 1, "Berg, Vera", "D", 0, "12");
         },
         {}},
        {"another subject's group of the same number interrupts",
         [] {
             Setzen(1, 1, "Adam, Vera", "D", 0, "1");
             // The key includes the subject, so M 1 between the two D 1 slots interrupts the run.
             Setzen(1, 2, "Berg, Vera", "M", 0, "1");
             Setzen(1, 3, "Clar, Vera", "D", 0, "1");
         },
         {"Prüfungsgruppe D 1 nicht zusammenhängend verplant."}},
    };
    for (const Fall& f : faelle)
        Pruefen(f);
}

// Without Grundplan the plan has no bars, so no check produces a line.
TEST_F(PlanChecks, AnEmptyPlanHasNoFaultAndZeroWarnings) {
    int fehler = -1;
    int warnungen = -1;
    PlanWarnungenZaehlen(fehler, warnungen);
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(PlanWarnungenText(warnungen), QStringLiteral("0 Warnungen"));

    ScopedDialogs dialoge;
    // Queues the answer for the information box expected below.
    dialoge->answer(mrOk);
    bool gezeigt = false;
    // Replaces the result window; it must not be called when there are no lines.
    PruefausgabeAnzeigenHook = [&](const QStringList&) { gezeigt = true; };
    PlanPruefenAnzeigen(PlanModusListe);
    // Removed again, so later tests use the real result window.
    PruefausgabeAnzeigenHook = nullptr;
    EXPECT_FALSE(gezeigt);
    ASSERT_EQ(dialoge->shown().size(), 1);
    EXPECT_EQ(dialoge->shown().first().text, QStringLiteral("Keine Fehler gefunden."));
    EXPECT_EQ(dialoge->shown().first().kind, MessageKind::Information);
    EXPECT_EQ(dialoge->shown().first().buttons, MessageButtons(mbOK));
}

TEST_F(PlanChecks, WarningsGoToTheResultWindowWithoutABox) {
    // Two bars without rooms give the four missing-room lines.
    Leisten(2);
    ScopedDialogs dialoge;
    QStringList gezeigt;
    PruefausgabeAnzeigenHook = [&](const QStringList& aZeilen) { gezeigt = aZeilen; };
    PlanPruefenAnzeigen(PlanModusListe);
    PruefausgabeAnzeigenHook = nullptr;
    EXPECT_EQ(gezeigt, (QStringList{"Kein Prüfungsraum (Mo, 02.03.2026 Prüfungsleiste 1).",
                                    "Kein Vorbereitungsraum (Mo, 02.03.2026 Prüfungsleiste 1).",
                                    "Kein Prüfungsraum (Mo, 02.03.2026 Prüfungsleiste 2).",
                                    "Kein Vorbereitungsraum (Mo, 02.03.2026 Prüfungsleiste 2)."}));
    // Warnings go only to the result window, with no message box.
    EXPECT_TRUE(dialoge->shown().isEmpty());
}

} // namespace
