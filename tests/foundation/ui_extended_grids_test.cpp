/*
 * Checks two grid widgets and one colour helper. TStringGridExt keeps a record per cell with fill,
 * frame and text colour, alignment and font style; the tests expect records made on first touch
 * from the grid's look at that moment, ignored outside the grid, and kept for rows cut away.
 * TStringGridDrucklisten turns the catalogue in gdListen into category rows, each followed by its
 * lists: Fuellen sets the catalogue and runs StrukturAufbauen, StrukturSortieren and GridFuellen
 * in that order, while Neu only sorts and fills again after a flag or the search text changes.
 * Further tests cover hover, the information button, the chevron, the wheel and LinkFarbe.
 */
#include "foundation/ui/extended_grid.h"
#include "foundation/ui/print_list_grid.h"
#include "tests/foundation/ui_grid_fixture.h"

#include <QCursor>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// ---- extended grid ---------------------------------------------------------

class ExtendedGridTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid.SetColCount(4);
        grid.SetRowCount(5);
        // Fixed colours are set before any cell record exists, so records made later in column 0
        // and row 0 take a silver fill and frame and navy text.
        grid.SetFixedColor(clSilver);
        grid.SetTitleFontColor(clNavy);
    }
    TStringGridExt grid;
};

TEST_F(ExtendedGridTest, RecordsAreMadeOnFirstUseWithTheGridsLookOfThatTime) {
    EXPECT_FALSE(grid.HatTabelle());
    grid.SetAlignment(taRightJustify);
    EXPECT_EQ(grid.GetFarbe(0, 2), clSilver);
    EXPECT_EQ(grid.GetRFarbe(2, 0), clSilver);
    EXPECT_EQ(grid.GetTFarbe(2, 0), clNavy);
    // A body cell's record takes the grid's Color(), which is clWindow at this point, as the later
    // check of (1, 1) shows.
    EXPECT_EQ(grid.GetFarbe(1, 1), grid.Color());
    EXPECT_EQ(grid.GetCellAlignment(1, 1), taRightJustify);
    EXPECT_TRUE(grid.HatTabelle());

    // A record once made keeps its colours; a cell touched later takes the new ones.
    grid.SetColor(clYellow);
    grid.SetAlignment(taCenter);
    // (1, 1) got its record above and keeps clWindow and right alignment; (2, 2) is touched first
    // now and takes yellow and centre.
    EXPECT_EQ(grid.GetFarbe(1, 1), clWindow);
    EXPECT_EQ(grid.GetFarbe(2, 2), clYellow);
    EXPECT_EQ(grid.GetCellAlignment(2, 2), taCenter);
    EXPECT_EQ(grid.GetCellAlignment(1, 1), taRightJustify);

    // A cell added by growing the grid gets its record on first use.
    grid.SetRowCount(7);
    grid.SetFarbe(1, 6, clRed);
    EXPECT_EQ(grid.GetFarbe(1, 6), clRed);
}

struct AussenFall {
    const char* name;
    int col;
    int row;
};

class ExtendedGridOutside : public ExtendedGridTest, public ::testing::WithParamInterface<AussenFall> {};

TEST_P(ExtendedGridOutside, CellsOutsideTheGridHaveNoRecord) {
    // Each case lies just past an edge: column 4 of 4 columns, row 5 of 5 rows, or a negative
    // index. The setters must do nothing and the getters return fixed defaults: clWindow fill and
    // text, the grid's Color() as frame, left alignment and no styles.
    const AussenFall f = GetParam();
    grid.SetFarbe(f.col, f.row, clRed);
    grid.SetTFarbe(f.col, f.row, clRed);
    grid.SetCellAlignment(f.col, f.row, taRightJustify);
    grid.SetFontStyles(f.col, f.row, fsBold);
    EXPECT_EQ(grid.GetFarbe(f.col, f.row), clWindow) << f.name;
    EXPECT_EQ(grid.GetTFarbe(f.col, f.row), clWindow) << f.name;
    EXPECT_EQ(grid.GetRFarbe(f.col, f.row), grid.Color()) << f.name;
    EXPECT_EQ(grid.GetCellAlignment(f.col, f.row), taLeftJustify) << f.name;
    EXPECT_EQ(grid.GetFontStyles(f.col, f.row), 0u) << f.name;
}

