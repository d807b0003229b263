// Screenshots of the examination-subject lists on a generated exam plan: the preview
// of the collision matrix by subjects and an exported page of the examinee list. Not
// part of any label: scripts/screenshots exam-subject-lists runs it under Xvfb.
#include "tests/printlists/exam_subject_lists_fixture.h"
#include "tests/printlists/screenshot_helpers.h"

#include "printlists/examinee_list.h"
#include "printlists/report/template_reader.h"
#include "tests/support/exam_plan_generator.h"

#include <QPrintPreviewWidget>

namespace {

class DISABLED_ExamSubjectListsScreenshot : public ExamSubjectListsTest {
protected:
    static QString ziel(const QString& name) { return ScreenshotZiel("exam-subject-lists-screens", name); }
};

TEST_F(DISABLED_ExamSubjectListsScreenshot, MatrixPreviewAndExamineeList) {
    ExamPlanOptions optionen;
    optionen.seed = 38;
    installExamPlan(generateExamPlan(optionen));

    Bedienen({[](QDialog& d) { Klicken(d, "OKBtn"); },
              [&](QDialog& d) {
                  d.resize(1300, 900);
                  ScreenshotWarten();
                  d.findChild<QPrintPreviewWidget*>()->fitInView();
                  ScreenshotWarten();
                  EXPECT_TRUE(d.grab().save(ziel("pruefungs-kollisionsmatrix.png")));
                  d.reject();
              }});
    ::DrucklisteAufrufen(QStringLiteral("Prüfungsplan Kollisionsmatrix (nach Fächern)"));

    drucklisten::TPruefungsliste liste;
    liste.Einstellungen.Art = QStringLiteral("P1-P3");
    liste.Einstellungen.SortNachKurs = true;
    liste.Jahrgang = 10;
    liste.KopienNehmen();
    for (int f = 1; f <= 3; ++f)
        liste.Gewaehlt << liste.Faecher.Kurzform(f);
    report::Report bericht;
    report::VorlageLaden(bericht, Mitgeliefert());
    liste.BerichtEinrichten(bericht);
    liste.PlsFach = liste.Gewaehlt.value(0);
    liste.PlsKopfFuellen(bericht);
    bericht.prepare();
    report::PngExportieren(bericht.prepared(), ziel("pruefungsliste.png"));
}

} // namespace
