/*
 * Tests TSeGrid's per-cell background, frame and text colours, how they survive resizing, how they
 * appear in the painted image, and how the grid sizes itself to its columns and rows. Every test
 * starts from the SeGridTest fixture: a 5×6 grid set up by Initialisieren after its counts are
 * set. Tests that look at pixels first call Zeigen on the grid. They then read the image returned
 * by Bild, or single pixels through Pixel. Cells are addressed as (column, row) throughout.
 */
#include "foundation/ui/se_grid.h"
#include "tests/foundation/ui_grid_fixture.h"

#include <QHash>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class SeGridTest : public GridTest {
protected:
    // The counts are set before Initialisieren, and Initialisieren clears every cell colour (see
    // the growing test). So each test starts with no cell colours set.
    void SetUp() override {
        GridTest::SetUp();
        grid.SetColCount(5);
        grid.SetRowCount(6);
        grid.Initialisieren();
    }
    TSeGrid grid;
};

// One table case: the cell, the colour handed to SetIFarbe, and whether GetFarbe should then
// return that colour instead of the default for the cell's kind.
struct Speicherfall {
    const char* name;
    int col;
    int row;
    TColor wert;
    bool gesetzt; // stored as an own background
};

class SeGridBackground : public SeGridTest, public ::testing::WithParamInterface<Speicherfall> {};