INSTANTIATE_TEST_SUITE_P(, ExtendedGridOutside,
                         ::testing::Values(AussenFall{"column count", 4, 1}, AussenFall{"row count", 1, 5},
                                           AussenFall{"negative column", -1, 1}, AussenFall{"negative row", 1, -1}));

TEST_F(ExtendedGridTest, RecordsOfRowsCutAwayAreNotReachable) {
    // After shrinking to 3 rows, row 4 is out of reach, so the read gives the default and the blue
    // write is dropped; growing back to 5 rows shows the red record again.
    grid.SetFarbe(1, 4, clRed);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.GetFarbe(1, 4), clWindow);
    grid.SetFarbe(1, 4, clBlue);
    grid.SetRowCount(5);
    EXPECT_EQ(grid.GetFarbe(1, 4), clRed) << "the record stays for when the row comes back";
}

TEST_F(ExtendedGridTest, SettersChangeOnlyTheirValue) {
    grid.SetRFarbe(1, 1, clYellow);
    // SetIFarbe changes only the fill, while SetFarbe sets fill and frame together, as the frame
    // turning blue shows; a body cell's text colour starts as FontColor().
    grid.SetIFarbe(1, 1, clRed);
    EXPECT_EQ(grid.GetFarbe(1, 1), clRed);
    EXPECT_EQ(grid.GetRFarbe(1, 1), clYellow);
    grid.SetFarbe(1, 1, clBlue);
    EXPECT_EQ(grid.GetRFarbe(1, 1), clBlue);
    grid.SetFontStyles(1, 1, fsBold | fsItalic);
    EXPECT_EQ(grid.GetFontStyles(1, 1), TFontStyles(fsBold | fsItalic));
    EXPECT_EQ(grid.GetTFarbe(1, 1), grid.FontColor());
}

TEST_F(ExtendedGridTest, CellsAreFilledAndFramedFromTheirRecords) {
    grid.SetDefaultColWidth(60);
    grid.SetDefaultRowHeight(20);
    grid.SetIFarbe(2, 2, clYellow);
    grid.SetRFarbe(2, 2, clRed);
    grid.SetFarbe(1, 0, clLime);
    Zeigen(grid);
    const QImage bild = Bild(grid);
    const TRect r = grid.CellRect(2, 2);
    // Red frame pixels are checked on the left, right and bottom edges inside CellRect, while
    // Fuellpunkt gives a point in the fill.
    EXPECT_EQ(bild.pixelColor(r.Left, r.Top + 10), QColor(Qt::red));
    EXPECT_EQ(bild.pixelColor(r.Right - 1, r.Top + 10), QColor(Qt::red));
    EXPECT_EQ(bild.pixelColor(r.Left + 30, r.Bottom - 1), QColor(Qt::red));
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(r)), QColor(Qt::yellow));
    // clLime is pure green, which equals QColor(Qt::green); the fixed cell (1, 0) is filled from
    // its own record.
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(1, 0))), QColor(Qt::green));
}

TEST_F(ExtendedGridTest, TextsAreCutAt500Characters) {
    grid.SetCells(1, 1, QString(600, QLatin1Char('w')));
    EXPECT_EQ(grid.GezeigterText(1, 1).size(), 500);
}

struct AnpassFall {
    int ppi;
    int breite;
    int hoehe;
};

class ExtendedGridFit : public ExtendedGridTest, public ::testing::WithParamInterface<AnpassFall> {};

