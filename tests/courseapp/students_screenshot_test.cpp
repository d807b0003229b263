// A screenshot of the students window with all three panes. Not part of any
// label: scripts/screenshots students runs it under Xvfb.
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_subjects_pane.h"
#include "tests/courseapp/students_fixture.h"

#include <QDir>
#include <QImage>

namespace {

// The DISABLED_ prefix on the fixture name makes googletest skip this test unless it is run with
// --gtest_also_run_disabled_tests.
class DISABLED_StudentsScreenshot : public StudentsWindowTest {};

TEST_F(DISABLED_StudentsScreenshot, WindowWithAllThreePanes) {
    // The image goes to the folder named by the environment variable if it is set, otherwise to a
    // folder under the system's temp path. mkpath creates any missing parent folders and also
    // succeeds when the folder already exists.
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/students-screens");
    QDir().mkpath(ordner);
    // Each row holds the class, surname, first name and gender, in that order. The lambda reads
    // them as n[0] and n[3], and Neu is given n[1] and n[2].
    const char* const namen[][4] = {
        {"10a", "Arndt", "Jana", "w"}, {"10a", "Bauer", "Tim", "m"},  {"10a", "Christ", "Lea", "w"},
        {"10b", "Dorn", "Paul", "m"},  {"10b", "Eckert", "Mia", "w"}, {"10b", "Fuchs", "Jonas", "m"},
        {"10c", "Graf", "Emma", "w"},  {"10c", "Hahn", "Luca", "m"},  {"10c", "Illner", "Sophie", "w"},
    };
    for (const auto& n : namen)
        Neu(QString::fromUtf8(n[1]), QString::fromUtf8(n[2]), [&](tRecSeSchueler& s) {
            s.sKlasse = n[0];
            s.sGeschlecht = n[3];
            s.sGeburtsdatum = "14.05.2010";
            s.sPLZ = "04109";
            s.sWohnort = "Leipzig";
            s.sStrasse = "Hauptstraße 12";
            const char* const faecher[] = {"DE", "MA", "EN", "KU"};
            // The subjects fill slots 1 to 4 (i + 1), so slot 0 is left as it is.
            for (int i = 0; i < 4; ++i)
                s.sFach[i + 1] = faecher[i];
            // Only slots 1 and 2 get a course, and only slot 1 gets exam subjects and marks. The
            // other slots stay empty.
            s.sKurs[2] = "MA10";
            s.sKurs[1] = "DE10";
            s.sPrFach[1] = "EN";
            s.sPrNote[1] = 2;
            s.sPrSFach[1] = "DE";
            s.sPrSNote[1] = 3;
            s.sPrSNoteJ[1] = 2;
        });
    // Both settings are written to the year group's ini before Oeffnen opens the window. One makes
    // the subject-choice pane visible and the other stores 5 under the student-number key.
    JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterFachVisible"), true);
    JahrgangIni->WriteInteger(QStringLiteral("Schülerdatei"), QStringLiteral("SchülerNr"), 5);
    Oeffnen({[&](QDialog& d) {
        d.resize(1290, 700);
        // An ASSERT inside the lambda returns only from the lambda. A failed exposure therefore
        // skips the grab and the save but still counts as a failure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        TFormSchueler& f = Fenster(d);
        // The subject choice beside the personal data, as a user would place it.
        f.FensterFachwahl()->move(f.FensterPersoenlich()->geometry().right() + 4, 0);
        f.Einpassen(f.FensterFachwahl());
        // The 300 ms wait lets the event loop handle the move and the fit before grab() paints the
        // dialog.
        QTest::qWait(300);
        const QImage bild = d.grab().toImage();
        ASSERT_FALSE(bild.isNull());
        const QString datei = ordner + QStringLiteral("/students-window.png");
        EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
        // The saved path is printed on stdout, apart from googletest's own output.
        std::printf("%s\n", qPrintable(datei));
        d.close();
    }});
}

} // namespace
