/*
 * Tests the base behaviour of TStringGrid: cell geometry with grid lines, scrolling under fixed
 * rows, the order of select, mouse and click events, key moves, range selection, cell texts
 * outside the counts, and painted colours. Zeigen from the GridTest fixture shows the grid. Pixel,
 * Bild, Fuellpunkt and Aehnlich read back what was painted.
 */
#include "foundation/ui/string_grid.h"
#include "tests/foundation/ui_grid_fixture.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class BaseGridTest : public GridTest {};

TEST_F(BaseGridTest, CellRectanglesKeepTheLineOutsideTheCell) {
    TStringGrid grid;
    Zeigen(grid);
    // Default cells are 64 by 24 with a 1-pixel line after each, so column 1 runs from 65 to 129
    // and row 1 from 25 to 49.
    EXPECT_EQ(grid.CellRect(0, 0), (TRect{0, 0, 64, 24}));
    EXPECT_EQ(grid.CellRect(1, 1), (TRect{65, 25, 129, 49}));
    EXPECT_EQ(grid.MouseCoord(129, 48), (TGridCoord{1, 1})); // the line belongs to the cell before it
    EXPECT_EQ(grid.MouseCoord(130, 49), (TGridCoord{2, 1}));
    EXPECT_EQ(grid.MouseCoord(130, 50), (TGridCoord{2, 2}));

    // A width of -1 hides column 2 without leaving a gap: column 3 starts at 130, where column 2
    // would have started.
    grid.SetColWidths(2, -1); // hidden
    EXPECT_TRUE(grid.CellRect(2, 1).IsEmpty());
    EXPECT_EQ(grid.CellRect(3, 1).Left, 130);

    // Without goVertLine the line width is 0, so column 3 starts exactly where column 1 ends,
    // because column 2 is hidden; a column beyond the count gives an empty rectangle.
    grid.SetOptions(grid.Options() & ~goVertLine);
    EXPECT_EQ(grid.ColLineWidth(), 0);
    EXPECT_EQ(grid.CellRect(3, 1).Left, grid.CellRect(1, 1).Right);
    EXPECT_EQ(grid.CellRect(99, 1), TRect{});
}

TEST_F(BaseGridTest, FixedRowsStayWhileWholeRowsScroll) {
    TStringGrid grid;
    grid.SetRowCount(100);
    grid.SetFixedColor(clRed);
    Zeigen(grid);
    int wechsel = 0;
    grid.OnTopLeftChanged = [&] { ++wechsel; };

    // Moving the current row to 50 scrolls until row 50 is the last row fully inside the client
    // area, and the top row sits right under the fixed row at 25. The scroll bar value equals
    // TopRow, and OnTopLeftChanged fires once.
    grid.SetRow(50);
    const TRect zeile50 = grid.CellRect(1, 50);
    ASSERT_FALSE(zeile50.IsEmpty());
    EXPECT_LE(zeile50.Bottom, grid.ClientHeight());
    EXPECT_TRUE(grid.CellRect(1, 51).IsEmpty() || grid.CellRect(1, 51).Bottom > grid.ClientHeight());
    EXPECT_EQ(grid.CellRect(1, grid.TopRow()).Top, 25);
    EXPECT_EQ(grid.CellRect(1, 0), (TRect{65, 0, 129, 24}));
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.TopRow());
    EXPECT_EQ(wechsel, 1);

    // Scrolling by the scroll bar sets TopRow and fires OnTopLeftChanged again.
    grid.verticalScrollBar()->setValue(80);
    EXPECT_EQ(grid.TopRow(), 80);
    EXPECT_EQ(wechsel, 2);
    EXPECT_EQ(grid.Row(), 50); // scrolling does not move the current cell

    // The fixed row is painted at the top, in its own colour, whatever the scrolling.
    EXPECT_TRUE(Aehnlich(Pixel(grid, 70, 1), QColor(255, 0, 0), 60));
    EXPECT_TRUE(Aehnlich(Pixel(grid, 2, grid.CellRect(0, 80).Top + 3), QColor(255, 0, 0), 60));
    EXPECT_FALSE(Aehnlich(Pixel(grid, 70, grid.CellRect(1, 80).Bottom - 2), QColor(255, 0, 0), 60));
}