TEST_P(ExtendedGridFit, ClientSizeFollowsTheColumnsAndRows) {
    const AnpassFall f = GetParam();
    grid.SetScrollBars(TScrollStyle::ssNone); // bars would take from the client area
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetColWidths(0, 50);
    grid.SetColWidths(1, 60);
    grid.SetColWidths(2, 70);
    for (int r = 0; r < 4; ++r)
        grid.SetRowHeights(r, 20);
    grid.SetCurrentPPI(f.ppi);
    // Widths add up to 50 + 60 + 70 = 180 and heights to 4 × 20 = 80, so at 96 ppi the expected
    // 182 and 83 are 2 and 3 pixels more. BreiteAnpassen(2) gives 111, the first two columns' 110
    // plus 1, while BreiteAnpassen(0) covers all three.
    grid.BreiteAnpassen(0);
    grid.HoeheAnpassen(99);
    EXPECT_EQ(grid.ClientWidth(), f.breite);
    EXPECT_EQ(grid.ClientHeight(), f.hoehe);
    grid.BreiteAnpassen(2);
    EXPECT_EQ(grid.ClientWidth(), 111);
}

// Only the height grows at 144 ppi, by one pixel per row line.
INSTANTIATE_TEST_SUITE_P(, ExtendedGridFit, ::testing::Values(AnpassFall{96, 182, 83}, AnpassFall{144, 182, 86}));

// ---- print-list grid ---------------------------------------------------------

struct Liste {
    // index orders the lists inside a category; benutzer, beschreibung and sichtbar have defaults,
    // so each case names only what it needs.
    int index;
    const char* kategorie;
    const char* text;
    const char* benutzer = "";
    const char* beschreibung = "";
    bool sichtbar = true;
};

class PrintListGridTest : public GridTest {
protected:
    // Slot 0 of gdListen is left out and the lists go into slots 1 to gdAnzListen. The structure
    // is built, then sorted, then filled into the grid, in that order.
    void Fuellen(const std::vector<Liste>& listen) {
        grid.gdAnzListen = int(listen.size());
        for (size_t i = 0; i < listen.size(); ++i) {
            tRecDruckliste& l = grid.gdListen[i + 1];
            l.dlIndex = listen[i].index;
            l.dlKategorie = QString::fromUtf8(listen[i].kategorie);
            l.dlText = QString::fromUtf8(listen[i].text);
            l.dlTextBenutzer = QString::fromUtf8(listen[i].benutzer);
            l.dlBeschreibung = QString::fromUtf8(listen[i].beschreibung);
            l.dlVisible = listen[i].sichtbar;
        }
        grid.StrukturAufbauen();
        grid.StrukturSortieren();
        grid.GridFuellen();
    }
    // Five lists in three categories: Fachwahlstatistik is hidden, Liste aller Kurse has a user
    // name, and two lists carry descriptions a search can hit.
    void Katalog() {
        Fuellen({{1, "Listen", "Kursliste", "", "Alle Schüler eines Kurses"},
                 {2, "Listen", "Liste aller Kurse", "Kurse gesamt"},
                 {3, "Formulare", "Zeugnisformular"},
                 {4, "Listen", "Fachwahlstatistik", "", "", false},
                 {5, "Prüfung", "Prüfungsplan", "", "Termine der Kurse"}});
    }
    // The structure is kept, so each category's dkOffen survives; only sorting and filling run
    // again.
    void Neu() { grid.StrukturSortieren(), grid.GridFuellen(); }
    // What the rows show: "K:" and the category, or "L:" and the text in column 2.
    QStringList Zeilen() const {
        QStringList z;
        for (int r = 0; r < grid.RowCount(); ++r) {
            if (grid.ZeileZuKategorie(r) > 0)
                z << QStringLiteral("K:") + grid.Cells(2, r);
            else if (grid.ZeileZuListe(r) > 0)
                z << QStringLiteral("L:") + grid.Cells(2, r);
            else
                z << QStringLiteral("-") + grid.Cells(2, r);
        }
        return z;
    }
    int ZeileVon(const QString& text) const {
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.Cells(2, r) == text)
                return r;
        return -1;
    }
    // Column 1 holds the chevron that opens and closes a category, column 2 the text.
    void Zeigen() {
        grid.SetColWidths(0, 8);
        grid.SetColWidths(1, 20);
        grid.SetColWidths(2, 250);
        GridTest::Zeigen(grid, 300, 200);
    }
    QPoint Mitte(int col, int row) const { return grid.CellRect(col, row).ToQRect().center(); }
    // Qt drops a move to where the mouse already is, so it comes from one pixel aside.
    void Bewegen(const QPoint& p) {
        QTest::mouseMove(grid.viewport(), p + QPoint(1, 0));
        QTest::mouseMove(grid.viewport(), p);
        // processEvents lets the hover handling run before the test reads the cursor and the
        // button.
        QApplication::processEvents();
    }
    Qt::CursorShape Zeiger() const { return grid.viewport()->cursor().shape(); }

    TStringGridDrucklisten grid;
};

