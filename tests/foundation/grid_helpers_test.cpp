/*
 * Tests the grid helpers that widen one column to fill what the others leave and that set widths
 * from weights. It also tests copying cells to the clipboard as tab-separated text, and swapping
 * the system clipboard for a recorder.
 */
#include "foundation/core/clipboard.h"
#include "foundation/view/grid_helpers.h"
#include "tests/support/fake_clipboard.h"

#include <gtest/gtest.h>

namespace {

struct AuffuellenFall {
    int spalte;
    int ppi;
    QList<int> erwartet;
};

TEST(GridHelpers, FillingColumnTakesWhatTheOthersLeave) {
    const QList<int> breiten{50, 60, 70};
    // Each other column costs its width plus one, and the fill column loses a further 21 at 96 ppi
    // and 25 at 120 and 144 ppi. For column 2 at 96 ppi: 300 - 51 - 61 - 21 = 167. A column number
    // outside the list returns the widths unchanged.
    const AuffuellenFall faelle[] = {
        {2, 96, {50, 60, 300 - 51 - 61 - 21}},
        {2, 120, {50, 60, 300 - 51 - 61 - 25}},
        {0, 144, {300 - 61 - 71 - 25, 60, 70}},
        {-1, 96, {50, 60, 70}},
        {3, 96, {50, 60, 70}},
    };
    for (const AuffuellenFall& f : faelle)
        EXPECT_EQ(SpalteAuffuellen(f.spalte, 300, breiten, f.ppi), f.erwartet) << f.spalte << " " << f.ppi;
    // Too narrow a grid: the arithmetic goes below zero and the grid decides.
    EXPECT_EQ(SpalteAuffuellen(1, 100, QList<int>{200, 10}, 96), (QList<int>{200, 100 - 201 - 21}));
}

struct AnteiligFall {
    const char* name;
    QList<int> gewichte;
    int gridBreite;
    int spalten;
    int ppi;
    QList<int> erwartet;
};

class GridHelpersProportional : public ::testing::TestWithParam<AnteiligFall> {};

TEST_P(GridHelpersProportional, WidthsFollowTheWeights) {
    const AnteiligFall& f = GetParam();
    // Every column starts at 64, the width returned unchanged when a case has no weight, no
    // columns or more than 100 columns.
    const QList<int> vorher(f.spalten, 64);
    EXPECT_EQ(SpaltenAnteiligSetzen(f.gewichte, f.gridBreite, vorher, f.ppi), f.erwartet);
}

QList<int> twelveColumns() {
    // available = 700 - 20 - 12 = 668, sum 55: factor 12.145...
    QList<int> w;
    for (int i = 1; i <= 10; ++i)
        w.append(int(std::nearbyint(i * 668.0 / 55.0)));
    w.append(0);
    int used = 0;
    for (int x : w)
        used += x + 1;
    w.append(700 - used - 21);
    return w;
}

// In each case the last column takes what the others leave, not its weighted share. For
// zeroWeight: available = 400 - 20 - 3 = 377, so weight 2 gives 251 and weight 0 gives 0. The last
// column then takes 400 - 252 - 1 - 21 = 126.
INSTANTIATE_TEST_SUITE_P(
    GridHelpers, GridHelpersProportional,
    ::testing::Values(
        // available = 123 - 20 - 2 = 101, factor 50.5: a half goes to the even 50, not up to 51
        AnteiligFall{"halfToEven", {1, 1}, 123, 2, 96, {50, 123 - 51 - 21}},
        // available = 125 - 20 - 2 = 103, factor 51.5: up to the even 52
        AnteiligFall{"halfUpToEven", {1, 1}, 125, 2, 96, {52, 125 - 53 - 21}},
        // available = 400 - 24 - 3 = 373, factor 93.25; 186.5 goes to the even 186
        AnteiligFall{"otherPpi", {1, 2, 1}, 400, 3, 120, {93, 186, 400 - 94 - 187 - 25}},
        AnteiligFall{"zeroWeight", {2, 0, 1}, 400, 3, 96, {251, 0, 400 - 252 - 1 - 21}},
        AnteiligFall{"beyondTheTenth", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 700, 12, 96, twelveColumns()},
        AnteiligFall{"noWeight", {0, 0}, 400, 2, 96, {64, 64}}, AnteiligFall{"noColumns", {1}, 400, 0, 96, {}},
        AnteiligFall{"overHundredColumns", {1}, 4000, 101, 96, QList<int>(101, 64)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridHelpers, CellsGoToTheClipboardWithTabsAndLineBreaks) {
    const QStringList cells{
        QStringLiteral("Name"), QStringLiteral("Kurs"), QStringLiteral("Note"), QStringLiteral("Müller"), QString(),
        QStringLiteral("2")};
    // Cells are laid out row by row, three to a row, with an empty cell in the second row.
    const GridZelle zelle = [&](int col, int row) { return cells.at(row * 3 + col); };
    ScopedClipboard clipboard;
    // Cells in a row are joined by tabs, and each row, the last included, ends with CR LF. Zero
    // rows give an empty text.
    GridInZwischenablage(3, 2, zelle);
    EXPECT_EQ(clipboard->texts, QStringList{QStringLiteral("Name\tKurs\tNote\r\nMüller\t\t2\r\n")});
    EXPECT_EQ(GridText(1, 1, zelle), QStringLiteral("Name\r\n"));
    EXPECT_EQ(GridText(3, 0, zelle), QString());
}

TEST(Clipboard, SystemClipboardHoldsTheTextAndARecorderReplacesIt) {
    // Uses the real clipboard. The recorder in the inner block takes the texts set while it
    // exists, and puts the system instance back when it goes out of scope.
    Clipboard& system = Clipboard::instance();
    system.setText(QStringLiteral("Kurs\tSchiene\r\n"));
    EXPECT_EQ(system.text(), QStringLiteral("Kurs\tSchiene\r\n"));
    {
        ScopedClipboard clipboard;
        Clipboard::instance().setText(QStringLiteral("aufgezeichnet"));
        EXPECT_EQ(clipboard->texts, QStringList{QStringLiteral("aufgezeichnet")});
    }
    EXPECT_EQ(&Clipboard::instance(), &system);
    EXPECT_EQ(Clipboard::instance().text(), QStringLiteral("Kurs\tSchiene\r\n"));
}

} // namespace
