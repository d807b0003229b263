/*
 * Checks how TPlanAnzeigeGrid stores per-cell texts, colours and marks, and how it turns them into
 * drawn text and shapes. The fixture sizes a 6 by 8 grid and builds its cell records once, so
 * every test starts from fixed cells in silver with navy titles. Text placement is tested without
 * painting: GezeigteTexte returns the texts with their pixel positions for a cell and its
 * rectangle. The marks and the out-of-range rows are checked on painted pixels, using Zeigen,
 * Pixel and Bild from the grid fixture.
 */
#include "foundation/ui/plan_display_grid.h"
#include "tests/foundation/ui_grid_fixture.h"

#include <gtest/gtest.h>

namespace {

class PlanDisplayGridTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid.SetColCount(6);
        grid.SetRowCount(8);
        grid.SetDefaultColWidth(60);
        grid.SetDefaultRowHeight(24); // h = 12, d = 8
        grid.SetFixedColor(clSilver);
        grid.SetTitleFontColor(clNavy);
        // Cell records are built for the size set just above, so Initialisieren has to come after
        // SetColCount and SetRowCount; rows added later get no record, as
        // CellsOutsideTheBuiltTableIgnoreSetters shows.
        grid.Initialisieren();
    }
    TPlanAnzeigeGrid grid;
};

TEST_F(PlanDisplayGridTest, InitialiseClearsLayoutAndDayNamesAndBuildsRecords) {
    grid.position[1][1] = 5;
    grid.stag[1] = QStringLiteral("Mo");
    grid.SetFach(1, 1, QStringLiteral("Ma"));
    grid.Initialisieren();
    // Initialisieren resets the offsets of layouts 1 to 3 and fields 1 to 4 to -1, which means
    // "field not shown".
    for (int art = 1; art <= 3; ++art)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(grid.position[size_t(art)][size_t(k)], -1);
    EXPECT_TRUE(grid.stag[1].isEmpty());
    EXPECT_TRUE(grid.GetFach(1, 1).isEmpty());
    // Fixed cells start with the fixed colour and title font colour, while normal cells take the
    // grid's own Color and FontColor.
    EXPECT_EQ(grid.GetFarbe(0, 3), clSilver);
    EXPECT_EQ(grid.GetTFarbe(3, 0), clNavy);
    EXPECT_EQ(grid.GetRFarbe(2, 2), grid.Color());
    EXPECT_EQ(grid.GetTFarbe(2, 2), grid.FontColor());

    // No offsets yet: a cell with texts shows none.
    grid.SetFach(2, 2, QStringLiteral("Ma"));
    // Every offset is still -1 after Initialisieren, so a filled cell yields no text under any
    // layout.
    EXPECT_TRUE(grid.GezeigteTexte(2, 2, grid.CellRect(2, 2)).isEmpty());
}

TEST_F(PlanDisplayGridTest, TextsAreSingleByteShortStrings) {
    grid.SetFach(1, 1, QString(35, QLatin1Char('F')));
    // The text is cut to its first 30 characters.
    EXPECT_EQ(grid.GetFach(1, 1), QString(30, QLatin1Char('F')));
    grid.SetLehrer(1, 1, QStringLiteral("Müller"));
    grid.SetKlasse(1, 1, QStringLiteral("5€"));
    grid.SetRaum(1, 1, QStringLiteral("Raum ∑"));
    EXPECT_EQ(grid.GetLehrer(1, 1), QStringLiteral("Müller"));
    EXPECT_EQ(grid.GetKlasse(1, 1), QStringLiteral("5€"));
    // Characters the single-byte encoding can hold come back unchanged; ∑ cannot be held and comes
    // back as '?'.
    EXPECT_EQ(grid.GetRaum(1, 1), QStringLiteral("Raum ?"));
}