// Formulare comes first because its first list appears first; inside each category the lists
// follow index, so F3 before F4. The list with an empty category belongs to none, leaving 2
// categories, and IndexKategorie compares exactly, so "listen" gives 0.
TEST_F(PrintListGridTest, CategoriesInOrderOfFirstAppearanceWithTheirListsByCatalogueOrder) {
    Fuellen({{4, "Formulare", "F4"},
             {2, "Listen", "L2"},
             {3, "Formulare", "F3"},
             {9, "", "ohne Kategorie"},
             {1, "Listen", "L1"}});
    EXPECT_EQ(grid.gdAnzKategorien, 2);
    EXPECT_EQ(grid.IndexKategorie(QStringLiteral("Listen")), 2);
    EXPECT_EQ(grid.IndexKategorie(QStringLiteral("listen")), 0);
    EXPECT_EQ(Zeilen(), QStringList({"K:Formulare", "L:F3", "L:F4", "K:Listen", "L:L1", "L:L2"}));
    // Row 3 is the Listen heading: category 2 and no list. Row -1 maps to neither.
    EXPECT_EQ(grid.ZeileZuKategorie(3), 2);
    EXPECT_EQ(grid.ZeileZuListe(3), 0);
    EXPECT_EQ(grid.ZeileZuKategorie(-1), 0);
    EXPECT_EQ(grid.ZeileZuListe(-1), 0);
    // The list without category is sorted first (category 0) and shown nowhere.
    EXPECT_EQ(grid.gdListen[1].dlText, QStringLiteral("ohne Kategorie"));
}

TEST_F(PrintListGridTest, EqualKeysKeepTheExchangeSortsOrder) {
    Fuellen({{1, "A", "erste"}, {1, "A", "zweite"}, {1, "A", "dritte"}});
    // i=1: j=2 equal, j=3 equal: nothing moves.
    EXPECT_EQ(Zeilen(), QStringList({"K:A", "L:erste", "L:zweite", "L:dritte"}));
}

TEST_F(PrintListGridTest, ALeadingBlankMakesItsOwnCategory) {
    // Leading blanks stay in a category name, so "  X" is a second category.
    Fuellen({{1, "X", "eins"}, {2, "  X", "zwei"}});
    EXPECT_EQ(Zeilen(), QStringList({"K:X", "L:eins", "K:  X", "L:zwei"}));
}

