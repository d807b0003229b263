/*
 * Tests TFormPpFensterPlan, the grid of exam bars, over a plan memory that each test fills. The
 * memory uses two teachers, two subjects, classes 10a and 10b and three boards. Zeigen
 * initialises, updates and shows the window. Lokal and Global turn a column and row into the
 * cell's centre, and drags go through the TDragController singleton with Beginnen and then Ablegen
 * or Bewegen. Reihe gives the grid row for a slot and a row kind. The results are read back
 * through Platz, p() and the grid's cell texts and colours, with dialogs and hooks scripted ahead
 * of the actions that ask for them.
 */
#include "exams/plan_checks.h"
#include "exams/plan_texts.h"
#include "exams/ui/exam_hooks.h"
#include "exams/ui/plan_grid_window.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/grid_rj.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_dialogs.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

// The plan grid window on its own in a large parent, over a memory the tests fill:
// classes 10a and 10b, bars from Monday 2 March 2026 with slot 1 at 08:00.
class PlanGridWindow : public PlanTest {
protected:
    // Each Kommission call registers the board of teachers for a subject and class; the board drop
    // test expects the second one's teachers, MUE and KOE.
    void SetUp() override {
        PlanTest::SetUp();
        Lehrer("MUE");
        Lehrer("KOE");
        Fach("M");
        Fach("D");
        Klasse("10a", 10, {{"M", "MUE"}, {"D", "KOE"}});
        Klasse("10b", 10, {{"M", "MUE"}});
        Kommission("M", "10a", {"KOE", "MUE"});
        Kommission("D", "10a", {"MUE", "KOE"});
        Kommission("M", "10b", {"KOE", "MUE"});
        // flaeche is the parent of plan, so resetting flaeche in TearDown deletes the window
        // through Qt's parent ownership.
        flaeche = std::make_unique<QWidget>();
        flaeche->resize(1400, 2000);
        plan = new TFormPpFensterPlan(flaeche.get());
    }
    void TearDown() override {
        // The drag is cancelled before the grid is destroyed, so the singleton keeps no drag whose
        // source is that grid.
        TDragController::instance().Abbrechen();
        flaeche.reset();
        PlanTest::TearDown();
    }
    // Sets the grid up with the bars as they are now and shows it large enough for every cell.
    void Zeigen() {
        plan->Initialisieren();
        plan->Aktualisieren(true);
        plan->setGeometry(0, 0, 1300, 1900);
        flaeche->show();
        plan->show();
    }
    // Bars with no start refuse examinee exchanges, so tests that place examinees first give their
    // bars an 08:00 start for slot 1.
    static void Beginn8(int leiste) { Platz(leiste, 1).Beginn = Uhr(8, 0); }
    TGridRj* g() const { return plan->GridPlan; }
    // Integer centre of CellRect in viewport coordinates; Global maps that point to the screen,
    // which is what the drag controller's drop takes.
    QPoint Lokal(int c, int r) const {
        const TRect z = g()->CellRect(c, r);
        return QPoint((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
    }
    QPoint Global(int c, int r) const { return g()->viewport()->mapToGlobal(Lokal(c, r)); }
    // A drag of one grid cell onto another, started by a left press as the user does.
    bool Ziehen(int c1, int r1, int c2, int r2) {
        QTest::mousePress(g()->viewport(), Qt::LeftButton, {}, Lokal(c1, r1));
        TDragController::instance().Beginnen(g());
        // Whether the target took the drop is read before the release, which only ends the mouse
        // press started on the source cell.
        const bool genommen = TDragController::instance().Ablegen(g()->viewport(), Global(c2, r2));
        QTest::mouseRelease(g()->viewport(), Qt::LeftButton, {}, Lokal(c2, r2));
        return genommen;
    }
    // A drop from another window's grid.
    bool Ablegen(QWidget* quelle, int c, int r) {
        TDragController::instance().Beginnen(quelle);
        return TDragController::instance().Ablegen(g()->viewport(), Global(c, r));
    }
    // Rows 0 to 3 are the bar header. Each slot then uses three rows: kind 1 is the start and
    // exam, 2 the examinee and 3 the board. Slot 1 kind 1 gives 4 and slot 30 kind 3 gives
    // 4+87+2=93, the last of the 94 rows.
    static int Reihe(int slot, int art) { return 4 + 3 * (slot - 1) + art - 1; }

    ScopedDialogs dialogs;
    std::unique_ptr<QWidget> flaeche;
    TFormPpFensterPlan* plan = nullptr;
};

TEST_F(PlanGridWindow, ColumnsFollowTheBars) {
    // Column 0 holds the row titles, and one column follows per bar. Zero or one bar still gives 2
    // columns, and 12 bars give 13.
    for (const auto& [leisten, spalten] : {std::pair{12, 13}, {0, 2}, {1, 2}}) {
        Leisten(leisten);
        plan->Initialisieren();
        plan->Aktualisieren(true);
        EXPECT_EQ(g()->ColCount(), spalten) << leisten;
        EXPECT_EQ(g()->RowCount(), 94);
    }
    EXPECT_EQ(g()->ColWidths(0), 80);
    EXPECT_EQ(g()->ColWidths(1), PpEinstellungen.einFePlanSpaltenbreite);
    EXPECT_EQ(g()->Cells(0, 4), QStringLiteral("Prüfung 1"));
    EXPECT_EQ(g()->Cells(0, 92), QStringLiteral("Schüler 30"));
    EXPECT_EQ(g()->Cells(0, 93), QStringLiteral("Ausschuss 30"));
    EXPECT_EQ(g()->Cells(0, 3), QStringLiteral("Vorb.raum"));
}

TEST_F(PlanGridWindow, DropsAreTakenOnlyOnSlotRowsOfBars) {
    Leisten(2);
    Zeigen();
    QWidget fremd;
    for (const auto& [c, r, genommen] : {std::tuple{0, 5, false},
                                         {1, 1, false},
                                         {1, 2, false},
                                         {2, 3, false},
                                         {1, 4, true},
                                         {2, 6, true},
                                         {1, 93, true}}) {
        // Rows past 40 are scrolled to the top first, so that the target cell lies in the viewport
        // and Global hits it.
        if (r > 40)
            g()->SetTopRow(60);
        else
            g()->SetTopRow(1);
        // Beginnen with a foreign widget puts the grid on the receiving side. Bewegen only reports
        // whether the point would take a drop, and Abbrechen ends each drag before the next one
        // starts.
        TDragController::instance().Beginnen(&fremd);
        EXPECT_EQ(TDragController::instance().Bewegen(g()->viewport(), Global(c, r)), genommen) << c << "," << r;
        TDragController::instance().Abbrechen();
    }
}

TEST_F(PlanGridWindow, DraggingCellsCopiesTimesAndSwapsExaminationsOrBoards) {
    Leisten(3);
    Beginn8(1);
    Beginn8(2);
    Platz(1, 2).Beginn = Uhr(9, 10);
    Platz(1, 2).Schueler = "Abel, Vera";
    Platz(1, 2).Fach = "M";
    Platz(1, 2).Lehrer[1] = "KOE";
    Platz(2, 3).Beginn = Uhr(11, 0);
    Platz(2, 3).Schueler = "Berg, Vera";
    Platz(2, 3).Fach = "D";
    Platz(2, 3).Lehrer[1] = "MUE";
    Zeigen();
    // The time of bar 1 slot 2 onto bar 3 slot 5: only the start is copied.
    EXPECT_TRUE(Ziehen(1, Reihe(2, 1), 3, Reihe(5, 1)));
    EXPECT_EQ(ZeitText(Platz(3, 5).Beginn), QStringLiteral("09:10"));
    EXPECT_TRUE(Platz(3, 5).Schueler.isEmpty());
    // An examinee onto a board row changes nothing.
    const tRecPpLeiste vorher = p().PpLeisten[2];
    Ziehen(1, Reihe(2, 2), 2, Reihe(3, 3));
    EXPECT_EQ(p().PpLeisten[2], vorher);
    // Examinees of different bars swap with their boards; the starts stay.
    EXPECT_TRUE(Ziehen(1, Reihe(2, 2), 2, Reihe(3, 2)));
    EXPECT_EQ(Platz(1, 2).Schueler, QStringLiteral("Berg, Vera"));
    EXPECT_EQ(Platz(1, 2).Fach.toString(), QStringLiteral("D"));
    EXPECT_EQ(Platz(1, 2).Lehrer[1].toString(), QStringLiteral("MUE"));
    EXPECT_EQ(Platz(2, 3).Schueler, QStringLiteral("Abel, Vera"));
    EXPECT_EQ(ZeitText(Platz(1, 2).Beginn), QStringLiteral("09:10"));
    EXPECT_EQ(ZeitText(Platz(2, 3).Beginn), QStringLiteral("11:00"));
    // Boards alone; a target without a start of its own takes the computed one.
    EXPECT_TRUE(Ziehen(2, Reihe(3, 3), 2, Reihe(4, 3)));
    EXPECT_EQ(Platz(2, 4).Lehrer[1].toString(), QStringLiteral("KOE"));
    EXPECT_TRUE(Platz(2, 3).Lehrer[1].isEmpty());
    EXPECT_EQ(Platz(2, 3).Schueler, QStringLiteral("Abel, Vera"));
    // The drag moves the board from slot 3 to slot 4. Slot 4 had no start, so it takes 11:45, 45
    // minutes after slot 3's 11:00, while the examinee stays in slot 3.
    EXPECT_EQ(ZeitText(Platz(2, 4).Beginn), QStringLiteral("11:45"));
    // A bar without any start refuses the exchange.
    dialogs->answer(mrOk);
    Ziehen(1, Reihe(2, 2), 3, Reihe(3, 2));
    EXPECT_EQ(Platz(1, 2).Schueler, QStringLiteral("Berg, Vera"));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Es wurde noch kein Prüfungsbeginn eingetragen."));
}

TEST_F(PlanGridWindow, AGroupDropFillsFreeSlotsInGroupOrder) {
    Leisten(2);
    Beginn8(1);
    Beginn8(2);
    // Four members of group 1 in mathematics, their group order the reverse of their numbers.
    for (const char* n : {"Abel", "Berg", "Cron", "Dorn"}) {
        const int e = Pruefling(n, "10a", {"M"});
        p().PpPrueflinge[e].PrGruppe[1] = "1";
        // With e running 1 to 4, the group order values are 4, 3, 2 and 1, so Dorn comes first and
        // Abel last.
        p().PpPrueflinge[e].PrGruppeInd[1] = 5 - e;
    }
    Zeigen();
    QWidget schuelerGrid;
    plan->SchuelerQuelle = &schuelerGrid;
    // The drag carries the examination of the row pressed.
    plan->SchuelerGezogen = {2, 1, 0};
    dialogs->answer(mrOk);
    // Rows for slots 27 and 28 lie near the bottom; scrolling to row 70 keeps them in view.
    g()->SetTopRow(70);
    // Four members from slot 28 would need slots 28 to 31, but a bar has 30, so the drop is
    // refused as a whole and slots 27 to 30 stay empty.
    EXPECT_TRUE(Ablegen(&schuelerGrid, 1, Reihe(28, 2)));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Für die Prüfungsgruppe M 1 (4 Schüler) sind ab Prüfung 28 nicht genug freie Plätze."));
    for (int n = 27; n <= 30; ++n)
        EXPECT_TRUE(Platz(1, n).Schueler.isEmpty()) << n;
    // From slot 27 the four fit exactly into slots 27 to 30, in group order. The bar header then
    // counts 4 placed examinees.
    Ablegen(&schuelerGrid, 1, Reihe(27, 2));
    EXPECT_EQ(Platz(1, 27).Schueler, QStringLiteral("Dorn, Vera"));
    EXPECT_EQ(Platz(1, 28).Schueler, QStringLiteral("Cron, Vera"));
    EXPECT_EQ(Platz(1, 29).Schueler, QStringLiteral("Berg, Vera"));
    EXPECT_EQ(Platz(1, 30).Schueler, QStringLiteral("Abel, Vera"));
    EXPECT_EQ(g()->Cells(1, Reihe(27, 2)), QStringLiteral("Dorn, Vera"));
    EXPECT_EQ(g()->Cells(1, 0), QStringLiteral("Prüfungsleiste 1 (4)"));
    // Placed again: the examinee's own examination is refused.
    dialogs->answer(mrOk);
    // The group is already placed, so a second drop onto bar 2 is refused with a message and
    // places no one.
    Ablegen(&schuelerGrid, 2, Reihe(27, 2));
    EXPECT_EQ(dialogs->shown().last().text, QStringLiteral("Schüler wurde bereits verplant."));
    EXPECT_TRUE(Platz(2, 27).Schueler.isEmpty());
}

TEST_F(PlanGridWindow, AGroupMemberAlreadyPlacedIsLeftOut) {
    Leisten(2);
    Beginn8(1);
    Beginn8(2);
    for (const char* n : {"Abel", "Berg", "Cron"}) {
        const int e = Pruefling(n, "10a", {"M"});
        p().PpPrueflinge[e].PrGruppe[1] = "1";
        // Here the group order follows the examinee numbers, so Abel, Berg and Cron is the order.
        p().PpPrueflinge[e].PrGruppeInd[1] = e;
    }
    // Berg already has mathematics on bar 2, so the group drop places only Abel and Cron, in
    // consecutive slots, without a message.
    Platz(2, 1).Schueler = "Berg, Vera";
    Platz(2, 1).Fach = "M";
    Zeigen();
    QWidget schuelerGrid;
    plan->SchuelerQuelle = &schuelerGrid;
    plan->SchuelerGezogen = {1, 1, 0};
    Ablegen(&schuelerGrid, 1, Reihe(3, 2));
    EXPECT_EQ(Platz(1, 3).Schueler, QStringLiteral("Abel, Vera"));
    EXPECT_EQ(Platz(1, 4).Schueler, QStringLiteral("Cron, Vera"));
    EXPECT_TRUE(Platz(1, 5).Schueler.isEmpty());
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(PlanGridWindow, ABoardDropPutsTheCurrentBoardIntoTheSlot) {
    Leisten(1);
    Beginn8(1);
    Pruefling("Abel", "10a", {"D"});
    Platz(1, 2).Schueler = "Abel, Vera";
    Platz(1, 2).Fach = "D";
    Zeigen();
    QWidget kommissionen;
    plan->KommissionenQuelle = &kommissionen;
    // The drop puts in the board selected by AktKommission; the cell shows its teachers, and
    // teacher 1 is stored in the slot.
    p().AktKommission = 2;
    EXPECT_TRUE(Ablegen(&kommissionen, 1, Reihe(2, 3)));
    EXPECT_EQ(Platz(1, 2).Lehrer[1].toString(), QStringLiteral("MUE"));
    EXPECT_EQ(g()->Cells(1, Reihe(2, 3)), QStringLiteral("MUE,KOE"));
}

TEST_F(PlanGridWindow, CellTextsAndColours) {
    Leisten(1);
    PpEinstellungen.einFePlanFarbeSchueler = 0xF0E0D0;
    tRecPpLeiste& l = p().PpLeisten[1];
    l.Raum = "101";
    l.VRaum = "V1";
    tRecSePpAufsicht& a = p().PpAufsichten[++p().PpAnzAufsichten];
    a.Nr = 4;
    a.Datum = l.Datum;
    a.Raum = QStringLiteral("V1");
    a.Lehrer[1] = QStringLiteral("MUE");
    Beginn8(1);
    const char* namen[] = {"Abel", "Berg", "Cron", "Dorn", "Eich", "Funk"};
    const char* gruppen[] = {"1", "1", "2", "2", "", "1"};
    for (int n = 1; n <= 6; ++n) {
        Pruefling(namen[n - 1], "10a", {"M"});
        // Slot n starts 15·(n−1) minutes after 08:00, so slot 5 is 09:00. Slot 7 is never set, and
        // its cell shows no time but takes einFePlanFarbeSchueler.
        Platz(1, n).Beginn = Uhr(8, 15 * (n - 1));
        Platz(1, n).Schueler = QString::fromLatin1(namen[n - 1]) + QStringLiteral(", Vera");
        Platz(1, n).Fach = "M";
        Platz(1, n).Gruppe = gruppen[n - 1];
    }
    Platz(1, 1).Lehrer[1] = "KOE";
    Platz(1, 1).Lehrer[3] = "MUE";
    p().AktPruefling = 3;
    Zeigen();
    EXPECT_EQ(g()->Cells(1, 0), QStringLiteral("Prüfungsleiste 1 (6)"));
    EXPECT_EQ(g()->Cells(1, 1), QStringLiteral("Mo, 02.03.2026"));
    EXPECT_EQ(g()->Cells(1, 2), QStringLiteral("101"));
    // The supervision on the bar's day in its preparation room V1 gives the header text "V1 -
    // MUE".
    EXPECT_EQ(g()->Cells(1, 3), QStringLiteral("V1 - MUE"));
    EXPECT_EQ(g()->Cells(1, Reihe(1, 1)), QStringLiteral("08:00 M PG1"));
    EXPECT_EQ(g()->Cells(1, Reihe(5, 1)), QStringLiteral("09:00 M"));
    EXPECT_EQ(g()->Cells(1, Reihe(7, 1)), QString()); // a start of 00:00
    EXPECT_EQ(g()->Cells(1, Reihe(1, 3)), QStringLiteral("KOE,MUE"));
    EXPECT_EQ(g()->GetFarbe(1, Reihe(7, 1)), TColor(0xF0E0D0));
    const TColor gelb = 0x00FFFF;
    const TColor zweit = 0x99E3E6;
    const TColor grid = g()->Color();
    // Group 1 slots are yellow, group 2 slots take the second colour, and the slot without a group
    // keeps the grid's own colour; examinee and board rows share the colour.
    const TColor erwartet[] = {gelb, gelb, zweit, zweit, grid, gelb};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(g()->GetFarbe(1, Reihe(n, 2)), erwartet[n - 1]) << n;
        EXPECT_EQ(g()->GetFarbe(1, Reihe(n, 3)), erwartet[n - 1]) << n;
    }
    // Without focus the examinees window's examinee is red, with it the current slot's.
    EXPECT_EQ(g()->GetTFarbe(1, Reihe(3, 2)), TColor(0x0000FF));
    EXPECT_EQ(g()->GetTFarbe(1, Reihe(2, 2)), TColor(0x000000));
    // Without a group the cell keeps the grid's colours, also for its text.
    EXPECT_EQ(g()->GetTFarbe(1, Reihe(5, 2)), clWindowText);
    EXPECT_EQ(g()->GetTFarbe(1, Reihe(1, 1)), TColor(0x000000));
    p().AktLeiste = 1;
    p().AktPruefung = 2;
    g()->setFocus();
    plan->Aktualisieren(true);
    EXPECT_EQ(g()->GetTFarbe(1, Reihe(2, 2)), TColor(0x0000FF));
    EXPECT_EQ(g()->GetTFarbe(1, Reihe(3, 2)), TColor(0x000000));
    // The button shows the warning count from PlanPruefen in counting mode, formatted by
    // PlanWarnungenText.
    EXPECT_EQ(plan->ButtonWarnungen->text(), PlanWarnungenText(PlanPruefen(PlanModusZaehlen).Warnungen));
}

TEST_F(PlanGridWindow, ClicksChooseTheSlotAndEditTheBar) {
    Leisten(3);
    Zeigen();
    g()->setFocus();
    // A left click on an examinee cell selects that bar and slot as current.
    QTest::mouseClick(g()->viewport(), Qt::LeftButton, {}, Lokal(2, Reihe(3, 2)));
    EXPECT_EQ(p().AktLeiste, 2);
    EXPECT_EQ(p().AktPruefung, 3);
    // A click on the date row asks through this hook; returning true with 9 March changes the day.
    // The bars are then re-sorted, so the changed bar becomes column 3.
    PpDatumAuswaehlenHook = [](QDate& d) {
        d = QDate(2026, 3, 9);
        return true;
    };
    QTest::mouseClick(g()->viewport(), Qt::LeftButton, {}, Lokal(1, 1));
    // Sorted by day, the changed bar moves to the end.
    EXPECT_EQ(g()->Cells(3, 1), QStringLiteral("Mo, 09.03.2026"));
    // The room row asks through a dialog; its answer B12 is stored. Bar 2 then sorts after the
    // other bar on the same day, which has no room, and so moves to column 2.
    dialogs->answer(mrOk, QStringLiteral("B12"));
    QTest::mouseClick(g()->viewport(), Qt::LeftButton, {}, Lokal(1, 2));
    ASSERT_EQ(dialogs->shown().size(), 1);
    // Same day: the room now sorts it after the bar without one.
    EXPECT_EQ(p().PpLeisten[2].Raum.toString(), QStringLiteral("B12"));
    EXPECT_EQ(g()->Cells(2, 2), QStringLiteral("B12"));
    EXPECT_EQ(g()->Cells(1, 2), QString());
}

TEST_F(PlanGridWindow, PopupItemsClearTheSelectedSlot) {
    Leisten(2);
    Beginn8(2);
    for (int n : {4, 5}) {
        Platz(2, n).Schueler = "Abel, Vera";
        Platz(2, n).Fach = "M";
        Platz(2, n).Gruppe = "3";
        Platz(2, n).Lehrer[1] = "KOE";
    }
    Platz(2, 6).Schueler = "Berg, Vera";
    Platz(2, 6).Lehrer[1] = "KOE";
    Zeigen();
    // A right click selects the cell and opens PopupMenu1. The menu is hidden again, and the
    // actions are triggered directly on that selection.
    const auto waehlen = [&](int c, int r) {
        QTest::mouseClick(g()->viewport(), Qt::RightButton, {}, Lokal(c, r));
        plan->PopupMenu1->hide();
    };
    waehlen(2, Reihe(6, 3));
    // Removing the board leaves the examinee, and removing the examinee afterwards empties the
    // slot.
    plan->MenuKommissionAusplanen->trigger();
    EXPECT_TRUE(Platz(2, 6).Lehrer[1].isEmpty());
    EXPECT_EQ(Platz(2, 6).Schueler, QStringLiteral("Berg, Vera"));
    plan->MenuSchuelerAusplanen->trigger();
    EXPECT_TRUE(Platz(2, 6).Schueler.isEmpty());
    waehlen(2, Reihe(4, 2));
    // Selecting slot 4 of group 3 and removing the group also clears slot 5, the other member.
    plan->MenuGruppeAusplanen->trigger();
    EXPECT_TRUE(Platz(2, 4).Schueler.isEmpty());
    EXPECT_TRUE(Platz(2, 5).Schueler.isEmpty());
    // The two inputs act on the current bar and slot.
    p().AktLeiste = 2;
    p().AktPruefung = 5;
    dialogs->answer(mrOk, QStringLiteral("25"));
    plan->MenuVorbereitungszeit->trigger();
    EXPECT_EQ(Platz(2, 5).DauerV, 25);
    PpUhrzeitAuswaehlenHook = [](QTime& t) {
        t = QTime(12, 5);
        return true;
    };
    plan->MenuBeginn->trigger();
    EXPECT_EQ(ZeitText(Platz(2, 5).Beginn), QStringLiteral("12:05"));
    EXPECT_EQ(g()->Cells(2, Reihe(5, 1)), QStringLiteral("12:05"));
    waehlen(2, Reihe(1, 1));
    // Removing the exam on slot 1 also clears its start, so the start cell becomes empty.
    plan->MenuPruefungAusplanen->trigger();
    EXPECT_FALSE(ZeitGesetzt(Platz(2, 1).Beginn));
    EXPECT_EQ(g()->Cells(2, Reihe(1, 1)), QString());
}

TEST_F(PlanGridWindow, TheWarningsButtonListsTheChecks) {
    Leisten(1);
    Beginn8(1);
    // An examinee that is no planning examinee is a warning.
    Platz(1, 2).Schueler = "Niemand, Nina";
    Zeigen();
    QStringList zeilen;
    // The hook takes the list that would be displayed; it is cleared right after the click so
    // later tests do not call into this lambda.
    PruefausgabeAnzeigenHook = [&](const QStringList& z) { zeilen = z; };
    plan->ButtonWarnungen->click();
    PruefausgabeAnzeigenHook = nullptr;
    EXPECT_FALSE(zeilen.isEmpty());
    EXPECT_EQ(zeilen, PlanPruefen(PlanModusListe).Zeilen);
    EXPECT_TRUE(zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("Niemand, Nina")));
    EXPECT_EQ(plan->ButtonWarnungen->text(), PlanWarnungenText(PlanPruefen(PlanModusZaehlen).Warnungen));
    // The unknown examinee adds at least one warning, so the text cannot be the zero count.
    EXPECT_NE(plan->ButtonWarnungen->text(), QStringLiteral("0 Warnungen"));
}

// Enter on the focused warnings button lists the checks; the window is no dialog.
using StumblesEnterPlanGrid = PlanGridWindow;

TEST_F(StumblesEnterPlanGrid, TheWarningsButton) {
    Leisten(1);
    Beginn8(1);
    Platz(1, 2).Schueler = "Niemand, Nina";
    Zeigen();
    int aufrufe = 0;
    PruefausgabeAnzeigenHook = [&](const QStringList&) { ++aufrufe; };
    // The window is no dialog, so no default button competes: Enter on the focused warnings button
    // calls the display hook exactly once.
    EXPECT_TRUE(EnterAufKnopf(*plan, plan->ButtonWarnungen));
    PruefausgabeAnzeigenHook = nullptr;
    EXPECT_EQ(aufrufe, 1);
}

} // namespace
