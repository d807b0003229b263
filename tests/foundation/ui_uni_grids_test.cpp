/*
 * Checks two grids, TUniGrid and TGridRj, that keep per-cell records of colours (TGridRj also a
 * corner mark). Initialisieren builds these records for the column and row count at that moment.
 * Setters act only on cells that have a record, cells without one read as clWindow, and
 * ZellenFreigeben drops the table again. Drawing tests show a grid through the GridTest helpers
 * Zeigen and Bild and read pixels of the rendered image. Further tests cover text truncation,
 * scaling of default sizes on scaled forms and width fitting at 144 ppi, and UniGridTest resets
 * the screen ppi after each test.
 */
#include "foundation/ui/form_basis.h"
#include "foundation/ui/grid_rj.h"
#include "foundation/ui/uni_grid.h"
#include "tests/foundation/ui_grid_fixture.h"

#include <QDialog>
#include <QEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Counts the paints of a widget.
class Malzaehler : public QObject {
public:
    // Installs itself as an event filter on the watched widget and counts from then on.
    explicit Malzaehler(QWidget* w) { w->installEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++anzahl;
        // Returning false lets each paint reach the widget, so counting changes nothing that is
        // drawn.
        return false;
    }
};

class UniGridTest : public GridTest {
protected:
    void TearDown() override {
        // Resets the screen ppi a test may have set, so it does not carry into the next test.
        BildschirmPpiSetzen(0);
        GridTest::TearDown();
    }
};

TEST_F(UniGridTest, TableIsBuiltForTheSizeAtThatTime) {
    TUniGrid grid;
    // A fresh grid has no table: reads give clWindow and writes are dropped until Initialisieren.
    EXPECT_FALSE(grid.HatTabelle());
    EXPECT_EQ(grid.GetFarbe(1, 1), clWindow);
    grid.SetFarbe(1, 1, clRed);
    EXPECT_EQ(grid.GetFarbe(1, 1), clWindow); // no table: setters do nothing

    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetFixedColor(clSilver);
    grid.SetTitleFontColor(clNavy);
    // The records take the fixed colour, title font colour, Color() and FontColor() in force now,
    // for 3 × 4 cells.
    grid.Initialisieren();
    // Column 0 and row 0 are fixed cells and get clSilver with clNavy text; body cells get the
    // grid's own colours.
    EXPECT_EQ(grid.GetFarbe(0, 2), clSilver);
    EXPECT_EQ(grid.GetRFarbe(1, 0), clSilver);
    EXPECT_EQ(grid.GetTFarbe(2, 0), clNavy);
    EXPECT_EQ(grid.GetFarbe(1, 1), grid.Color());
    EXPECT_EQ(grid.GetTFarbe(1, 1), grid.FontColor());

    grid.SetFarbe(1, 1, TColor(0xC56A31));
    EXPECT_EQ(grid.GetFarbe(1, 1), TColor(0xC56A31));
    // SetFarbe also changes what GetRFarbe returns, while SetIFarbe at (2,2) leaves GetRFarbe at
    // Color().
    EXPECT_EQ(grid.GetRFarbe(1, 1), TColor(0xC56A31));
    grid.SetIFarbe(2, 2, clRed);
    EXPECT_EQ(grid.GetRFarbe(2, 2), grid.Color());

    // Cells added afterwards have no record.
    grid.SetRowCount(6);
    // Row 5 lies past the 4 rows built, so these setters have no record to write.
    grid.SetFarbe(1, 5, clRed);
    grid.SetTFarbe(1, 5, clRed);
    EXPECT_EQ(grid.GetFarbe(1, 5), clWindow);
    EXPECT_EQ(grid.GetTFarbe(1, 5), clWindow);
    EXPECT_EQ(grid.GetRFarbe(1, 5), clWindow);
    // After shrinking, records stay but text colours are set only inside the grid.
    grid.SetRowCount(2);
    // Row 3 keeps its record after shrinking to 2 rows. SetTFarbe there is ignored, so the cell
    // keeps FontColor, while SetFarbe still takes clRed.
    grid.SetTFarbe(1, 3, clRed);
    EXPECT_EQ(grid.GetTFarbe(1, 3), grid.FontColor());
    grid.SetFarbe(1, 3, clRed);
    EXPECT_EQ(grid.GetFarbe(1, 3), clRed);

    // Drops the table, after which reads fall back to clWindow as before Initialisieren.
    grid.ZellenFreigeben();
    EXPECT_FALSE(grid.HatTabelle());
    EXPECT_EQ(grid.GetFarbe(1, 1), clWindow);
}