TEST_F(PrintListGridTest, SearchReachesClosedCategoriesAndDropsCategoriesWithoutHit) {
    Katalog();
    // Closing category 1, Listen, hides its lists but keeps its heading row.
    grid.gdKategorien[1].dkOffen = false; // Listen
    Neu();
    EXPECT_EQ(Zeilen(), QStringList({"K:Listen", "K:Formulare", "L:Zeugnisformular", "K:Prüfung", "L:Prüfungsplan"}));

    struct Fall {
        const char* suche;
        QStringList zeilen;
    };
    // The search text is trimmed and matched without case, and it reaches into the closed Listen:
    // "  KURS " finds Kursliste by text, Kurse gesamt by user name and Prüfungsplan by
    // description. Categories without a hit drop out, and a hit only in a hidden list leaves the
    // single empty row.
    const Fall faelle[] = {
        // names and a description
        {"  KURS ", {"K:Listen", "L:Kursliste", "L:Kurse gesamt", "K:Prüfung", "L:Prüfungsplan"}},
        {"gesamt", {"K:Listen", "L:Kurse gesamt"}}, // the user's name
        {"formular", {"K:Formulare", "L:Zeugnisformular"}},
        {"statistik", {"-"}}, // hidden list: nothing left
    };
    for (const Fall& f : faelle) {
        grid.gdSuchtext = QString::fromUtf8(f.suche);
        Neu();
        EXPECT_EQ(Zeilen(), f.zeilen) << f.suche;
    }
    // With the search cleared, Listen is shown closed again, as before the search.
    grid.gdSuchtext.clear();
    Neu();
    EXPECT_EQ(Zeilen(), QStringList({"K:Listen", "K:Formulare", "L:Zeugnisformular", "K:Prüfung", "L:Prüfungsplan"}));
}

TEST_F(PrintListGridTest, HiddenListsShowOnlyWithAllAndOriginalNamesReplaceTheUsers) {
    Katalog();
    EXPECT_EQ(ZeileVon(QStringLiteral("Fachwahlstatistik")), -1);
    grid.gdAlleAnzeigen = true;
    // With both flags set, the hidden Fachwahlstatistik is shown, and Liste aller Kurse appears
    // under its own text instead of the user name.
    grid.gdOriginalbezeichnungen = true;
    Neu();
    EXPECT_EQ(Zeilen(), QStringList({"K:Listen", "L:Kursliste", "L:Liste aller Kurse", "L:Fachwahlstatistik",
                                     "K:Formulare", "L:Zeugnisformular", "K:Prüfung", "L:Prüfungsplan"}));
    const int versteckt = ZeileVon(QStringLiteral("Fachwahlstatistik"));
    // The hidden list gets its own text colour and a normal list black; category rows are bold,
    // with clBtnFace in column 1.
    EXPECT_EQ(grid.GetTFarbe(2, versteckt), TColor(0xA4A0A0));
    EXPECT_EQ(grid.GetTFarbe(2, 1), clBlack);
    EXPECT_EQ(grid.GetFontStyles(2, 0), TFontStyles(fsBold));
    EXPECT_EQ(grid.GetFontStyles(2, 1), 0u);
    EXPECT_EQ(grid.GetFarbe(1, 0), clBtnFace);
}

// A search with no hit still leaves one plain row: empty, not bold, and filled with Color().
// Hovering it keeps whatever cursor was set and shows no button.
TEST_F(PrintListGridTest, AnEmptyResultLeavesOneEmptyRow) {
    Katalog();
    grid.gdSuchtext = QStringLiteral("gibt es nicht");
    Neu();
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cells(2, 0), QString());
    EXPECT_EQ(grid.GetFontStyles(2, 0), 0u);
    EXPECT_EQ(grid.GetFarbe(1, 0), grid.Color());

    Zeigen();
    grid.viewport()->setCursor(Qt::WaitCursor);
    Bewegen(Mitte(2, 0));
    EXPECT_EQ(Zeiger(), Qt::WaitCursor);
    EXPECT_FALSE(grid.BtnInfo()->isVisible());
}

// Katalog shows 3 categories and 4 lists, so 7 rows. A click on the text column of the Listen
// heading changes nothing; a click on column 1 closes it down to 5 rows, and a second click opens
// it again. OnMouseDown still sees all three presses.
TEST_F(PrintListGridTest, OnlyAClickOnTheChevronOpensAndClosesACategory) {
    Katalog();
    Zeigen();
    int klicks = 0;
    grid.OnMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++klicks; };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(2, 0));
    EXPECT_EQ(grid.RowCount(), 7);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(1, 0));
    EXPECT_FALSE(grid.gdKategorien[1].dkOffen);
    EXPECT_EQ(Zeilen(), QStringList({"K:Listen", "K:Formulare", "L:Zeugnisformular", "K:Prüfung", "L:Prüfungsplan"}));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(1, 0));
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(klicks, 3) << "the owner sees every press";
}