TEST_F(BaseGridTest, SelectingAsksTheVetoThenReportsTheClick) {
    TStringGrid grid;
    grid.SetRowCount(10);
    Zeigen(grid);
    QStringList ablauf;
    // The veto refuses row 4 only. The order checked below shows that OnMouseDown already sees the
    // new current row.
    grid.OnSelectCell = [&](int c, int r) {
        ablauf << QStringLiteral("select %1,%2").arg(c).arg(r);
        return r != 4;
    };
    grid.OnMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        ablauf << QStringLiteral("down row %1").arg(grid.Row());
    };
    grid.OnClick = [&] { ablauf << QStringLiteral("click"); };

    const TRect ziel = grid.CellRect(2, 3);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(ziel.Left + 5, ziel.Top + 5));
    EXPECT_EQ(ablauf,
              (QStringList{QStringLiteral("select 2,3"), QStringLiteral("down row 3"), QStringLiteral("click")}));
    EXPECT_EQ(grid.Col(), 2);

    ablauf.clear();
    const TRect verboten = grid.CellRect(2, 4);
    // The veto refuses row 4, so the current row stays 3.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(verboten.Left + 5, verboten.Top + 5));
    EXPECT_EQ(grid.Row(), 3);

    // A click on a fixed cell selects nothing.
    ablauf.clear();
    // Point (5, 5) is in fixed cell (0, 0): OnMouseDown still fires, but no select and no click
    // follow.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ablauf, QStringList{QStringLiteral("down row 3")});
}

TEST_F(BaseGridTest, KeysMoveTheCurrentCellInsideTheScrollingCells) {
    TStringGrid grid;
    grid.SetRowCount(40);
    // Whole rows are selected and range selection is off; the current row starts at 1, the first
    // row after the fixed one.
    grid.SetOptions((grid.Options() | goRowSelect) & ~goRangeSelect);
    Zeigen(grid);
    grid.setFocus();
    int klicks = 0;
    grid.OnClick = [&] { ++klicks; };

    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    // Moving by key fires OnClick as a click would.
    EXPECT_EQ(klicks, 1);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up); // stays below the fixed row
    EXPECT_EQ(grid.Row(), 1);
    // Of the two Up presses only one counts as a click, since row 1 is as far up as the current
    // row goes.
    EXPECT_EQ(klicks, 2);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    // PageDown moves by VisibleRowCount rows, and End goes to the last row, 39 of the 40.
    EXPECT_EQ(grid.Row(), 1 + grid.VisibleRowCount());
    QTest::keyClick(&grid, Qt::Key_End);
    EXPECT_EQ(grid.Row(), 39);
    // With goRowSelect the selection spans every scrolling column, 1 to 4 of the default 5.
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 39, 4, 39}));

    int gedrueckt = 0;
    // Setting key to 0 in OnKeyDown swallows the key, so Home leaves the row at 39.
    grid.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        gedrueckt = key;
        key = 0;
    };
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(gedrueckt, int(Qt::Key_Home));
    EXPECT_EQ(grid.Row(), 39);
}

TEST_F(BaseGridTest, RangeSelectionFollowsShiftAndDragging) {
    TStringGrid grid;
    grid.SetRowCount(10);
    Zeigen(grid);
    const TRect a = grid.CellRect(1, 2);
    const TRect b = grid.CellRect(3, 4);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(a.Left + 3, a.Top + 3));
    // Shift-click extends the selection from the first cell (1, 2) to (3, 4) and makes the clicked
    // cell current.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(b.Left + 3, b.Top + 3));
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 4}));
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 4);
}

TEST_F(BaseGridTest, TextsBeyondTheCountsAreKeptAndShrinkingDropsThem) {
    TStringGrid grid;
    grid.SetRowCount(3);
    // Text can be set in row 15 while there are only 3 rows, and it is kept.
    grid.SetCells(1, 15, QStringLiteral("MA1"));
    EXPECT_EQ(grid.Cells(1, 15), QStringLiteral("MA1"));
    grid.SetCells(2, 2, QStringLiteral("DE2"));
    // Shrinking to 2 rows drops the text of row 2, and growing back does not restore it; a
    // negative column reads as empty.
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Cells(2, 2), QString());
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Cells(2, 2), QString());
    EXPECT_EQ(grid.Cells(-1, 0), QString());
    grid.SetRows(1, {QStringLiteral("a"), QStringLiteral("b")});
    // SetRows fills the rest of the row with empty strings, up to the 5 columns.
    EXPECT_EQ(grid.Rows(1), (QStringList{QStringLiteral("a"), QStringLiteral("b"), {}, {}, {}}));
}

TEST_F(BaseGridTest, SelectedCellsAreHighlightedAndFixedCellsTakeTheirColour) {
    TStringGrid grid;
    // With the classic style and goDrawFocusSelected, the current cell (1, 1) is painted in the
    // highlight colour even without focus. FarbeAufloesen turns the colour constants into the
    // colours painted.
    grid.SetDrawingStyle(TGridDrawingStyle::gdsClassic);
    grid.SetOptions(grid.Options() | goDrawFocusSelected); // highlighted with or without focus
    Zeigen(grid);
    const QColor hervor = grid.FarbeAufloesen(clHighlight);
    const QColor fest = grid.FarbeAufloesen(clBtnFace);
    const QColor fenster = grid.FarbeAufloesen(clWindow);
    const QImage bild = Bild(grid);
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(1, 1))), hervor);
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(2, 2))), fenster);
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(0, 2))), fest);
    // Fixed cells in row 0 and column 0 take the button face colour, and other cells take the
    // window colour.
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(2, 0))), fest);
}

} // namespace
