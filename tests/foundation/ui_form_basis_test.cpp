/*
 * Tests the window base class against a fake 1600 by 900 screen and a display ppi set per test.
 * Each window keeps its place in an ini section named after its object name plus "_Ppi" and the
 * ppi, read when the window is set up and written when it is destroyed. Setting up also swaps and
 * scales fonts, scales grids and sizes, and keeps a stored place only near the screen. The fixture
 * points the ini at a temporary home folder, starts at 96 ppi in the "Windows" style, and undoes
 * screen, ini path, ppi and style in TearDown.
 */
#include "foundation/files/mem_ini.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/uni_grid.h"
#include "foundation/ui/window_fit.h"
#include "foundation/view/display_settings.h"
#include "tests/foundation/ui_grid_fixture.h"
#include "tests/support/program_folder.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A tool window as the suite builds them: controls with designed 96-ppi figures
// first, then the creation sequence.
class Werkzeugfenster : public TFormBasis<QDialog> {
public:
    // Defaults are 400 high and 600 wide at 96 ppi; the two minimum figures stay 0 unless given.
    // FormularEinrichten runs last so that every control below already exists when fonts, colours
    // and sizes are changed.
    explicit Werkzeugfenster(int hoehe = 400, int breite = 600, int minHoehe = 0, int minBreite = 0) {
        // The object name keys the ini sections, e.g. "FormWerkzeug_Ppi96"; the no-name test
        // clears it again after construction.
        setObjectName(QStringLiteral("FormWerkzeug"));
        hinweis = new QLabel(QStringLiteral("Hinweis"), this);
        hinweis->setObjectName(QStringLiteral("LabelHinweis"));
        // Arial at 11 pixels is expected to come out as Segoe UI at 15 pixels once set up at 120
        // ppi.
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(11);
        hinweis->setFont(f);
        // Blue here and red below are the colours the label-colour test expects to be mapped under
        // a dark style.
        LabelFarbeSetzen(hinweis, clBlue);
        warnung = new QLabel(QStringLiteral("Achtung"), this);
        LabelFarbeSetzen(warnung, clRed);
        knopf = new QToolButton(this);
        grid = new TSeGrid(this);
        // Three columns of 80 at 96 ppi; the creation test expects 100 at 120 ppi (80 × 1.25).
        grid->SetColCount(3);
        grid->SetDefaultColWidth(80);
        auswahl = new TUniGrid(this);
        // A bold Tahoma title font, expected to end up as bold Segoe UI at 15 pixels at 120 ppi.
        QFont titel(QStringLiteral("Tahoma"));
        titel.setPixelSize(11);
        titel.setBold(true);
        auswahl->SetTitleFont(titel);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(auswahl);
        layout->addWidget(hinweis);
        layout->addWidget(warnung);
        layout->addWidget(knopf);
        layout->addWidget(grid);
        FormularEinrichten(hoehe, breite, minHoehe, minBreite);
    }
    QLabel* hinweis;
    QLabel* warnung;
    QToolButton* knopf;
    TSeGrid* grid;
    TUniGrid* auswahl;
};

// Fixture shared by every form test; the ini path, ppi and screen it sets are global, so TearDown
// must put each back.
class FormBasisTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        ini = folder->home() + QStringLiteral("/AnzeigeSe.ini");
        AnzeigeIniDatei = ini;
        AnzeigeDpiSetzen(96);
        // The same rectangle serves as both screen areas, so centring gives ((1600 − width) / 2,
        // (900 − height) / 2).
        TFormBasisKern::BildschirmFuerTestsSetzen(bildschirm, bildschirm);
        // The style guard is made before the first style is applied, so that its destructor
        // restores what other tests had.
        sicherung = std::make_unique<StilSicherung>();
        StilAnwenden(QStringLiteral("Windows"));
    }
    void TearDown() override {
        // Cleared first, so no window in a later test sees the fake screen.
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        AnzeigeIniDatei.clear();
        AnzeigeDpiSetzen(96);
        sicherung.reset();
        ProgramFolderTest::TearDown();
    }
    // Writes one stored place with all five keys, the way the window reads it back.
    void Speichern(const QString& section, int top, int left, int height, int width, int state = 0) {
        TMemIniFile f(ini);
        f.WriteInteger(section, QStringLiteral("Top"), top);
        f.WriteInteger(section, QStringLiteral("Left"), left);
        f.WriteInteger(section, QStringLiteral("Height"), height);
        f.WriteInteger(section, QStringLiteral("Width"), width);
        f.WriteInteger(section, QStringLiteral("WindowState"), state);
        ASSERT_TRUE(f.UpdateFile());
    }
    QString ini;
    const QRect bildschirm{0, 0, 1600, 900};
    std::unique_ptr<StilSicherung> sicherung;
};

