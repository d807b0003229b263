// A screenshot of the student timetables window with a plan. Not part of any label:
// scripts/screenshots timetables runs it under Xvfb.
#include "courseapp/ui/student_timetable_window.h"
#include "tests/courseapp/timetable_fixture.h"

#include <QImage>

namespace {

// The DISABLED_ prefix makes googletest skip this test unless disabled tests are asked for.
class DISABLED_TimetableScreenshot : public TimetableTest {};

TEST_F(DISABLED_TimetableScreenshot, WindowWithAPlan) {
    // Images go to the folder named by the environment variable, else to a folder under the system
    // temp path; mkpath creates it when missing.
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/timetable-screens");
    QDir().mkpath(ordner);
    SchuelerMit("Arndt", "Jana", {"MA1", "DE2", "EN3", "PH4"});
    SchuelerMit("Bauer", "Tim", {"MA1", "EN3"});
    Speichern({QStringLiteral("MA1;1;1;MUE;A12;0;"), QStringLiteral("MA1;1;2;MUE;A12;0;"),
               QStringLiteral("DE2;1;4;SCH;B03;0;"), QStringLiteral("EN3;2;1;KRA;A10;0;"),
               QStringLiteral("PH4;2;2;BEC;PH1;0;"), QStringLiteral("PH4;2;3;BEC;PH1;0;"),
               QStringLiteral("DE2;3;2;SCH;B03;0;"), QStringLiteral("MA1;3;3;MUE;A12;0;"),
               QStringLiteral("EN3;3;3;KRA;A10;0;"), QStringLiteral("DE2;4;1;SCH;B03;0;"),
               QStringLiteral("EN3;4;5;KRA;A10;0;"), QStringLiteral("MA1;5;2;MUE;A12;0;"),
               QStringLiteral("DE2;5;3;SCH;B03;0;")});
    // Queued before SchuelerPlaeneAufrufen opens the window; the handler runs once the dialog
    // shows.
    Bedienen({[&](QDialog& d) {
        d.resize(1000, 640);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        auto& f = dynamic_cast<TFormSchuelerPlan&>(d);
        // Clicks cell (1, 2) of the course grid and waits 300 ms so the repaint is in the grab.
        QTest::mouseClick(f.GridKurs->viewport(), Qt::LeftButton, {}, f.GridKurs->CellRect(1, 2).ToQRect().center());
        QTest::qWait(300);
        const QImage bild = d.grab().toImage();
        ASSERT_FALSE(bild.isNull());
        const QString datei = ordner + QStringLiteral("/timetable-window.png");
        EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
        // The path is printed so the calling script can find the image.
        std::printf("%s\n", qPrintable(datei));
        d.close();
    }});
    SchuelerPlaeneAufrufen();
}

} // namespace
