// The window "Kursblockung", opened through its entry and driven as a user would.
#include "tests/blocking/blocking_window_fixture.h"

namespace {

// Cancel on the "Daten speichern?" box keeps the window open with the drag applied in Blockung; No
// then closes it without writing back, so jg's rail 3 keeps slot 1 empty.
TEST_F(BlockingWindow, ShowsTheUsedRailsOnlyAndClosingWithNoKeepsTheYearGroup) {
    oeffnen([&](TManuelleBlockungDlg& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Kursblockung"));
        EXPECT_EQ(form.GridKurse->Cells(0, 2), QStringLiteral("Std."));
        EXPECT_EQ(form.GridKurse->Cells(2, 0), QStringLiteral("E1"));
        // Row 2 of the course grid shows hours left over total hours: E1, fully placed in rail 2,
        // reads "0/2", while E2 reads "2/2" because its only placement is in a rail that is not in
        // use.
        EXPECT_EQ(form.GridKurse->Cells(2, 2), QStringLiteral("0/2"));
        EXPECT_EQ(form.GridKurse->GetFarbe(2, 2), TColor(0xC0C0C0));
        EXPECT_EQ(form.GridKurse->Cells(3, 2), QStringLiteral("2/2")); // E2 stands only in unused rail 10
        EXPECT_EQ(SchienenGrids[2]->Cells(1, 0), QStringLiteral("2-1"));
        EXPECT_EQ(SchienenGrids[2]->Cells(1, 1), QStringLiteral("E1"));
        EXPECT_EQ(form.GridScSchienen->Cells(1, 1), QStringLiteral("Anna, Vorname"));
        EXPECT_EQ(form.GridScSchienen->Cells(6, 1), QStringLiteral("E1"));
        EXPECT_EQ(form.GridScKurse->Cells(5, 1), QStringLiteral("D1"));
        EXPECT_EQ(form.FachGrid->Cells(6, 0), QStringLiteral("E"));
        // Rails from 9 up to MaxBlockSchienen are hidden and carry no course here.
        for (int s = 9; s <= MaxBlockSchienen; ++s) {
            EXPECT_FALSE(SchienenGrids[s]->isVisible()) << s;
            EXPECT_TRUE(SchienenGrids[s]->Cells(1, 1).isEmpty()) << s;
        }
        // How many rails fit depends on the window's width, so only a range is checked.
        EXPECT_GE(AnzSichtbareSchienen, 1);
        EXPECT_LE(AnzSichtbareSchienen, 8);
        // Five slots show, the rest scrolls.
        EXPECT_EQ(SchienenGrids[1]->VisibleRowCount(), 5);

        // Column 4 of the course grid is E3. Dropping it on rail 3 places all of its hours, so
        // rail 3's hours column reads "2" and the course's remaining hours drop to "0/2".
        ziehen(form, 4, 3); // E3 into rail 3
        EXPECT_EQ(SchienenGrids[3]->Cells(1, 1), QStringLiteral("E3"));
        EXPECT_EQ(SchienenGrids[3]->Cells(0, 1), QStringLiteral("2"));
        EXPECT_EQ(form.GridKurse->Cells(4, 2), QStringLiteral("0/2"));
        // The rail that receives the drop becomes the current rail.
        EXPECT_EQ(AktSchiene, 3);

        // The dialog answers are queued before the action that shows the box, and they are used in
        // order.
        dialogs->answer(mrCancel); // "Daten speichern?": the window stays
        schliessen(form);
        EXPECT_TRUE(form.isVisible());
        // After Cancel the change is still in the in-memory distribution.
        EXPECT_EQ(Blockung->VertSchienen[3].vsKurs[1], KursIndex(QStringLiteral("E3")));
        dialogs->answer(mrNo);
        schliessen(form);
    });
    // The question is asked once on each of the two closes.
    EXPECT_EQ(dialogs->shownTexts(), QStringList({"Daten speichern?", "Daten speichern?"}));
    EXPECT_TRUE((*jg.schienen)[3].siKurs[1].toString().isEmpty());
}

TEST_F(BlockingWindow, RefusedDropNamesTheStudentAndYesStoresBack) {
    oeffnen([&](TManuelleBlockungDlg& form) {
        // D1 has no hours left: dragging it from the course grid does not start.
        form.GridKurse->setFocus();
        // Column 1 is D1, whose hours are all placed, so a left press on its header starts no
        // drag.
        form.GridKurse->FocusCell(1, 1);
        QTest::mousePress(form.GridKurse->viewport(), Qt::LeftButton, {},
                          form.GridKurse->CellRect(1, 0).ToQRect().center());
        EXPECT_FALSE(TDragController::instance().Aktiv());
        QTest::mouseRelease(form.GridKurse->viewport(), Qt::LeftButton, {},
                            form.GridKurse->CellRect(1, 0).ToQRect().center());

        // E1 from rail 2 onto rail 1, where Anna attends D1.
        dialogs->answer(mrOk);
        // The drag source is the focused slot of the current rail, so both are set before
        // Beginnen.
        AktSchiene = 2;
        SchienenGrids[2]->FocusCell(1, 1);
        TDragController::instance().Beginnen(SchienenGrids[2]);
        // Rail 1 already holds D1, which Anna attends, so the drop is refused. The queued Ok
        // answers the error box, which names her, and E1 stays in rail 2.
        TDragController::instance().Ablegen(SchienenGrids[1]->viewport(), mitte(SchienenGrids[1]->viewport()));
        EXPECT_EQ(SchienenGrids[2]->Cells(1, 1), QStringLiteral("E1"));

        // Moved to rail 5 instead, with its hours.
        TDragController::instance().Beginnen(SchienenGrids[2]);
        TDragController::instance().Ablegen(SchienenGrids[5]->viewport(), mitte(SchienenGrids[5]->viewport()));
        EXPECT_EQ(SchienenGrids[5]->Cells(1, 1), QStringLiteral("E1"));
        EXPECT_TRUE(SchienenGrids[2]->Cells(1, 1).isEmpty());
        // In the student-rail grid, rail s is column 4 + s; for example, rail 5 is column 9.
        EXPECT_EQ(form.GridScSchienen->Cells(4 + 5, 1), QStringLiteral("E1"));

        // Yes stores the window's distribution back into jg, including the two hours of E1 in rail
        // 5.
        dialogs->answer(mrYes);
        schliessen(form);
    });
    ASSERT_GE(dialogs->shownTexts().size(), 1);
    EXPECT_EQ(dialogs->shownTexts().first(),
              QStringLiteral("Kurs \"E1\" nicht in Schiene 1 einplanbar!\n\r\n\rFehler bei: \"Anna, Vorname\""));
    EXPECT_EQ((*jg.schienen)[5].siKurs[1].toString(), QStringLiteral("E1"));
    EXPECT_EQ((*jg.schienen)[5].siStunden[1], 2);
}

TEST_F(BlockingWindow, AssignmentMenuOfTheStudentGridAssignsTheChosenCourse) {
    oeffnen([&](TManuelleBlockungDlg& form) {
        // The menu action switches the notebook to the student-course page.
        form.Aktion(QStringLiteral("MenuSeiteKurse"))->trigger();
        ASSERT_EQ(form.Notebook->currentIndex(), 1);
        TSeGrid* grid = form.GridScKurse;
        grid->setFocus();
        // In the student-course grid, column 4 + slot holds the course and the row is the student.
        // Column 6 is therefore slot 2, and row 2 is Bob.
        grid->FocusCell(6, 2); // Bob, slot 2 (E)
        const QPoint punkt = grid->CellRect(6, 2).ToQRect().center();
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, punkt);
        QStringList texte;
        for (QAction* a : form.PopupMenu2->actions())
            texte << a->text();
        // Besides E1, the menu holds an action with empty text.
        EXPECT_EQ(texte, QStringList({"E1 (1) S.2", QString()}));
        form.PopupMenu2->close();
        form.PopupMenu2->actions().first()->trigger();
        EXPECT_EQ(grid->Cells(6, 2), QStringLiteral("E1"));
        // Bob's course now also appears in rail 2's column (4 + 2) of the student-rail grid.
        EXPECT_EQ(form.GridScSchienen->Cells(4 + 2, 2), QStringLiteral("E1"));
        EXPECT_EQ(AktKurs, KursIndex(QStringLiteral("E1")));
        EXPECT_EQ(AktSchiene, 2);

        // "Alle Kurse" of the student assignment: confirmed, everyone loses the courses.
        dialogs->answer(mrOk);
        form.Aktion(QStringLiteral("MenuSchuelerAlle"))->trigger();
        EXPECT_TRUE(grid->Cells(6, 2).isEmpty());
        EXPECT_TRUE(grid->Cells(5, 1).isEmpty());
        dialogs->answer(mrNo);
        schliessen(form);
    });
    EXPECT_EQ(dialogs->shownTexts().first(), QStringLiteral("Schülerzuordnung für alle Kurse wirklich verwerfen?"));
}

} // namespace
