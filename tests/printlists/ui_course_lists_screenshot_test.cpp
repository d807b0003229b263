// Screenshots of the course list's preview of a generated year group, the output
// dialog, and a page each of the list of all courses and the statistics. Not part
// of any label: scripts/screenshots course-lists runs it under Xvfb.
#include "tests/printlists/course_lists_fixture.h"
#include "tests/printlists/screenshot_helpers.h"
#include "tests/support/year_group_generator.h"

#include "printlists/all_courses_list.h"
#include "printlists/report/exports.h"
#include "printlists/report/template_reader.h"
#include "printlists/subject_statistics.h"

#include <QPrintPreviewWidget>

namespace {

// The DISABLED_ prefix makes GoogleTest skip these tests unless disabled tests are requested
// explicitly.
class DISABLED_CourseListScreenshot : public CourseListsTest {
protected:
    static QString Ziel(const QString& name) { return ScreenshotZiel("course-lists-screens", name); }

    void SetUp() override {
        CourseListsTest::SetUp();
        YearGroupOptions optionen;
        // A fixed seed yields the same year group, and so the same screenshots, on every run.
        optionen.seed = 26;
        optionen.students = 90;
        const YearGroup jg = generateYearGroup(optionen);
        const char* namen[] = {"Frau Dr. Weiß", "Herr Öztürk", "Frau Groß", "Herr Ußner", "Frau Bäcker"};
        // Creates 60 teachers, L01 to L60. Each gets a sample name chosen by i % 5, followed by
        // its number; for example, i = 7 gives L07 "Frau Groß 7".
        for (int i = 1; i <= 60; ++i)
            Lehrer(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')),
                   QString::fromUtf8(namen[i % 5]) + QStringLiteral(" %1").arg(i));
        for (int i = 1; i <= jg.subjectCount; ++i)
            Fach((*jg.subjects)[i].fKurzform.toString());
        for (int i = 1; i <= jg.courseCount; ++i) {
            const tRecSeKurs& k = (*jg.courses)[i];
            Kurs(k.kKurzform.toString(), k.kLangform.toString(), k.kFach.toString(), k.kKursleiter.toString());
        }
        // Uebernehmen is called once teachers, subjects and courses are entered. The students are
        // then written straight into SchuelerDatei.
        Uebernehmen();
        // Each choice into one of its subject's courses, in turn.
        for (int i = 1; i <= jg.studentCount; ++i) {
            tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[i];
            s = (*jg.students)[i];
            // Goes through the 15 choice slots. A slot with an empty subject, or with no course of
            // its subject, keeps the course it came with from the generator.
            for (int l = 1; l <= 15; ++l) {
                QStringList kurse;
                for (int k = 1; k <= jg.courseCount; ++k) {
                    if (!s.sFach[l].isEmpty() && (*jg.courses)[k].kFach == s.sFach[l])
                        kurse << (*jg.courses)[k].kKurzform.toString();
                }
                // The student's number picks among the matching courses to spread students over
                // them; with 3 courses, student 7 gets the one at index 7 % 3 = 1.
                if (!kurse.isEmpty())
                    s.sKurs[l] = kurse.at(i % kurse.size());
            }
        }
        // The count is set only after all records are written.
        SchuelerDatei->Arr.AnzSchueler = jg.studentCount;
    }
};

TEST_F(DISABLED_CourseListScreenshot, PreviewOfTheCourseList) {
    // The short name of the first course is passed to the list call.
    const QString kurs = KurseDatei->Arr.Kurzform(1);
    // Three dialogs are scripted in order: the first is handled by VorlageOk, the second is the
    // output dialog, which is saved before Drucken, and the third is the preview.
    Bedienen({VorlageOk,
              [&](QDialog& d) {
                  ScreenshotWarten();
                  EXPECT_TRUE(d.grab().save(Ziel("ausgabeformat.png")));
                  Klicken(d, "BitBtnDrucken");
              },
              [&](QDialog& d) {
                  // The preview is enlarged and then fitted, with a wait after each step, so the
                  // page is drawn at the grabbed size.
                  d.resize(1000, 900);
                  ScreenshotWarten();
                  d.findChild<QPrintPreviewWidget*>()->fitInView();
                  ScreenshotWarten();
                  EXPECT_TRUE(d.grab().save(Ziel("kursliste-vorschau.png")));
                  d.reject();
              }});
    ::DrucklisteAufrufen("Kursliste", kurs);

    // The list of all courses and the statistics are prepared directly, without dialogs, from one
    // set of course copies taken once.
    drucklisten::TKursKopien kopien;
    kopien.Nehmen();
    report::Report alle;
    drucklisten::ListeAllerKurseEinrichten(alle, kopien, 10);
    alle.prepare();
    report::PngExportieren(alle.prepared(), Ziel("liste-aller-kurse.png"));
    report::Report statistik;
    report::VorlageLaden(statistik, Mitgeliefert("SeFachwahlStatistik.fr3"));
    drucklisten::FachwahlstatistikEinrichten(statistik, kopien, 10);
    statistik.prepare();
    report::PngExportieren(statistik.prepared(), Ziel("fachwahlstatistik.png"));
}

} // namespace
