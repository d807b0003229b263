// Switching the display size in the shown start window on a small screen and back: each
// size gets the window's place of that size, not the other size's place scaled, which
// the small screen had cut.
#include "foundation/ui/form_basis.h"
#include "foundation/ui/window_fit.h"
#include "foundation/view/display_settings.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_settings_fixture.h"

#include <QAction>
#include <QtTest/QTest>

namespace {

class DisplaySizeSwitchOnSmallScreens : public LauncherSettingsWorld {
protected:
    void TearDown() override {
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        LauncherSettingsWorld::TearDown();
    }
    // The small screen, the federal state and the display size the start window opens at.
    void kleinerBildschirm(int aDpi) const {
        TFormBasisKern::BildschirmFuerTestsSetzen(bereich, bereich);
        grundIni(13);
        AnzeigeDpiSetzen(aDpi);
    }
    static void waehlen(TFormStart& f, const char* aPunkt) {
        ScopedDialogs boxen;
        QAction* a = f.findChild<QAction*>(QString::fromLatin1(aPunkt));
        ASSERT_NE(a, nullptr) << aPunkt;
        a->trigger();
        QApplication::processEvents();
        EXPECT_EQ(boxen->pending(), 0);
    }

    const QRect bereich{0, 0, 1024, 768};
};

TEST_F(DisplaySizeSwitchOnSmallScreens, BackToStandardTheWindowHasItsStandardSizeAgain) {
    kleinerBildschirm(96);
    TFormStart f;
    f.show();
    QApplication::processEvents();
    const QSize standard = f.size();
    // The designed size fits the screen at "Standard".
    EXPECT_EQ(standard, QSize(962, 570));

    waehlen(f, "AnsichtSehrGross1");
    EXPECT_EQ(f.CurrentPPI(), 144);
    const TFensterRahmen rahmen = FensterRahmen(&f);
    EXPECT_LE(f.width() + rahmen.Breite(), bereich.width());
    EXPECT_LE(f.height() + rahmen.Hoehe(), bereich.height());
    EXPECT_GT(f.width(), standard.width());

    waehlen(f, "AnsichtStandard1");
    EXPECT_EQ(f.CurrentPPI(), 96);
    EXPECT_EQ(f.size(), standard);

    // A place the user gave the window at one size is that size's again.
    f.resize(900, 540);
    waehlen(f, "AnsichtGross1");
    waehlen(f, "AnsichtStandard1");
    EXPECT_EQ(f.size(), QSize(900, 540));
    f.close();
}

// Started at "Sehr groß" on the small screen, the window was cut to it; "Standard" gives
// the designed size, not two thirds of the cut one.
TEST_F(DisplaySizeSwitchOnSmallScreens, StartedAtVeryLargeStandardGivesTheDesignedSize) {
    kleinerBildschirm(144);
    TFormStart f;
    f.show();
    QApplication::processEvents();
    EXPECT_LE(f.width() + FensterRahmen(&f).Breite(), bereich.width());
    waehlen(f, "AnsichtStandard1");
    EXPECT_EQ(f.CurrentPPI(), 96);
    EXPECT_EQ(f.size(), QSize(962, 570));
    f.close();
}

} // namespace