// The 96 section is not used at 120 ppi: the 600 × 400 defaults are scaled by 1.25 to 750 × 500
// and centred at (425, 200).
TEST_F(FormBasisTest, StoredAt96OpensAt120ScaledAndCentredLeavingThe96SectionAlone) {
    Speichern(QStringLiteral("FormWerkzeug_Ppi96"), 50, 60, 300, 500);
    // Read before the window exists, to show the 96 section was really in the file.
    const QByteArray vorher = readFileBytes(ini);
    AnzeigeDpiSetzen(120);
    {
        Werkzeugfenster f;
        EXPECT_EQ(f.size(), QSize(750, 500));
        EXPECT_EQ(f.pos(), QPoint((1600 - 750) / 2, (900 - 500) / 2));
        EXPECT_EQ(f.CurrentPPI(), 120);
        // Moved here so that the values written on destruction differ from the centred ones.
        f.move(20, 30);
    }
    const TMemIniFile nachher(ini);
    EXPECT_EQ(nachher.ReadString(QStringLiteral("FormWerkzeug_Ppi96"), QStringLiteral("Left"), {}),
              QStringLiteral("60"));
    EXPECT_EQ(nachher.ReadInteger(QStringLiteral("FormWerkzeug_Ppi120"), QStringLiteral("Top"), -1), 30);
    EXPECT_EQ(nachher.ReadInteger(QStringLiteral("FormWerkzeug_Ppi120"), QStringLiteral("Left"), -1), 20);
    EXPECT_EQ(nachher.ReadInteger(QStringLiteral("FormWerkzeug_Ppi120"), QStringLiteral("Height"), -1), 500);
    EXPECT_EQ(nachher.ReadInteger(QStringLiteral("FormWerkzeug_Ppi120"), QStringLiteral("Width"), -1), 750);
    EXPECT_EQ(nachher.ReadString(QStringLiteral("FormWerkzeug_Ppi120"), QStringLiteral("WindowState"), {}),
              QStringLiteral("0"));
    EXPECT_TRUE(vorher.contains("[FormWerkzeug_Ppi96]"));
}

// Left −100 is kept and −101 is not; a right edge of 1300 + 500 = 1800 is kept and 1301 is not. A
// rejected place falls back to 600 × 400 centred at (500, 250).
TEST_F(FormBasisTest, StoredPlaceIsUsedOnlyInsideTheDesktopMargins) {
    struct Fall {
        int left;
        bool genommen;
    };
    for (const Fall fall : {Fall{-100, true}, Fall{-101, false}, Fall{1600 + 200 - 500, true}, Fall{1301, false}}) {
        // A stored state of 2 is written, yet the window is expected not to open maximised.
        Speichern(QStringLiteral("FormWerkzeug_Ppi96"), 40, fall.left, 300, 500, 2);
        Werkzeugfenster f;
        if (fall.genommen) {
            // The stored place, moved into the screen where it reaches out of it.
            EXPECT_EQ(f.pos(), QPoint(std::clamp(fall.left, 0, 1600 - 500 - FensterRahmen(&f).Breite()), 40))
                << fall.left;
            EXPECT_EQ(f.size(), QSize(500, 300));
            EXPECT_FALSE(f.windowState() & Qt::WindowMaximized);
        } else {
            EXPECT_EQ(f.size(), QSize(600, 400)) << fall.left;
            EXPECT_EQ(f.pos(), QPoint(500, 250));
        }
    }
}

