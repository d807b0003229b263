// A screenshot of the examination planning window as it opens on a small screen at a
// display scale (TAVENO_SCREENSHOT_DPI, 96 or 144), with the whole screen around it.
// Not part of any label: scripts/screenshots screen-sizes-1024 and screen-sizes-1280
// run it under Xvfb.
#include "foundation/ui/display_style.h"
#include "foundation/view/display_settings.h"
#include "tests/exams/planning_window_fixture.h"
#include "tests/support/screen_grab.h"

namespace {

class DISABLED_ScreenSizesScreenshotPlanning : public PlanningWindowTest {
protected:
    void SetUp() override {
        PlanningWindowTest::SetUp();
        m_altDpi = AnzeigeDpi;
        const int ppi = qEnvironmentVariableIntValue("TAVENO_SCREENSHOT_DPI");
        AnzeigeDpiSetzen(ppi ? ppi : 96);
        // As a program starts: the display scale, then the style.
        StilAnwenden(StandardStilName);
    }
    void TearDown() override {
        AnzeigeDpiSetzen(m_altDpi);
        PlanningWindowTest::TearDown();
    }

private:
    int m_altDpi = 96;
};

TEST_F(DISABLED_ScreenSizesScreenshotPlanning, PlanningWindow) {
    installExamPlan(generateExamPlan(fullExamPlanOptions(3)));
    dialogs->answer(mrOk); // the subject-teacher warning, when there is one
    Planen([&](TFormPruefungplanung& f) {
        EXPECT_TRUE(SchirmMitFensterAufnehmen(f, AufnahmeOrdner(QStringLiteral("screen-sizes")),
                                              QStringLiteral("planning"), AnzeigeDpi));
        dialogs->answer(mrNo);
        f.reject();
    });
}

} // namespace