TEST_F(PrintListGridTest, HoveringAListShowsTheHandAndTheInformationButton) {
    Katalog();
    Zeigen();
    const int kurse = ZeileVon(QStringLiteral("Kurse gesamt"));
    Bewegen(Mitte(2, kurse));
    EXPECT_EQ(grid.FHoverZeile, kurse);
    EXPECT_EQ(Zeiger(), Qt::PointingHandCursor);
    QToolButton* knopf = grid.BtnInfo();
    ASSERT_TRUE(knopf->isVisible());
    const TRect zelle = grid.CellRect(2, kurse);
    // The button sits at the cell's right end, 20 pixels square and 2 pixels above the cell's top,
    // and its Tag holds the row.
    EXPECT_EQ(knopf->geometry(), QRect(zelle.Right - 20, zelle.Top - 2, 20, 20));
    EXPECT_EQ(knopf->property("Tag").toInt(), kurse);

    // The button's click reaches the owner as a press in the button's row.
    QPoint gedrueckt(-1, -1);
    grid.OnMouseDown = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        EXPECT_EQ(b, Qt::LeftButton);
        gedrueckt = QPoint(x, y);
    };
    QTest::mouseClick(knopf, Qt::LeftButton);
    // The press is reported 3 pixels below the button's top, that is 1 pixel below the cell's top,
    // so MouseCoord maps it back into the same row.
    EXPECT_EQ(gedrueckt, QPoint(knopf->x(), knopf->y() + 3));
    EXPECT_EQ(grid.MouseCoord(gedrueckt.x(), gedrueckt.y()).Y, kurse);

    // Column 1 of a list row and any category row: no hand, no button.
    Bewegen(Mitte(1, kurse));
    EXPECT_EQ(Zeiger(), Qt::ArrowCursor);
    EXPECT_FALSE(knopf->isVisible());
    Bewegen(Mitte(2, 0));
    EXPECT_EQ(grid.FHoverZeile, 0);
    EXPECT_EQ(Zeiger(), Qt::ArrowCursor);
    EXPECT_FALSE(knopf->isVisible());
}

// A hidden list, shown through gdAlleAnzeigen, gets the button but not the hand cursor.
TEST_F(PrintListGridTest, AHiddenListKeepsTheDefaultCursorButShowsTheButton) {
    Katalog();
    grid.gdAlleAnzeigen = true;
    Neu();
    Zeigen();
    Bewegen(Mitte(2, ZeileVon(QStringLiteral("Fachwahlstatistik"))));
    EXPECT_EQ(Zeiger(), Qt::ArrowCursor);
    EXPECT_TRUE(grid.BtnInfo()->isVisible());
}

TEST_F(PrintListGridTest, RowsAreDrawnInTheirColours) {
    Katalog();
    grid.SetRow(1); // the selection away from the rows looked at
    grid.gdFarbeKategorie = clYellow;
    Zeigen();
    const int liste = ZeileVon(QStringLiteral("Kurse gesamt"));
    Bewegen(Mitte(2, liste));
    QImage bild = Bild(grid);
    // Every cell of the category row is filled with gdFarbeKategorie.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(c, 0))), QColor(Qt::yellow)) << c;
    const TRect hover = grid.CellRect(2, liste);
    // The hovered list row still shows the grid's Color() at its lower-left corner.
    EXPECT_EQ(bild.pixelColor(hover.Left + 1, hover.Bottom - 1), grid.FarbeAufloesen(grid.Color()));
    // Hovering the selected row keeps its highlight.
    Bewegen(Mitte(2, 1));
    bild = Bild(grid);
    EXPECT_EQ(grid.FHoverZeile, 1);
    // Row 1 is the selected row, and hovering it keeps clHighlight as its fill.
    EXPECT_EQ(bild.pixelColor(Fuellpunkt(grid.CellRect(2, 1))), grid.FarbeAufloesen(clHighlight));
}