// The yellow frame is set first so that the test can show that SetIFarbe leaves it alone. The
// table treats column 0 as fixed. There, clBtnFace reads back as FixedColor while clWindow is
// kept. In a normal cell it is the other way round.
TEST_P(SeGridBackground, GridColoursCountAsNotSet) {
    const Speicherfall f = GetParam();
    grid.SetRFarbe(f.col, f.row, clYellow);
    grid.SetIFarbe(f.col, f.row, f.wert);
    const TColor standard = grid.IsFixed(f.col, f.row) ? grid.FixedColor() : grid.Color();
    EXPECT_EQ(grid.GetFarbe(f.col, f.row), f.gesetzt ? f.wert : standard) << f.name;
    // Skipped for the "outside" case: column 9 lies beyond the 5 columns, so there is no frame to
    // compare.
    if (f.col < grid.ColCount()) {
        EXPECT_EQ(grid.GetRFarbe(f.col, f.row), clYellow) << "SetIFarbe keeps the frame";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SeGridBackground,
                         ::testing::Values(Speicherfall{"grid colour", 2, 2, clWindow, false},
                                           Speicherfall{"red", 2, 2, clRed, true},
                                           Speicherfall{"button face in a cell", 2, 2, clBtnFace, true},
                                           Speicherfall{"fixed colour in a fixed cell", 0, 2, clBtnFace, false},
                                           Speicherfall{"window colour in a fixed cell", 0, 2, clWindow, true},
                                           Speicherfall{"outside", 9, 2, clRed, false}));

// A frame counts as set only until SetFarbe is called. After that, GetRFarbe falls back to the
// cell's background. This holds even when the frame had the same colour as the new background.
TEST_F(SeGridTest, SetFarbeClearsTheFrameAndTextColoursFollowTheirRules) {
    grid.SetRFarbe(1, 1, clLime);
    EXPECT_EQ(grid.GetRFarbe(1, 1), clLime);
    grid.SetFarbe(1, 1, clNavy);
    EXPECT_EQ(grid.GetRFarbe(1, 1), clNavy); // not set: the background
    grid.SetRFarbe(1, 1, clNavy);            // the background colour is no frame
    grid.SetFarbe(1, 1, clNavy);
    EXPECT_EQ(grid.GetRFarbe(1, 1), clNavy);

    // clBlack and clWindowText both read back as FontColor, so neither is kept as an own text
    // colour. clRed is kept. Column -1 lies outside the grid and also gives FontColor.
    grid.SetTFarbe(1, 1, clBlack);
    EXPECT_EQ(grid.GetTFarbe(1, 1), grid.FontColor());
    grid.SetTFarbe(1, 1, clRed);
    EXPECT_EQ(grid.GetTFarbe(1, 1), clRed);
    grid.SetTFarbe(1, 1, clWindowText);
    EXPECT_EQ(grid.GetTFarbe(1, 1), grid.FontColor());
    EXPECT_EQ(grid.GetTFarbe(-1, 1), grid.FontColor());
}

TEST_F(SeGridTest, GrowingKeepsColoursAndShrinkingClearsThem) {
    grid.SetFarbe(3, 4, clRed);
    grid.SetFarbe(4, 5, clBlue);
    grid.SetRowCount(9);
    grid.SetColCount(7);
    EXPECT_EQ(grid.GetFarbe(3, 4), clRed);
    EXPECT_EQ(grid.GetFarbe(6, 8), grid.Color());
    grid.SetFarbe(6, 8, clLime);
    EXPECT_EQ(grid.GetFarbe(6, 8), clLime);

    // Shrinking to 4 columns and 5 rows drops (4,5) and (6,8). After growing back, both read as
    // Color(). (3,4) still fits inside 4×5, so it keeps red.
    grid.SetRowCount(5);
    grid.SetColCount(4);
    grid.SetRowCount(9);
    grid.SetColCount(7);
    EXPECT_EQ(grid.GetFarbe(4, 5), grid.Color());
    EXPECT_EQ(grid.GetFarbe(6, 8), grid.Color());
    EXPECT_EQ(grid.GetFarbe(3, 4), clRed);

    // Initialisieren clears every set colour, including cells that never left the grid's range.
    grid.Initialisieren();
    EXPECT_EQ(grid.GetFarbe(3, 4), grid.Color());
}

// What the cell drawing hands to OnDrawCell: the canvas colours the text is drawn with.
TEST_F(SeGridTest, OwnBackgroundGivesTheContrastingTextColour) {
    QHash<QPair<int, int>, QColor> schrift;
    // Records the canvas font colour at the moment each cell reaches OnDrawCell, keyed by (column,
    // row).
    grid.OnDrawCell = [&](int c, int r, const TRect&, TGridDrawState) {
        schrift.insert(qMakePair(c, r), grid.Canvas()->FontColor);
    };
    // The cases: (1,2) has a dark background and no text colour, so it expects white. (2,2) has a
    // light background and expects black. (3,2) has an own text colour, which wins over the
    // contrast rule. (4,2) has a text colour only. (4,3) has nothing set and gets the resolved
    // clWindowText.
    grid.SetFarbe(1, 2, clNavy);
    grid.SetFarbe(2, 2, clYellow);
    grid.SetFarbe(3, 2, clNavy);
    grid.SetTFarbe(3, 2, clYellow);
    grid.SetTFarbe(4, 2, clRed);
    Zeigen(grid);
    Bild(grid);
    EXPECT_EQ(schrift.value(qMakePair(1, 2)), QColor(Qt::white));
    EXPECT_EQ(schrift.value(qMakePair(2, 2)), QColor(Qt::black));
    EXPECT_EQ(schrift.value(qMakePair(3, 2)), QColor(Qt::yellow));
    EXPECT_EQ(schrift.value(qMakePair(4, 2)), QColor(Qt::red));
    EXPECT_EQ(schrift.value(qMakePair(4, 3)), grid.FarbeAufloesen(clWindowText));
    EXPECT_EQ(Pixel(grid, Fuellpunkt(grid.CellRect(1, 2)).x(), Fuellpunkt(grid.CellRect(1, 2)).y()),
              QColor(0, 0, 0x80));
}

// The tint is 80 % of the base colour plus 20 % of the highlight, per channel, in integer
// division. For example, a white base and a highlight of (0,120,215) give (204,228,247).
TEST_F(SeGridTest, CurrentRowIsTintedWhereNoOwnBackgroundIsSet) {
    grid.SetOptions(grid.Options() | goDrawFocusSelected);
    grid.SetZeileHervorheben(true);
    grid.SetRow(2);
    grid.SetFarbe(3, 2, clLime);
    // Because clWindow counts as not set, (4,2) must carry the same tint as (2,2). The lime cell
    // keeps its own colour. Row 3 stays on the plain base. Fixed column 0 looks the same in the
    // current row and in row 3.
    grid.SetFarbe(4, 2, clWindow); // the grid's colour counts as not set
    Zeigen(grid);
    const QImage bild = Bild(grid);
    const QColor basis = grid.FarbeAufloesen(clWindow);
    const QColor hervor = grid.FarbeAufloesen(clHighlight);
    const QColor tint((80 * basis.red() + 20 * hervor.red()) / 100, (80 * basis.green() + 20 * hervor.green()) / 100,
                      (80 * basis.blue() + 20 * hervor.blue()) / 100);
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(2, 2))), tint);
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(4, 2))), tint);
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(3, 2))), QColor(0, 255, 0));
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(2, 3))), basis);
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(0, 2))), bild.pixelColor(Fuellpunkt(grid.CellRect(0, 3))));
}