TEST_F(UniGridTest, CellsAreFilledFromTheirRecords) {
    TUniGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(6);
    grid.Initialisieren();
    // Rows 6 and 7 are added after the build and have no record.
    grid.SetRowCount(8);
    grid.SetFarbe(1, 2, TColor(0xC56A31));
    grid.SetTFarbe(1, 2, clWhite);
    grid.SetRFarbe(2, 3, clRed);
    Zeigen(grid);
    const QImage bild = Bild(grid);
    // 0xC56A31 is drawn as red 0x31, green 0x6A, blue 0xC5, so the lowest byte is red.
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(1, 2))), QColor(0x31, 0x6A, 0xC5));
    const TRect rahmen = grid.CellRect(2, 3);
    // Red at the left edge five pixels below the top, but the window colour one pixel inside near
    // the bottom: SetRFarbe colours that edge, not the inner point checked.
    EXPECT_EQ(bild.pixelColor(rahmen.Left, rahmen.Top + 5), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(rahmen.Left + 1, rahmen.Bottom - 2), grid.FarbeAufloesen(clWindow));
    // A row added after the table was built is drawn in clWindow.
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(1, 7))), grid.FarbeAufloesen(clWindow));
}

TEST_F(UniGridTest, SettingTheStoredColourAgainDoesNotRepaint) {
    TUniGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.Initialisieren();
    Zeigen(grid);
    // Installed after the grid is shown, so only paints caused by the setters are counted.
    Malzaehler zaehler(grid.viewport());
    grid.SetFarbe(1, 1, clRed);
    QApplication::processEvents();
    const int nachAenderung = zaehler.anzahl;
    EXPECT_GE(nachAenderung, 1);
    // The stored colour is already clRed, so this call must not cause another paint.
    grid.SetFarbe(1, 1, clRed);
    QApplication::processEvents();
    EXPECT_EQ(zaehler.anzahl, nachAenderung);
}

TEST_F(UniGridTest, TextsAreCutAt500Characters) {
    TUniGrid grid;
    grid.SetCells(1, 1, QString(600, QLatin1Char('x')));
    // TUniGrid shows 500 of the 600 characters; the short text below is shown whole.
    EXPECT_EQ(grid.GezeigterText(1, 1).size(), 500);
    grid.SetCells(1, 2, QStringLiteral("kurz"));
    EXPECT_EQ(grid.GezeigterText(1, 2), QStringLiteral("kurz"));
}

struct Skalierfall {
    int bildschirmPpi;
    bool skaliert;
    int breite; // of a column designed 50 wide
    int hoehe;  // of a row designed 16 high
};

// Runs each Skalierfall through the UniGridTest fixture, so the ppi is reset after each case.
class UniGridScaling : public UniGridTest, public ::testing::WithParamInterface<Skalierfall> {};

TEST_P(UniGridScaling, TableBuildScalesToTheScreenOnScaledForms) {
    const Skalierfall f = GetParam();
    BildschirmPpiSetzen(f.bildschirmPpi);
    TFormBasis<QDialog> form;
    form.SetScaled(f.skaliert);
    // Both grids are parented to the form; the form's scaled flag decides whether the table build
    // scales them.
    auto* uni = new TUniGrid(&form);
    auto* rj = new TGridRj(&form);
    for (TDrawGrid* g : std::initializer_list<TDrawGrid*>{uni, rj}) {
        g->SetColCount(3);
        g->SetDefaultColWidth(50);
        g->SetDefaultRowHeight(16);
    }
    // Scaling happens when the table is built, so sizes are checked only after Initialisieren.
    uni->Initialisieren();
    rj->Initialisieren();
    for (TDrawGrid* g : std::initializer_list<TDrawGrid*>{uni, rj}) {
        EXPECT_EQ(g->ColWidths(2), f.breite);
        EXPECT_EQ(g->RowHeights(1), f.hoehe);
    }
}

// At 120 ppi, 50 × 120 / 96 = 62.5 is expected as 62 and 16 × 120 / 96 = 20. At 144 ppi both grow
// by half, to 75 and 24. At 72 ppi, and on an unscaled form, the designed 50 and 16 stay.
INSTANTIATE_TEST_SUITE_P(Table, UniGridScaling,
                         ::testing::Values(Skalierfall{96, true, 50, 16}, Skalierfall{120, true, 62, 20},
                                           Skalierfall{144, true, 75, 24}, Skalierfall{144, false, 50, 16},
                                           Skalierfall{72, true, 50, 16}));

