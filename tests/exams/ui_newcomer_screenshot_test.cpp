// A screenshot of the examination planning window at its designed size. Not part of any
// label: scripts/screenshots newcomer runs it under Xvfb.
#include "tests/exams/planning_window_fixture.h"
#include "tests/support/screen_grab.h"

namespace {

using DISABLED_NewcomerScreenshotPlanning = PlanningWindowTest;

TEST_F(DISABLED_NewcomerScreenshotPlanning, PlanningWindowAtItsDesignedSize) {
    const QString ordner = AufnahmeOrdner(QStringLiteral("newcomer-screens"));
    installExamPlan(generateExamPlan(fullExamPlanOptions(3)));
    dialogs->answer(mrOk); // the subject-teacher warning, when there is one
    Planen([&](TFormPruefungplanung& f) {
        EXPECT_TRUE(FensterAufnehmen(f, ordner, QStringLiteral("planning-1040x700")));
        dialogs->answer(mrNo);
        f.reject();
    });
}

} // namespace
