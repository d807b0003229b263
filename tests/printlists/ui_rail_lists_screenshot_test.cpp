// Screenshots of the rail lists on a generated year group: the preview of the rail
// occupancy and exported pages of the other three. Not part of any label:
// scripts/screenshots rail-lists runs it under Xvfb.
#include "tests/printlists/rail_lists_fixture.h"
#include "tests/printlists/screenshot_helpers.h"

#include "printlists/collision_matrix.h"
#include "printlists/hours_list.h"
#include "printlists/rail_student_list.h"
#include "tests/support/course_allotment.h"

#include <QPrintPreviewWidget>

namespace {

// With the DISABLED_ prefix gtest runs this only when disabled tests are requested.
class DISABLED_RailListsScreenshot : public RailListsTest {
protected:
    static QString ziel(const QString& name) { return ScreenshotZiel("rail-lists-screens", name); }
};

TEST_F(DISABLED_RailListsScreenshot, RailOccupancyPreviewAndListPages) {
    // A fixed seed and student count make the generated year group the same on every run, so
    // screenshots from different runs can be compared.
    YearGroupOptions optionen;
    optionen.seed = 27;
    optionen.students = 120;
    YearGroup jg = generateYearGroup(optionen);
    KurseReihumZuteilen(jg);
    // The generated arrays go into the subject, course, student and rail files, and every table is
    // then rebuilt from its array so the lists read the generated data.
    FaecherDatei->Data.FromArray(jg.subjects.get(), jg.subjectCount);
    KurseDatei->Data.FromArray(jg.courses.get(), jg.courseCount);
    SchuelerDatei->Data.FromArray(jg.students.get(), jg.studentCount);
    SchienenDatei->Data.FromArray(jg.rails.get());
    for (TBasisDatei* d : TabellenDateien())
        d->TableIntoArray();

    Bedienen({[&](QDialog& d) {
        // The preview is enlarged, left to lay out, fitted to its view and left to settle again
        // before the grab, so the picture shows whole pages at the larger size.
        d.resize(1100, 900);
        ScreenshotWarten();
        d.findChild<QPrintPreviewWidget*>()->fitInView();
        ScreenshotWarten();
        EXPECT_TRUE(d.grab().save(ziel("schienenbelegung.png")));
        d.reject();
    }});
    ::DrucklisteAufrufen(QStringLiteral("Schienenbelegung"));

    report::Report stunden;
    drucklisten::SchuelerlisteKursstundenEinrichten(stunden, faecher(), schueler(), 10);
    stunden.prepare();
    report::PngExportieren(stunden.prepared(), ziel("kursstunden.png"));

    QStringList namen;
    // Student numbers run from 1 to AnzSchueler inclusive, the range Name is called with here.
    for (int i = 1; i <= schueler().AnzSchueler; ++i)
        namen << schueler().Name(i);
    report::Report schienenliste;
    drucklisten::SchuelerlisteSchienenEinrichten(schienenliste, namen, faecher(), schueler(), schienen(), 10);
    schienenliste.prepare();
    report::PngExportieren(schienenliste.prepared(), ziel("schuelerliste-schienen.png"));

    // The collision matrix is computed first from the subjects of the courses and only then laid
    // out as a report.
    const auto matrix =
        drucklisten::KollisionsmatrixBerechnen(drucklisten::KursFaecher(kurse()), faecher(), schueler());
    report::Report kollision;
    drucklisten::KollisionsmatrixEinrichten(kollision, matrix, faecher(), 10);
    kollision.prepare();
    report::PngExportieren(kollision.prepared(), ziel("kollisionsmatrix.png"));
}

} // namespace