TEST_F(PrintListGridTest, LeavingTheGridClearsTheHoverRow) {
    Katalog();
    Zeigen();
    Bewegen(Mitte(2, 1));
    ASSERT_EQ(grid.FHoverZeile, 1);
    // Over the information button the mouse is still inside.
    QCursor::setPos(grid.BtnInfo()->mapToGlobal(QPoint(5, 5)));
    QEvent verlassen(QEvent::Leave);
    // The same Leave event clears the hover row only when the cursor is really outside the grid:
    // while the cursor is over BtnInfo, FHoverZeile stays 1.
    QApplication::sendEvent(grid.viewport(), &verlassen);
    EXPECT_EQ(grid.FHoverZeile, 1);
    QCursor::setPos(grid.viewport()->mapToGlobal(QPoint(-50, -50)));
    QApplication::sendEvent(grid.viewport(), &verlassen);
    EXPECT_EQ(grid.FHoverZeile, -1);
}

TEST_F(PrintListGridTest, TheWheelScrollsByTheSystemsLinesWithinTheRows) {
    std::vector<Liste> listen;
    std::vector<QByteArray> namen;
    for (int i = 1; i <= 40; ++i)
        namen.push_back(QByteArray("Liste ") + QByteArray::number(i));
    for (int i = 1; i <= 40; ++i)
        listen.push_back({i, "Listen", namen[size_t(i - 1)].constData()});
    // 40 lists in one category give 41 rows, more than the 200-pixel view shows.
    Fuellen(listen);
    Zeigen();
    ASSERT_EQ(grid.RowCount(), 41);
    const int zeilen = QApplication::wheelScrollLines();
    // grenze is the highest TopRow the wheel is expected to reach.
    const int grenze = grid.RowCount() - grid.VisibleRowCount();
    auto rad = [&](int delta) {
        const QPoint p = Mitte(2, grid.TopRow());
        QWheelEvent e(p, grid.viewport()->mapToGlobal(p), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &e);
        EXPECT_TRUE(e.isAccepted());
    };
    // One notch down moves TopRow by wheelScrollLines, capped at grenze; for example, with 3 lines
    // and grenze 30, TopRow becomes 3. Forty more notches stop at grenze, one notch up goes back
    // by zeilen, and forty more stop at 0. Every event must be accepted.
    rad(-120);
    EXPECT_EQ(grid.TopRow(), std::min(zeilen, grenze));
    for (int i = 0; i < 40; ++i)
        rad(-120);
    EXPECT_EQ(grid.TopRow(), grenze);
    rad(120);
    EXPECT_EQ(grid.TopRow(), grenze - zeilen);
    for (int i = 0; i < 40; ++i)
        rad(120);
    EXPECT_EQ(grid.TopRow(), 0);
}

// With integer division, a brightness of 128 or more gives clBlue and anything below gives the
// light colour. Grey 128,128,128 comes to 128, while 127,128,128 comes to (37973 + 89728) / 1000 =
// 127; yellow comes to 225 and blue to 29.
TEST(PrintListGridLinkColour, BlueOnLightLightBlueOnDark) {
    struct Fall {
        TColor hintergrund;
        TColor link;
    };
    // Brightness (R*299 + G*587 + B*114) / 1000; BGR order.
    const Fall faelle[] = {{clWhite, clBlue},
                           {clBlack, TColor(0xFFC864)},
                           {RGBFarbe(128, 128, 128), clBlue},
                           {RGBFarbe(127, 128, 128), TColor(0xFFC864)},
                           {clYellow, clBlue},
                           {clBlue, TColor(0xFFC864)}};
    for (const Fall& f : faelle)
        EXPECT_EQ(LinkFarbe(f.hintergrund), f.link) << std::hex << f.hintergrund;
}

} // namespace