// Row selection without range selection makes all of row 3 selected. The first image is taken with
// the grid active and focused. In it, neither the yellow cell nor the plain cell shows its own
// colour. After SetAuswahlZeigen(false), both do.
TEST_F(SeGridTest, SelectedCellsLookUnselectedWhenAsked) {
    grid.SetOptions((grid.Options() | goRowSelect) & ~goRangeSelect);
    grid.SetRow(3);
    grid.SetFarbe(2, 3, clYellow);
    Zeigen(grid);
    grid.activateWindow();
    grid.setFocus();
    QApplication::processEvents();

    const QPoint eigen = Fuellpunkt(grid.CellRect(2, 3));
    const QPoint ohne = Fuellpunkt(grid.CellRect(3, 3));
    QImage bild = Bild(grid);
    EXPECT_NE(bild.pixelColor(eigen), QColor(255, 255, 0));
    EXPECT_NE(bild.pixelColor(ohne), grid.FarbeAufloesen(clWindow));

    grid.SetAuswahlZeigen(false);
    bild = Bild(grid);
    EXPECT_EQ(bild.pixelColor(eigen), QColor(255, 255, 0));
    EXPECT_EQ(bild.pixelColor(ohne), grid.FarbeAufloesen(clWindow));
    // The focused cell too draws in its own colours.
    grid.SetFarbe(grid.Col(), 3, clAqua);
    EXPECT_EQ(Pixel(grid, Fuellpunkt(grid.CellRect(grid.Col(), 3)).x(), Fuellpunkt(grid.CellRect(grid.Col(), 3)).y()),
              QColor(0, 255, 255));
}

// r.Right and r.Bottom are treated as the grid-line position, so the cell's last pixel is at
// Right−1 and Bottom−1. Red is expected on the outer pixel of each side. Yellow is expected one
// pixel further in, so the frame is exactly one pixel wide.
TEST_F(SeGridTest, FrameColourDrawsAOnePixelFrame) {
    grid.SetFarbe(2, 2, clYellow);
    grid.SetRFarbe(2, 2, clRed);
    Zeigen(grid);
    const TRect r = grid.CellRect(2, 2);
    const QImage bild = Bild(grid);
    EXPECT_EQ(bild.pixelColor(r.Left, r.Top + 8), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(r.Right - 1, r.Top + 8), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(r.Left + 8, r.Bottom - 1), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(r.Left + 1, r.Bottom - 2), QColor(255, 255, 0));
}