TEST_F(UniGridTest, WidthFittingAddsTheColumnCountAt144) {
    TUniGrid grid;
    // Without scroll bars, none takes room from the client width.
    grid.SetScrollBars(TScrollStyle::ssNone);
    grid.SetColCount(3);
    grid.SetColWidths(0, 50);
    grid.SetColWidths(1, 60);
    grid.SetColWidths(2, 70);
    grid.BreiteAnpassen(0);
    // Columns 50 + 60 + 70 = 180, plus 2.
    EXPECT_EQ(grid.ClientWidth(), 182);
    grid.SetCurrentPPI(144);
    grid.BreiteAnpassen(-3);
    // The same widths at 144 ppi with argument −3 give 184, two more than the 182 above.
    EXPECT_EQ(grid.ClientWidth(), 184);
    grid.BreiteAnpassen(1);
    EXPECT_EQ(grid.ClientWidth(), 52);

    grid.resize(400, 200);
    grid.LetzteSpalteAnpassen();
    // 400 − (21 + 51 + 61) − 2 = 265 for the last column.
    EXPECT_EQ(grid.ColWidths(2), 400 - (21 + 51 + 61) - 2);

    TGridRj rj; // has no 144 rule
    rj.SetScrollBars(TScrollStyle::ssNone);
    rj.SetColCount(3);
    rj.SetColWidths(0, 50);
    rj.SetColWidths(1, 60);
    rj.SetColWidths(2, 70);
    rj.SetCurrentPPI(144);
    rj.BreiteAnpassen(0);
    // At 144 ppi TGridRj gives 182 for argument 0, the same as TUniGrid gave at its default ppi.
    EXPECT_EQ(rj.ClientWidth(), 182);
}

class GridRjTest : public UniGridTest {};

TEST_F(GridRjTest, MarkIsARedTriangleInTheBottomRightCorner) {
    TGridRj grid;
    grid.SetColCount(20);
    grid.SetRowCount(100);
    grid.SetFixedRows(4);
    grid.SetDefaultColWidth(100);
    grid.SetDefaultRowHeight(16);
    grid.Initialisieren();
    grid.SetFarbe(2, 5, clYellow);
    // Only (2,5) is marked, so its neighbour (2,6) reads false.
    grid.SetMulSt(2, 5, true);
    EXPECT_TRUE(grid.GetMulSt(2, 5));
    EXPECT_FALSE(grid.GetMulSt(2, 6));
    Zeigen(grid, 500, 300);
    const TRect r = grid.CellRect(2, 5);
    const QImage bild = Bild(grid);
    const QColor rot(255, 0, 0), gelb(255, 255, 0);
    // h = 16 / 2 - 2 = 6: corners (right-1, bottom-1), (right-6, bottom-1), (right-1, bottom-6).
    for (const QPoint p : {QPoint(r.Right - 1, r.Bottom - 1), QPoint(r.Right - 6, r.Bottom - 1),
                           QPoint(r.Right - 1, r.Bottom - 6), QPoint(r.Right - 3, r.Bottom - 3)})
        EXPECT_EQ(bild.pixelColor(p), rot) << p.x() - r.Right << "," << p.y() - r.Bottom;
    // These stay yellow. (−7,−2) and (−2,−7) lie past the triangle's legs. (−5,−5) sums to −10,
    // beyond the edge from (−6,−1) to (−1,−6), where offsets sum to −7, whereas (−3,−3) above sums
    // to −6 and lies inside.
    for (const QPoint p : {QPoint(r.Right - 7, r.Bottom - 2), QPoint(r.Right - 2, r.Bottom - 7),
                           QPoint(r.Right - 5, r.Bottom - 5), QPoint(r.Left + 1, r.Bottom - 2)})
        EXPECT_EQ(bild.pixelColor(p), gelb) << p.x() - r.Right << "," << p.y() - r.Bottom;
    const TRect ohneMarke = grid.CellRect(3, 5);
    // A cell without the mark shows no triangle in its corner.
    EXPECT_EQ(bild.pixelColor(ohneMarke.Right - 2, ohneMarke.Bottom - 2), grid.FarbeAufloesen(clWindow));
}

TEST_F(GridRjTest, RecordsExistOnlyInsideTheBuiltTable) {
    TGridRj grid;
    grid.SetColCount(4);
    grid.SetRowCount(5);
    grid.Initialisieren();
    // Rows 5 and 6 come after the build, so the mark and colours set there are not stored.
    grid.SetRowCount(7);
    grid.SetMulSt(1, 6, true);
    grid.SetFarbe(1, 6, clRed);
    grid.SetTFarbe(1, 6, clRed);
    EXPECT_FALSE(grid.GetMulSt(1, 6));
    EXPECT_EQ(grid.GetFarbe(1, 6), clWindow);
    EXPECT_EQ(grid.GetTFarbe(1, 6), clWindow);
    // Shrinking to 3 rows keeps row 4's record.
    grid.SetRowCount(3);
    grid.SetTFarbe(1, 4, clRed); // unlike the cell-colour grid, any record takes it
    EXPECT_EQ(grid.GetTFarbe(1, 4), clRed);
    // A column far past the table also reads clWindow.
    EXPECT_EQ(grid.GetFarbe(1001, 1), clWindow);
}

TEST_F(GridRjTest, TextsAreCutAt255Characters) {
    TGridRj grid;
    grid.SetCells(1, 1, QString(300, QLatin1Char('p')));
    // TGridRj cuts at 255 characters, where TUniGrid cuts at 500.
    EXPECT_EQ(grid.GezeigterText(1, 1).size(), 255);
}

} // namespace