// At 144 ppi the designed 654 becomes 981, taller than the 900 screen, so the window is cut to 870
// and put at the top.
TEST_F(FormBasisTest, WindowTallerThanTheScreenOpensAtTheTop) {
    AnzeigeDpiSetzen(144);
    Werkzeugfenster f(654, 1084);
    EXPECT_EQ(f.y(), 0);
    EXPECT_EQ(f.height(), 900 - 30);
    // 1626 wide at 144 ppi: narrowed to the screen with its frame.
    EXPECT_EQ(f.x(), 0);
    EXPECT_EQ(f.width(), 1600 - FensterRahmen(&f).Breite());
}

// The initial values carry the ini path but an empty second field and no object name, so
// FormularPosition(1) reports false and no file appears.
TEST_F(FormBasisTest, NoSectionAndNoNameStoresNothing) {
    Werkzeugfenster f;
    f.setObjectName(QString());
    f.InitialWerteSetzen(tFormInitialWerte{QString(ini), {}, 96, 400, 600});
    EXPECT_FALSE(f.FormularPosition(1));
    EXPECT_FALSE(QFile::exists(ini));
}

// The ini lies in a folder that does not exist; destroying the window must not create the file.
TEST_F(FormBasisTest, PositionIsNotStoredWhereTheIniFolderIsMissing) {
    AnzeigeIniDatei = folder->root() + QStringLiteral("/fehlt/AnzeigeSe.ini");
    { Werkzeugfenster f; }
    EXPECT_FALSE(QFile::exists(AnzeigeIniDatei));
}

// Minimum 300 high and 450 wide; the events are flushed so the resize below them has taken effect
// before the sizes are read.
TEST_F(FormBasisTest, MinimumSizeHoldsWhileResizing) {
    Werkzeugfenster f(400, 600, 300, 450);
    f.show();
    f.resize(200, 100);
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_GE(f.height(), 300);
    EXPECT_GE(f.width(), 450);
    EXPECT_EQ(f.GetMinHoehe(), 300);
    EXPECT_EQ(f.GetMinBreite(), 450);
}

