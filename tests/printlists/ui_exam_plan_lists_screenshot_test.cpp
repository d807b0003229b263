// A screenshot of the exam plan overview in the preview, on a generated plan. Not
// part of any label: scripts/screenshots exam-plan-lists runs it under Xvfb.
#include "tests/printlists/exam_plan_lists_fixture.h"
#include "tests/printlists/screenshot_helpers.h"

#include "courseapp/core/shell_globals.h"
#include "tests/support/exam_plan_generator.h"

#include <QDir>
#include <QPrintPreviewWidget>

namespace {

// The DISABLED_ prefix makes googletest skip this test unless disabled tests are requested, so
// only the screenshot script runs it.
class DISABLED_ExamPlanListsScreenshot : public ExamPlanListsTest {};

TEST_F(DISABLED_ExamPlanListsScreenshot, OverviewInThePreview) {
    ExamPlanOptions optionen;
    // A fixed seed, student count and bar count give the same generated plan on each run, so the
    // screenshots stay comparable.
    optionen.seed = 36;
    optionen.students = 80;
    optionen.bars = 6;
    installExamPlan(generateExamPlan(optionen));
    // JahrgangIniDatei is a global that outlives the test, so its old value is kept here and put
    // back at the end.
    const QString altIniDatei = JahrgangIniDatei;
    QDir().mkpath(folder->root() + "/arbeit");
    JahrgangIniDatei = folder->root() + "/arbeit/Jahrgang.ini";
    AuswahlDialogErsatz().AuswahlSort = [](TStringList&, TStringList& rechts, const QString&) {
        return !rechts.IsEmpty();
    };
    // The three steps answer the dialogs in the order they open: the settings dialog, the template
    // dialog and then the preview.
    Bedienen({[](QDialog& d) {
                  ScreenshotWarten();
                  d.grab().save(ScreenshotZiel("exam-plan-lists-screens", "einstellungen-gesamt.png"));
                  Klicken(d, "ButtonOk");
              },
              [](QDialog& d) { Klicken(d, "ButtonDrucken"); },
              [](QDialog& d) {
                  // The preview gets a fixed size and is fitted to it before the grab, with a wait
                  // after each change, so the image has a stable size and layout.
                  d.resize(1400, 950);
                  ScreenshotWarten();
                  d.findChild<QPrintPreviewWidget*>()->fitInView();
                  ScreenshotWarten();
                  EXPECT_TRUE(d.grab().save(ScreenshotZiel("exam-plan-lists-screens", "gesamtuebersicht.png")));
                  d.reject();
              }});
    ::DrucklisteAufrufen(QStringLiteral("Prüfungsplan Gesamtübersicht (mündliche Prüfung)"));
    JahrgangIniDatei = altIniDatei;
}

} // namespace