// SetGitterHell changes nothing under the light style. Under "Tablet Dark" it draws the 0x70 grey
// on both the cell lines and the fixed lines. When it is switched off again, the dark style's own,
// darker lines come back.
TEST_F(SeGridTest, LightGridLinesOnlyOnADarkStyle) {
    grid.SetGitterHell(true);
    Zeigen(grid);
    const TRect r = grid.CellRect(2, 2);
    const QColor hell(0x70, 0x70, 0x70);
    EXPECT_NE(Pixel(grid, r.Right, r.Top + 5), hell); // light style: the style's own lines

    StilAnwenden(QStringLiteral("Tablet Dark"));
    QApplication::processEvents();
    QImage bild = Bild(grid);
    EXPECT_EQ(bild.pixelColor(r.Right, r.Top + 5), hell);
    EXPECT_EQ(bild.pixelColor(r.Left + 5, r.Bottom), hell);
    EXPECT_EQ(bild.pixelColor(grid.CellRect(0, 0).Right, 5), hell); // fixed lines too

    grid.SetGitterHell(false);
    bild = Bild(grid);
    EXPECT_NE(bild.pixelColor(r.Right, r.Top + 5), hell);
    EXPECT_LT(Helligkeit(bild.pixelColor(r.Right, r.Top + 5)), 0x70);
}

// Fitting n columns gives the sum of their widths plus n−1 lines of GridLineWidth. With all three:
// 50+60+70+2 = 182. Argument 0 and argument 8, which is beyond the column count, both mean all
// columns. Argument 2 gives 50+60+1 = 111. With width-2 lines: 180+2·2 = 184. With goVertLine off,
// no lines are counted: 180. Heights work the same way: 4 rows of 24 plus 3 lines.
TEST_F(SeGridTest, SizeFittingUsesTheDrawnLineWidth) {
    grid.SetScrollBars(TScrollStyle::ssNone);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetColWidths(0, 50);
    grid.SetColWidths(1, 60);
    grid.SetColWidths(2, 70);
    for (int c : {0, 8}) {
        grid.BreiteAnpassen(c);
        EXPECT_EQ(grid.ClientWidth(), 182) << c;
    }
    grid.BreiteAnpassen(2);
    EXPECT_EQ(grid.ClientWidth(), 111);
    grid.HoeheAnpassen(0);
    EXPECT_EQ(grid.ClientHeight(), 4 * 24 + 3);

    grid.SetGridLineWidth(2);
    grid.BreiteAnpassen(0);
    EXPECT_EQ(grid.ClientWidth(), 184);
    grid.SetOptions(grid.Options() & ~goVertLine); // no lines drawn: none counted
    grid.BreiteAnpassen(0);
    EXPECT_EQ(grid.ClientWidth(), 180);
}

// The last column gets the client width minus each other column plus its line, minus 1 more:
// 300−2·61−1 = 177. At 100 the same sum is −23, so the minimum of 20 applies. After the resize,
// the expected 257 comes from the outer width: 400−21−2·61.
TEST_F(SeGridTest, LastColumnFillsTheGridButKeepsItsMinimum) {
    grid.SetScrollBars(TScrollStyle::ssNone);
    grid.SetColCount(3);
    grid.SetDefaultColWidth(60);
    grid.SetClientWidth(300);
    grid.LetzteSpalteFuellen(20);
    EXPECT_EQ(grid.ColWidths(2), 300 - 1 - 2 * 61);
    grid.SetClientWidth(100);
    grid.LetzteSpalteFuellen(20);
    EXPECT_EQ(grid.ColWidths(2), 20);

    grid.resize(400, grid.height());
    grid.LetzteSpalteAnpassen();
    EXPECT_EQ(grid.ColWidths(2), 400 - 21 - 2 * 61);
}

// The grid is aligned left with a stretch below it, so the layout has room to leave it alone. The
// test checks that the fitted size is still in place after the window is shown: three 64-wide
// columns plus 2 lines, and three 24-high rows plus 2 lines.
TEST_F(SeGridTest, FittedSizeHoldsInALayoutThatDoesNotStretchTheGrid) {
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* eng = new TSeGrid(&fenster);
    eng->SetScrollBars(TScrollStyle::ssNone);
    eng->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    eng->SetColCount(3);
    eng->SetRowCount(3);
    layout->addWidget(eng, 0, Qt::AlignLeft);
    layout->addStretch();
    eng->BreiteAnpassen(0);
    eng->HoeheAnpassen(0);
    fenster.resize(700, 500);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(eng->ClientWidth(), 3 * 64 + 2);
    EXPECT_EQ(eng->ClientHeight(), 3 * 24 + 2);
}

} // namespace