// Set up at 120 ppi, so fonts, grid rows and columns are each expected at 1.25 times their 96-ppi
// figures.
TEST_F(FormBasisTest, CreationSwapsFontsAndScalesTheWindowOnce) {
    AnzeigeDpiSetzen(120);
    Werkzeugfenster f;
    EXPECT_EQ(f.hinweis->font().family(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(f.hinweis->font().pixelSize(), 15); // 11 became 12, then scaled by 1.25
    // Row height 17 from the layout helper, scaled to 120 ppi once.
    EXPECT_EQ(f.grid->DefaultRowHeight(), 21);
    EXPECT_EQ(f.grid->DefaultColWidth(), 100);
    EXPECT_EQ(f.grid->CurrentPPI(), 120);
    // Title fonts are swapped and scaled by the layout helper, not by the window's scaling.
    EXPECT_EQ(f.auswahl->TitleFont().family(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(f.auswahl->TitleFont().pixelSize(), 15);
    EXPECT_TRUE(f.auswahl->TitleFont().bold());

    f.PpiSetzen(120); // the same scale again changes nothing
    EXPECT_EQ(f.grid->DefaultColWidth(), 100);
    // 100 at 120 ppi becomes 100 × 144 / 120 = 120.
    f.PpiSetzen(144);
    EXPECT_EQ(f.grid->DefaultColWidth(), 120);
    f.PpiSetzen(100); // not a display scale
    EXPECT_EQ(f.CurrentPPI(), 144);
    EXPECT_EQ(f.grid->DefaultColWidth(), 120);
}

// At 144 ppi in this style every font is expected at 1.5 times its size exactly once, whether set
// in points or pixels.
TEST_F(FormBasisTest, EveryControlsFontGrowsOnceUnderAStyle) {
    StilAnwenden(QStringLiteral("Lavender Classico"));
    AnzeigeDpiSetzen(144);
    // Taken after the style is applied and before the window exists, as the base the window's
    // fonts grow from.
    const double grund = QApplication::font().pointSizeF();
    struct Fenster : TFormBasis<QDialog> {
        Fenster() {
            auto* layout = new QVBoxLayout(this);
            schlicht = new QLabel(QStringLiteral("schlicht"), this);
            fett = new QLabel(QStringLiteral("fett"), this);
            QFont f = fett->font();
            f.setBold(true);
            fett->setFont(f);
            kasten = new QWidget(this);
            QFont k = kasten->font();
            k.setPixelSize(10);
            kasten->setFont(k);
            innen = new QLabel(QStringLiteral("innen"), kasten);
            QFont i = innen->font();
            i.setItalic(true);
            innen->setFont(i);
            for (QWidget* w : {static_cast<QWidget*>(schlicht), static_cast<QWidget*>(fett), kasten})
                layout->addWidget(w);
            FormularEinrichten(300, 400);
        }
        QLabel* schlicht;
        QLabel* fett;
        QWidget* kasten;
        QLabel* innen;
    } f;
    EXPECT_DOUBLE_EQ(f.schlicht->font().pointSizeF(), grund * 1.5);
    EXPECT_DOUBLE_EQ(f.fett->font().pointSizeF(), grund * 1.5);
    EXPECT_TRUE(f.fett->font().bold());
    // The box's 10 pixels become 15.
    EXPECT_EQ(f.kasten->font().pixelSize(), 15);
    // The inner label sits in the box, not in the layout, and still ends at 15, not 10 × 1.5 ×
    // 1.5.
    EXPECT_EQ(f.innen->font().pixelSize(), 15);
    EXPECT_TRUE(f.innen->font().italic());
}

// Label colours and the tool button's auto-raise are taken from the style active when a window is
// set up; FormStilAnpassen applies a later style to a window already built.
TEST_F(FormBasisTest, LabelColoursFollowTheStyleAtTheNextCreation) {
    {
        Werkzeugfenster hell;
        EXPECT_EQ(LabelFarbe(hell.hinweis), clBlue);
        EXPECT_EQ(LabelFarbe(hell.warnung), clRed);
        EXPECT_TRUE(hell.knopf->autoRaise());
    }
    StilAnwenden(QStringLiteral("Tablet Dark"));
    Werkzeugfenster dunkel;
    EXPECT_EQ(LabelFarbe(dunkel.hinweis), clAqua);
    // The palette check below shows that this value, read as TColor, has the byte order reversed
    // against the QColor red-green-blue one.
    EXPECT_EQ(LabelFarbe(dunkel.warnung), TColor(0x507FFF));
    EXPECT_EQ(dunkel.warnung->palette().color(QPalette::WindowText), QColor(0xFF, 0x7F, 0x50));
    EXPECT_FALSE(dunkel.knopf->autoRaise());
    EXPECT_EQ(StilRot(&dunkel), TColor(0x507FFF));

    StilAnwenden(QStringLiteral("Windows"));
    // Switching back alone does not change the open window; this call maps blue and red back and
    // raises the button again.
    FormStilAnpassen(&dunkel);
    EXPECT_EQ(LabelFarbe(dunkel.hinweis), clBlue);
    EXPECT_EQ(LabelFarbe(dunkel.warnung), clRed);
    EXPECT_TRUE(dunkel.knopf->autoRaise());
}

// A child pane with its default place already at the display scale.
class Fensterteil : public TFormBasisClient<QWidget> {
public:
    // ClientEinrichten(1) gives the pane either its stored place or the defaults from
    // VorgabePosition(1).
    explicit Fensterteil(QWidget* parent) : TFormBasisClient<QWidget>(parent) {
        setObjectName(QStringLiteral("FormTeil"));
        ClientEinrichten(1);
    }
    // The defaults are multiplied by AnzeigeFaktor here, so at 120 ppi set 1 becomes 880 × 569
    // (704 × 1.25, 455 × 1.25 = 568.75 rounded) at (1, 1); the base must not scale them again.
    void VorgabePosition(int aNr, tFormInitialWerte& Result) override {
        Result.VorOben = int(std::lround(1 * AnzeigeFaktor));
        Result.VorLinks = int(std::lround(1 * AnzeigeFaktor));
        Result.VorHoehe = int(std::lround((aNr == 1 ? 455 : 200) * AnzeigeFaktor));
        Result.VorBreite = int(std::lround((aNr == 1 ? 704 : 300) * AnzeigeFaktor));
    }
    void Aktualisieren(bool gesamt) override { aktualisiert = gesamt; }
    bool aktualisiert = false;
};

// 880 × 569 proves the defaults got the factor once only.
TEST_F(FormBasisTest, ChildWindowDefaultsAreScaledOnlyOnce) {
    AnzeigeDpiSetzen(120);
    QWidget haupt;
    haupt.resize(1200, 800);
    Fensterteil teil(&haupt);
    EXPECT_EQ(teil.geometry(), QRect(1, 1, 880, 569));

    teil.setGeometry(30, 40, 500, 300);
    // The place written here is what the second pane on the same parent reads back.
    teil.PositionSchreiben();
    Fensterteil wieder(&haupt);
    EXPECT_EQ(wieder.geometry(), QRect(30, 40, 500, 300));

    // A base window around a child window leaves the child's contents to it.
    TFormBasis<QDialog> aussen;
    aussen.setObjectName(QStringLiteral("FormAussen"));
    auto* innen = new Fensterteil(&aussen);
    auto* raster = new TSeGrid(innen);
    raster->SetDefaultColWidth(80);
    // 80 at the 120-ppi display becomes 80 × 144 / 120 = 96.
    innen->PpiSetzen(144);
    EXPECT_EQ(raster->DefaultColWidth(), 96);
    const QRect innenVorher = innen->geometry();
    // Setting up the outer window must leave the inner pane's grid width and geometry as they
    // were.
    aussen.FormularEinrichten(300, 400);
    EXPECT_EQ(raster->DefaultColWidth(), 96);
    EXPECT_EQ(innen->geometry(), innenVorher);

    // Set 2 defaults of 300 × 200 at 120 ppi give 375 × 250; afterwards the test expects no
    // FormTeil_Ppi120 section, although a place was written above.
    wieder.PositionZuruecksetzen(2);
    EXPECT_EQ(wieder.geometry(), QRect(1, 1, 375, 250));
    EXPECT_FALSE(wieder.FormularPositionenPpi(2));
    EXPECT_FALSE(TMemIniFile(ini).SectionExists(QStringLiteral("FormTeil_Ppi120")));
}

// Records how often the close check is asked and returns whatever the test sets.
class Rueckfragefenster : public TFormBasis<QDialog> {
public:
    bool erlaubt = false;
    int gefragt = 0;

protected:
    bool SchliessenErlaubt() override {
        ++gefragt;
        return erlaubt;
    }
};

// A refused check keeps the window shown for both Escape and close(), which makes two calls; once
// allowed, Escape hides it. A main window with the default check closes.
TEST_F(FormBasisTest, EscapeAndTheCloseBoxGoThroughTheSameCloseCheck) {
    Rueckfragefenster f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.gefragt, 2);
    f.erlaubt = true;
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());

    TFormBasis<QMainWindow> haupt;
    haupt.show();
    EXPECT_TRUE(haupt.close());
}

// The row heights per ppi are fixed numbers; the grid style also turns on row selection, turns off
// range selection and uses the gradient drawing style.
TEST_F(FormBasisTest, GridStyleRowHeightFollowsTheFactor) {
    for (const auto& [dpi, hoehe] : {std::pair{96, 18}, std::pair{120, 22}, std::pair{144, 27}}) {
        AnzeigeDpiSetzen(dpi);
        TSeGrid grid;
        grid.SetOptions(grid.Options() | goRangeSelect);
        GridStilSetzen(&grid);
        EXPECT_EQ(grid.DefaultRowHeight(), hoehe) << dpi;
        EXPECT_TRUE(grid.Options() & goRowSelect);
        EXPECT_FALSE(grid.Options() & goRangeSelect);
        EXPECT_EQ(grid.DrawingStyle(), TGridDrawingStyle::gdsGradient);
    }
}

// With scroll bars off, the width helper's result depends on the second argument and the grid's
// ppi. The column helper then widens only columns whose text needs it.
TEST_F(FormBasisTest, GridWidthHelpersFitColumnsAndTexts) {
    TSeGrid grid;
    grid.SetScrollBars(TScrollStyle::ssNone);
    grid.SetColCount(3);
    grid.SetColWidths(0, 50);
    grid.SetColWidths(1, 60);
    grid.SetColWidths(2, 70);
    GridBreiteAnpassen(&grid, 0);
    EXPECT_EQ(grid.ClientWidth(), 182);
    GridBreiteAnpassen(&grid, 2);
    EXPECT_EQ(grid.ClientWidth(), 111);
    grid.SetCurrentPPI(144);
    GridBreiteAnpassen(&grid, 9);
    EXPECT_EQ(grid.ClientWidth(), 184);

    grid.SetCells(0, 1, QStringLiteral("Mathematik Leistungskurs"));
    grid.SetCells(2, 3, QStringLiteral("x"));
    const int text = QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("Mathematik Leistungskurs"));
    ASSERT_GT(text + 12, 50);
    const int zuwachs = SpaltenbreitenAnpassen(&grid);
    // Column 1 has no text and column 2 only "x", so they keep 60 and 70.
    EXPECT_EQ(grid.ColWidths(0), text + 12); // 8 pixels at 96 ppi are 12 at 144
    EXPECT_EQ(grid.ColWidths(1), 60);
    EXPECT_EQ(grid.ColWidths(2), 70);
    // The return value is the added width, here that of column 0 only.
    EXPECT_EQ(zuwachs, text + 12 - 50);
}

// A grid without scroll bars grows to show its 10 rows at 19 pixels each inside its frame. Widgets
// below it move down by the same amount, its container grows by it, and a grid with scroll bars
// keeps its height.
TEST_F(FormBasisTest, GridHeightsGrowOnlyWithoutScrollBars) {
    QWidget form;
    auto* rahmen = new QWidget(&form);
    rahmen->setGeometry(0, 0, 400, 200);
    auto* grid = new TSeGrid(rahmen);
    grid->SetScrollBars(TScrollStyle::ssNone);
    grid->SetRowCount(10);
    grid->SetDefaultRowHeight(18);
    grid->setGeometry(10, 10, 300, 80);
    auto* darunter = new QLabel(QStringLiteral("unten"), rahmen);
    darunter->move(10, 100);
    auto* daneben = new QLabel(QStringLiteral("oben"), rahmen);
    daneben->move(320, 10);
    auto* mitBalken = new TSeGrid(&form);
    mitBalken->SetRowCount(50);
    mitBalken->setGeometry(10, 300, 300, 80);

    GridHoehenAnpassen(&form);
    // E.g. with a frame of 1 pixel: 190 − 78 = 112 pixels of growth.
    const int zuwachs = 10 * 19 - (80 - 2 * grid->frameWidth());
    EXPECT_EQ(grid->height(), 80 + zuwachs);
    EXPECT_EQ(darunter->y(), 100 + zuwachs);
    EXPECT_EQ(daneben->y(), 10);
    EXPECT_EQ(rahmen->height(), 200 + zuwachs);
    EXPECT_EQ(mitBalken->height(), 80);
}

} // namespace