TEST_F(PlanDisplayGridTest, CellsOutsideTheBuiltTableIgnoreSetters) {
    // Rows 8 and 9 are added after Initialisieren, so they have no records.
    grid.SetRowCount(10);
    grid.SetFach(1, 9, QStringLiteral("Ma"));
    grid.SetFarbe(1, 9, clRed);
    grid.SetMulSt(1, 9, true);
    grid.SetTAng(1, 9, 2);
    EXPECT_TRUE(grid.GetFach(1, 9).isEmpty());
    // A cell without a record reports the defaults: clWindow for both colours, false for the flag
    // and 0 for the mark.
    EXPECT_EQ(grid.GetFarbe(1, 9), clWindow);
    EXPECT_EQ(grid.GetRFarbe(1, 9), clWindow);
    EXPECT_FALSE(grid.GetMulSt(1, 9));
    EXPECT_EQ(grid.GetTAng(1, 9), 0);
    EXPECT_EQ(grid.GetFarbe(-1, 1), clWindow);

    // The enlarged row draws only the base drawing: the grid's own colour.
    grid.SetColor(clYellow);
    Zeigen(grid, 420, 400);
    // The unbuilt cell at (1, 9) shows the grid's Color (yellow), while the built cell at (1, 2)
    // shows its own record colour, which is white.
    EXPECT_EQ(Pixel(grid, Fuellpunkt(grid.CellRect(1, 9)).x(), Fuellpunkt(grid.CellRect(1, 9)).y()),
              QColor(Qt::yellow));
    EXPECT_EQ(Pixel(grid, Fuellpunkt(grid.CellRect(1, 2)).x(), Fuellpunkt(grid.CellRect(1, 2)).y()), QColor(Qt::white));

    TPlanAnzeigeGrid gross;
    gross.SetColCount(120);
    gross.SetRowCount(3);
    gross.Initialisieren();
    gross.SetFarbe(100, 1, clRed);
    gross.SetFarbe(101, 1, clRed);
    EXPECT_EQ(gross.GetFarbe(100, 1), clRed);
    // Column 100 keeps its colour but column 101 does not, so even with 120 columns only columns
    // up to 100 get records.
    EXPECT_EQ(gross.GetFarbe(101, 1), clWindow);
}

TEST_F(PlanDisplayGridTest, FieldsOfTheLayoutInUseAreDrawnAtTheirOffsets) {
    grid.SetFach(2, 3, QStringLiteral("Ma"));
    grid.SetLehrer(2, 3, QStringLiteral("MÜL"));
    grid.SetKlasse(2, 3, QStringLiteral("10a"));
    grid.SetRaum(2, 3, QStringLiteral("R1"));
    // Index 0 is unused; indexes 1 to 4 give the x offsets of Fach, Lehrer, Klasse and Raum under
    // layout 1. Layout 2 shows only Lehrer.
    grid.position[1] = {0, 2, 20, 38, 15};
    grid.position[2] = {0, -1, 4, -1, -1};
    const TRect r{100, 50, 160, 74};
    using T = TPlanAnzeigeGrid::TZellText;
    EXPECT_EQ(grid.GezeigteTexte(2, 3, r),
              QList<T>({{102, 51, "Ma"}, {120, 51, "MÜL"}, {138, 51, "10a"}, {115, 51, "R1"}}));
    grid.planart = 2;
    // Under layout 2 only Lehrer has an offset other than -1, so only Lehrer is drawn, at 100 + 4
    // = 104.
    EXPECT_EQ(grid.GezeigteTexte(2, 3, r), QList<T>({{104, 51, "MÜL"}}));
    grid.planart = 4; // no such layout
    EXPECT_TRUE(grid.GezeigteTexte(2, 3, r).isEmpty());
}

