// A screenshot of the blocking window as it opens on a small screen at a display scale
// (TAVENO_SCREENSHOT_DPI, 96 or 144), with the whole screen around it. Not part of any
// label: scripts/screenshots screen-sizes-1024 and screen-sizes-1280 run it under Xvfb.
#include "foundation/ui/display_style.h"
#include "foundation/view/display_settings.h"
#include "tests/blocking/blocking_window_fixture.h"
#include "tests/support/screen_grab.h"

namespace {

class DISABLED_ScreenSizesScreenshotBlocking : public BlockingWindow {
protected:
    // The size it opens with, as the user sees it.
    DISABLED_ScreenSizesScreenshotBlocking() : BlockingWindow(QSize()) {}
    void SetUp() override {
        BlockingWindow::SetUp();
        m_altDpi = AnzeigeDpi;
        const int ppi = qEnvironmentVariableIntValue("TAVENO_SCREENSHOT_DPI");
        AnzeigeDpiSetzen(ppi ? ppi : 96);
        // As a program starts: the display scale, then the style.
        StilAnwenden(StandardStilName);
        for (const char* name : {"Carla", "Dora", "Emil", "Frieda", "Gustav", "Hanna", "Ida"})
            jg.schuelerNeu(QString::fromUtf8(name), {{"D", "D1"}, {"E", ""}});
        jg.tabellenFuellen();
    }
    void TearDown() override {
        AnzeigeDpiSetzen(m_altDpi);
        BlockingWindow::TearDown();
    }

private:
    int m_altDpi = 96;
};

TEST_F(DISABLED_ScreenSizesScreenshotBlocking, BlockingWindow) {
    oeffnen([&](TManuelleBlockungDlg& form) {
        EXPECT_TRUE(SchirmMitFensterAufnehmen(form, AufnahmeOrdner(QStringLiteral("screen-sizes")),
                                              QStringLiteral("blocking"), AnzeigeDpi));
        schliessen(form);
    });
}

} // namespace
