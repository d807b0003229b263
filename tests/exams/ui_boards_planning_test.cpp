/*
 * Checks the boards and supervision child windows of the exam planning window. The first test
 * finds them as children 3 and 4, checks their titles, the supervision window's fitted geometry
 * and that the plan's board source is the boards grid, then closes both and shows them again
 * through their menu items. The second drags a board for M from the boards grid onto two exams of
 * the first bar: the drop on the D exam is refused with a message and leaves the bar unchanged,
 * while the drop on the M exam writes the board's teachers into the slot and the plan grid.
 */
#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "exams/ui/boards_window.h"
#include "exams/ui/plan_grid_window.h"
#include "exams/ui/supervisions_window.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/grid_rj.h"
#include "foundation/ui/string_grid.h"
#include "tests/exams/planning_window_fixture.h"

#include <gtest/gtest.h>

namespace {

using BoardsInPlanning = PlanningWindowTest;

TEST_F(BoardsInPlanning, TheBoardsAndSupervisionWindowsAreChildrenWithTheirMenuItems) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    bool gesehen = false;
    Planen([&](TFormPruefungplanung& f) {
        gesehen = true;
        auto* boards = dynamic_cast<TFormPpFensterKommissionen*>(f.Kinder[3]);
        auto* aufsicht = dynamic_cast<TFormPpFensterAufsicht*>(f.Kinder[4]);
        ASSERT_NE(boards, nullptr);
        ASSERT_NE(aufsicht, nullptr);
        EXPECT_EQ(boards->windowTitle(), QStringLiteral("Fachausschüsse"));
        EXPECT_EQ(aufsicht->windowTitle(), QStringLiteral("Prüfungsaufsichten"));
        EXPECT_EQ(aufsicht->geometry(), Eingepasst(f, QRect(792, 457, 228, 197)));
        EXPECT_EQ(f.FormPpFensterPlan->KommissionenQuelle.data(), boards->GridKommissionen);
        EXPECT_EQ(f.Aktion(QStringLiteral("MenuFensterKommissionen"))->text(),
                  QStringLiteral("Fenster Fachausschüsse"));
        for (TFormPpKind* k : {static_cast<TFormPpKind*>(boards), static_cast<TFormPpKind*>(aufsicht)}) {
            EXPECT_TRUE(k->isVisible());
            k->Schliessen();
            EXPECT_FALSE(k->isVisible());
        }
        Ausloesen(f, "MenuFensterKommissionen");
        Ausloesen(f, "MenuFensterAufsichten");
        EXPECT_TRUE(boards->isVisible());
        EXPECT_TRUE(aufsicht->isVisible());
    });
    EXPECT_TRUE(gesehen);
}

TEST_F(BoardsInPlanning, ABoardDraggedOntoASlotOfAnotherSubjectChangesNothing) {
    KleinerJahrgang({{"Abel", "10b", {"M"}}});
    // One message box is expected for the refused drop, and answering OK closes it.
    dialogs->answer(mrOk);
    Planen([&](TFormPruefungplanung& f) {
        tPlanungSpeicher& p = *Planung;
        // The board is added by raising the count first; as M for 10b it matches only slot 2's
        // exam.
        tRecSePpFpa& k = p.PpFpa[++p.PpAnzFpa];
        k.Fach = QStringLiteral("M");
        k.Klasse = QStringLiteral("10b");
        k.Lehrer[1] = "KOE";
        k.Lehrer[2] = "MUE";
        for (int n : {1, 2}) {
            tRecPpPruefung& pr = p.PpLeisten[1].Pruefung[n];
            pr.Beginn = SekundenZeit(8 * 3600);
            pr.Schueler = "Abel, Vera";
            pr.Fach = n == 1 ? "D" : "M";
        }
        // Refreshes the windows so the grids show the new board and both exams before anything is
        // dragged.
        PlanungsfensterAktualisieren();
        auto* boards = dynamic_cast<TFormPpFensterKommissionen*>(f.Kinder[3]);
        ASSERT_NE(boards, nullptr);
        TGridRj* plan = f.FormPpFensterPlan->GridPlan;
        f.FormPpFensterPlan->setGeometry(0, 0, 900, 600);
        // Board 1, the one just added, is made current before the drags.
        p.AktKommission = 1;
        const auto ablegen = [&](int nr) {
            // Slot nr's board cell is in row 1, column 4+3·(nr−1)+2: slot 1 gives column 6 and
            // slot 2 column 9, the cell the last check reads.
            const TRect z = plan->CellRect(1, 4 + 3 * (nr - 1) + 2);
            TDragController::instance().Beginnen(boards->GridKommissionen);
            return TDragController::instance().Ablegen(plan->viewport(),
                                                       plan->viewport()->mapToGlobal(QPoint(z.Left + 5, z.Top + 5)));
        };
        const tRecPpLeiste vorher = p.PpLeisten[1];
        EXPECT_TRUE(ablegen(1));
        // Ablegen still returns true for the refused drop, yet the bar must equal its earlier
        // copy.
        EXPECT_EQ(p.PpLeisten[1], vorher);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Fachausschuss passt nicht zu Prüfung (Fächer D <---> M)."));
        EXPECT_TRUE(ablegen(2));
        EXPECT_EQ(KommissionText(p.PpLeisten[1].Pruefung[2].Lehrer), QStringLiteral("KOE,MUE"));
        EXPECT_EQ(plan->Cells(1, 9), QStringLiteral("KOE,MUE"));
    });
}

} // namespace