TEST_F(PlanDisplayGridTest, DayNamesAndLessonNumbers) {
    const TRect kopf{61, 0, 121, 24};
    const TRect zeile1{0, 25, 60, 49};
    using T = TPlanAnzeigeGrid::TZellText;
    // Row numbers in column 0 depend on stag[1]; while it is empty they are not drawn.
    EXPECT_TRUE(grid.GezeigteTexte(0, 1, zeile1).isEmpty()) << "no numbers without a first day name";

    grid.stag[1] = QStringLiteral("Montag");
    grid.stag[6] = QStringLiteral("Samstag");
    // A day name is drawn at the header cell's Left + 2 and Top + 2, so 61 + 2 = 63 and 0 + 2 = 2.
    EXPECT_EQ(grid.GezeigteTexte(1, 0, kopf), QList<T>({{63, 2, "Montag"}}));
    // Column 2 has an empty day name, so nothing is drawn there.
    EXPECT_TRUE(grid.GezeigteTexte(2, 0, kopf).isEmpty());
    EXPECT_TRUE(grid.GezeigteTexte(6, 0, kopf).isEmpty()) << "only columns 1 to 5 show day names";

    const QFontMetrics fm(grid.TitleFont());
    for (int zeile = 1; zeile <= 2; ++zeile) {
        const QList<T> texte = grid.GezeigteTexte(0, zeile, zeile1);
        ASSERT_EQ(texte.size(), 1);
        EXPECT_EQ(texte[0].text, QString::number(zeile - 1));
        // Numbers start at 0 in row 1. Their right edge is the cell's Right minus 2, which is 58,
        // and their top is Top + 1, which is 26.
        EXPECT_EQ(texte[0].x + fm.horizontalAdvance(texte[0].text), 60 - 2) << "right-aligned";
        EXPECT_EQ(texte[0].y, 26);
    }
}

// One case for the mark test. The setter puts a single mark on cell (2, 2), and the points list
// pixels that must show the mark colour or keep the yellow cell colour.
struct MarkenFall {
    const char* name;
    void (*setzen)(TPlanAnzeigeGrid&);
    QColor farbe;
    // Points relative to the cell: (dx from left or, when negative, from right; dy
    // from top or, when negative, from bottom).
    std::vector<QPoint> drin;
    std::vector<QPoint> draussen;
};

QPoint Punkt(const TRect& r, QPoint p) {
    // For example, with r.Right = 121, the point dx = -1 maps to x = 120, the last pixel column
    // inside the cell.
    return {p.x() >= 0 ? r.Left + p.x() : r.Right + p.x(), p.y() >= 0 ? r.Top + p.y() : r.Bottom + p.y()};
}

class PlanDisplayGridMarks : public PlanDisplayGridTest, public ::testing::WithParamInterface<MarkenFall> {};

