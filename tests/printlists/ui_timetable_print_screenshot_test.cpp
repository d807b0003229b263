// A screenshot of a single timetable in the preview, on a generated year group with a
// seeded plan. Not part of any label: scripts/screenshots timetable-print runs it
// under Xvfb.
#include "tests/printlists/screenshot_helpers.h"
#include "tests/printlists/timetable_print_fixture.h"

#include "tests/support/course_allotment.h"
#include "tests/support/timetable_plan_generator.h"

#include <QLineEdit>
#include <QPrintPreviewWidget>

namespace {

class DISABLED_TimetablePrintScreenshot : public TimetablePrintTest {};

TEST_F(DISABLED_TimetablePrintScreenshot, SinglePlanInThePreview) {
    YearGroupOptions optionen;
    optionen.seed = 28;
    optionen.students = 120;
    YearGroup jg = generateYearGroup(optionen);
    KurseReihumZuteilen(jg);
    KurseDatei->Data.FromArray(jg.courses.get(), jg.courseCount);
    SchuelerDatei->Data.FromArray(jg.students.get(), jg.studentCount);
    for (TBasisDatei* d : TabellenDateien())
        d->TableIntoArray();
    m_ini->EraseSection(PlanSektion());
    int n = 0;
    for (const tRecPlanEintrag& e : generateTimetablePlan(jg, 28))
        m_ini->WriteString(PlanSektion(), QString::number(++n), PlanZeileBilden(e));
    const QString name = schueler().Name(1);
    AuswahlDialogErsatz().AuswahlDlg = [](TStringList&, TStringList& rechts, const QString&) {
        return !rechts.IsEmpty();
    };
    Bedienen({[](QDialog& d) {
                  Kind<QLineEdit>(d, "EditGueltigAb")->setText("01.02.2027");
                  d.grab().save(ScreenshotZiel("timetable-print-screens", "einstellungen.png"));
                  Klicken(d, "ButtonDrucken");
              },
              [](QDialog& d) { Klicken(d, "ButtonDrucken"); },
              [](QDialog& d) {
                  d.resize(1000, 1000);
                  ScreenshotWarten();
                  d.findChild<QPrintPreviewWidget*>()->fitInView();
                  ScreenshotWarten();
                  EXPECT_TRUE(d.grab().save(ScreenshotZiel("timetable-print-screens", "einzelplan.png")));
                  d.reject();
              }});
    boxen->answer(mrOk); // a double booking of the round-robin courses, should there be one
    ::DrucklisteAufrufen(QStringLiteral("Stundenplan Schüler (Einzelplan)"), name);
}

} // namespace
