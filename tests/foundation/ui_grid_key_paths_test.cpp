#include "foundation/ui/string_grid.h"
#include "tests/foundation/ui_grid_fixture.h"

#include <gtest/gtest.h>

#include <vector>

// Home and End in both selection modes, and Shift with and without range selection,
// driven by key presses on a shown grid of 6 columns and 40 rows (one fixed each).

namespace {

constexpr TGridOptions kZellen = DefaultGridOptions & ~goRangeSelect;
constexpr TGridOptions kZeilen = (DefaultGridOptions | goRowSelect) & ~goRangeSelect;
constexpr TGridOptions kZellbereich = DefaultGridOptions;
constexpr TGridOptions kZeilenbereich = DefaultGridOptions | goRowSelect;

struct Taste {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods = Qt::NoModifier;
};

struct Tastenfall {
    const char* Name;
    TGridOptions Optionen;
    TGridCoord Start;
    std::vector<Taste> Tasten;
    TGridCoord Aktuell;
    TGridRect Auswahl;
};

class GridKeyPaths : public GridTest {
protected:
    // Runs each case on a fresh grid: start cell, the keys, then the current cell
    // and the selection; a key that moved the current cell reports one click.
    static void TastenfaelleAusfuehren(const std::vector<Tastenfall>& faelle);
};

void GridKeyPaths::TastenfaelleAusfuehren(const std::vector<Tastenfall>& faelle) {
    for (const Tastenfall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TStringGrid grid;
        grid.SetColCount(6);
        grid.SetRowCount(40);
        grid.SetOptions(fall.Optionen);
        Zeigen(grid);
        grid.setFocus();
        grid.FocusCell(fall.Start.X, fall.Start.Y);
        int klicks = 0;
        grid.OnClick = [&] { ++klicks; };
        int bewegt = 0;
        for (const Taste& taste : fall.Tasten) {
            const TGridCoord vorher{grid.Col(), grid.Row()};
            QTest::keyClick(&grid, taste.Key, taste.Mods);
            if (TGridCoord{grid.Col(), grid.Row()} != vorher)
                ++bewegt;
        }
        EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), fall.Aktuell);
        const TGridRect auswahl = grid.Selection();
        EXPECT_EQ(auswahl, fall.Auswahl) << auswahl.Left << "," << auswahl.Top << " - " << auswahl.Right << ","
                                         << auswahl.Bottom;
        EXPECT_EQ(klicks, bewegt);
    }
}

// The keys of the cases.
const Taste kHome{Qt::Key_Home};
const Taste kEnd{Qt::Key_End};
const Taste kRunter{Qt::Key_Down};
const Taste kStrgHome{Qt::Key_Home, Qt::ControlModifier};
const Taste kStrgEnd{Qt::Key_End, Qt::ControlModifier};
const Taste kShiftHome{Qt::Key_Home, Qt::ShiftModifier};
const Taste kShiftEnd{Qt::Key_End, Qt::ShiftModifier};
const Taste kShiftHoch{Qt::Key_Up, Qt::ShiftModifier};
const Taste kShiftRunter{Qt::Key_Down, Qt::ShiftModifier};
const Taste kShiftRechts{Qt::Key_Right, Qt::ShiftModifier};
const Taste kShiftStrgEnd{Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier};

TEST_F(GridKeyPaths, HomeAndEndGoToTheFirstAndLastRowInRowSelectModeAndKeepTheColumn) {
    const std::vector<Tastenfall> faelle{
        {"rows: Home", kZeilen, {3, 20}, {kHome}, {3, 1}, {1, 1, 5, 1}},
        {"rows: End", kZeilen, {3, 20}, {kEnd}, {3, 39}, {1, 39, 5, 39}},
        {"rows: End, then Home", kZeilen, {3, 20}, {kEnd, kHome}, {3, 1}, {1, 1, 5, 1}},
        {"rows: Ctrl+Home", kZeilen, {3, 20}, {kStrgHome}, {1, 1}, {1, 1, 5, 1}},
        {"rows: Ctrl+End", kZeilen, {3, 20}, {kStrgEnd}, {5, 39}, {1, 39, 5, 39}},
        {"rows: Home on the first row", kZeilen, {3, 1}, {kHome}, {3, 1}, {1, 1, 5, 1}},
        {"rows with range: Shift+Home", kZeilenbereich, {3, 20}, {kShiftHome}, {3, 1}, {1, 1, 5, 20}},
        // Without row selection Home and End stay in the row.
        {"cells: Home", kZellen, {3, 20}, {kHome}, {1, 20}, {1, 20, 1, 20}},
        {"cells: End", kZellen, {3, 20}, {kEnd}, {5, 20}, {5, 20, 5, 20}},
        {"cells: Ctrl+Home", kZellen, {3, 20}, {kStrgHome}, {1, 1}, {1, 1, 1, 1}},
        {"cells: Ctrl+End", kZellen, {3, 20}, {kStrgEnd}, {5, 39}, {5, 39, 5, 39}},
    };
    TastenfaelleAusfuehren(faelle);
}

TEST_F(GridKeyPaths, ShiftExtendsTheSelectionOnlyWithRangeSelect) {
    const std::vector<Tastenfall> faelle{
        // Without range selection Shift moves a single cell or row like the plain key.
        {"cells: Shift+Down", kZellen, {2, 5}, {kShiftRunter}, {2, 6}, {2, 6, 2, 6}},
        {"cells: Shift+Down, Shift+Right", kZellen, {2, 5}, {kShiftRunter, kShiftRechts}, {3, 6}, {3, 6, 3, 6}},
        {"cells: Shift+End", kZellen, {2, 5}, {kShiftEnd}, {5, 5}, {5, 5, 5, 5}},
        {"rows: Shift+Down twice", kZeilen, {2, 5}, {kShiftRunter, kShiftRunter}, {2, 7}, {1, 7, 5, 7}},
        {"rows: Shift+Home", kZeilen, {2, 5}, {kShiftHome}, {2, 1}, {1, 1, 5, 1}},
        // With range selection it keeps the anchor, and a plain key collapses the range.
        {"cell range: Shift+Down, +Right", kZellbereich, {2, 5}, {kShiftRunter, kShiftRechts}, {3, 6}, {2, 5, 3, 6}},
        {"cell range: Shift+Up", kZellbereich, {2, 5}, {kShiftHoch}, {2, 4}, {2, 4, 2, 5}},
        {"cell range: Shift+Down, then Down", kZellbereich, {2, 5}, {kShiftRunter, kRunter}, {2, 7}, {2, 7, 2, 7}},
        {"row range: Shift+Down twice", kZeilenbereich, {2, 5}, {kShiftRunter, kShiftRunter}, {2, 7}, {1, 5, 5, 7}},
        {"row range: Shift+Ctrl+End", kZeilenbereich, {2, 5}, {kShiftStrgEnd}, {5, 39}, {1, 5, 5, 39}},
    };
    TastenfaelleAusfuehren(faelle);
}

} // namespace