// h = 24 / 2 = 12, d = 24 / 3 = 8.
TEST_P(PlanDisplayGridMarks, MarksAreDrawnAsTheirShapes) {
    const MarkenFall& f = GetParam();
    // Yellow is the background against which the draussen points are checked.
    grid.SetFarbe(2, 2, clYellow);
    f.setzen(grid);
    Zeigen(grid);
    const QImage bild = Bild(grid);
    const TRect r = grid.CellRect(2, 2);
    for (const QPoint& p : f.drin)
        EXPECT_EQ(bild.pixelColor(Punkt(r, p)), f.farbe) << f.name << " inside " << p.x() << "," << p.y();
    for (const QPoint& p : f.draussen)
        EXPECT_EQ(bild.pixelColor(Punkt(r, p)), QColor(Qt::yellow)) << f.name << " outside " << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(, PlanDisplayGridMarks,
                         ::testing::Values(MarkenFall{"MulSt",
                                                      [](TPlanAnzeigeGrid& g) { g.SetMulSt(2, 2, true); },
                                                      QColor(255, 0, 0),
                                                      {{0, -1}, {11, -1}, {0, -12}, {3, -3}},
                                                      {{12, -1}, {0, -13}, {8, -8}, {0, 0}}},
                                           MarkenFall{"TAng 1",
                                                      [](TPlanAnzeigeGrid& g) { g.SetTAng(2, 2, 1); },
                                                      QColor(0, 255, 0),
                                                      {{0, 0}, {11, 0}, {0, 11}, {3, 3}},
                                                      {{12, 0}, {0, 12}, {10, 10}}},
                                           MarkenFall{"TAng 2",
                                                      [](TPlanAnzeigeGrid& g) { g.SetTAng(2, 2, 2); },
                                                      QColor(0, 255, 0),
                                                      {{0, 0}, {11, 0}, {0, 11}, {11, 11}},
                                                      {{12, 0}, {0, 12}, {12, 12}}},
                                           MarkenFall{"Kopp",
                                                      [](TPlanAnzeigeGrid& g) { g.SetKopp(2, 2, true); },
                                                      QColor(255, 0, 0),
                                                      {{-8, 0}, {-1, 0}, {-1, -1}, {-8, -1}},
                                                      {{-9, 0}, {-9, -1}}},
                                           MarkenFall{"MulKl",
                                                      [](TPlanAnzeigeGrid& g) { g.SetMulKl(2, 2, true); },
                                                      QColor(0, 0, 255),
                                                      {{-16, 0}, {-9, 0}, {-9, -1}, {-16, -1}},
                                                      {{-17, 5}, {-8, 5}}},
                                           MarkenFall{"T14 1",
                                                      [](TPlanAnzeigeGrid& g) { g.SetT14(2, 2, 1); },
                                                      QColor(0, 128, 0),
                                                      {{-24, 0}, {-17, 0}, {-17, -12}, {-24, -12}},
                                                      {{-25, 0}, {-16, 0}, {-24, -11}}},
                                           MarkenFall{"T14 2",
                                                      [](TPlanAnzeigeGrid& g) { g.SetT14(2, 2, 2); },
                                                      QColor(0, 128, 0),
                                                      {{-24, 11}, {-17, 11}, {-17, -1}, {-24, -1}},
                                                      {{-24, 10}, {-25, -1}, {-16, -1}}}),
                         [](const ::testing::TestParamInfo<MarkenFall>& info) {
                             QString n = QString::fromLatin1(info.param.name);
                             // Spaces are removed because GoogleTest accepts only letters, digits
                             // and underscores in parameter names; for example, "T14 1" becomes
                             // "T141".
                             n.remove(QLatin1Char(' '));
                             return n.toStdString();
                         });

TEST_F(PlanDisplayGridTest, MarksAreStoredPerCell) {
    grid.SetTAng(1, 1, 2);
    grid.SetT14(1, 1, 1);
    grid.SetKopp(1, 1, true);
    grid.SetMulKl(1, 2, true);
    EXPECT_EQ(grid.GetTAng(1, 1), 2);
    EXPECT_EQ(grid.GetT14(1, 1), 1);
    EXPECT_TRUE(grid.GetKopp(1, 1));
    EXPECT_FALSE(grid.GetMulKl(1, 1));
    // Each mark kind is stored per cell and separately from the others, so setting one leaves the
    // others at false or 0.
    EXPECT_TRUE(grid.GetMulKl(1, 2));
    EXPECT_FALSE(grid.GetMulSt(1, 2));
}

TEST_F(PlanDisplayGridTest, ClientSizeFollowsColumnsAndRows) {
    grid.SetScrollBars(TScrollStyle::ssNone); // bars would take from the client area
    grid.SetColCount(3);
    grid.SetRowCount(2);
    grid.SetColWidths(0, 50);
    grid.SetColWidths(1, 60);
    grid.SetColWidths(2, 70);
    grid.SetCurrentPPI(144);
    grid.BreiteAnpassen(-1);
    grid.HoeheAnpassen(1);
    // The column widths add up to 50 + 60 + 70 = 180, and BreiteAnpassen(-1) gives 2 more pixels;
    // the expected values show no scaling for 144 PPI.
    EXPECT_EQ(grid.ClientWidth(), 182);
    EXPECT_EQ(grid.ClientHeight(), 24);
}

} // namespace
