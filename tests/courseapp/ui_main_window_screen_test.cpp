// Selvaro7's main window at the display scale "Sehr groß" on a screen whose available
// area is 1600 x 1000: designed (1084 x 654 at 96 ppi, 1626 x 981 scaled) or remembered
// larger than that area, it opens inside it.
#include "foundation/files/ini_helpers.h"
#include "foundation/ui/form_basis.h"
#include "foundation/view/display_settings.h"
#include "tests/courseapp/shell_fixture.h"

namespace {

class ScreenFitMainWindow : public shell::ShellSehrGrossWorld {
protected:
    void SetUp() override {
        ShellSehrGrossWorld::SetUp();
        TFormBasisKern::BildschirmFuerTestsSetzen(bereich, bereich);
    }
    // The main window's place as the run opened it.
    QRect geoeffnet() {
        QRect lage;
        laufen(jahrgang10, [&](THauptForm& f) { lage = f.geometry(); });
        return lage;
    }
    const QRect bereich{0, 0, 1600, 1000};
};

TEST_F(ScreenFitMainWindow, TheScaledDesignedSizeIsFittedIntoTheAvailableArea) {
    const QRect lage = geoeffnet();
    EXPECT_EQ(AnzeigeDpi, 144);
    EXPECT_GE(lage.x(), 0);
    EXPECT_LE(lage.x() + lage.width(), 1600);
    EXPECT_GE(lage.y(), 0);
    EXPECT_LE(lage.y() + lage.height(), 1000);
    // Narrowed only as far as the screen asks: nearly the whole width.
    EXPECT_GE(lage.width(), 1580);
}

TEST_F(ScreenFitMainWindow, ARememberedPlaceReachingOutOfTheScreenIsMovedAndShrunkIntoIt) {
    // Accepted as a stored place (left at least -100, at most 200 past the right and
    // bottom edges), yet outside the available area on three sides.
    const QString ini = lokal(QStringLiteral("AnzeigeSe.ini"));
    IniZahlSchreiben(ini, QStringLiteral("HauptForm_Ppi144"), QStringLiteral("Top"), 20);
    IniZahlSchreiben(ini, QStringLiteral("HauptForm_Ppi144"), QStringLiteral("Left"), -90);
    IniZahlSchreiben(ini, QStringLiteral("HauptForm_Ppi144"), QStringLiteral("Height"), 1150);
    IniZahlSchreiben(ini, QStringLiteral("HauptForm_Ppi144"), QStringLiteral("Width"), 1750);
    const QRect lage = geoeffnet();
    EXPECT_GE(lage.x(), 0);
    EXPECT_LE(lage.x() + lage.width(), 1600);
    EXPECT_GE(lage.y(), 0);
    EXPECT_LE(lage.y() + lage.height(), 1000);
}

} // namespace
