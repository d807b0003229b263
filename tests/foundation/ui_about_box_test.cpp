/*
 * Tests the module info dialog TFormModulInfo: the module label and version text it shows for a
 * module number, and whether its timer closes it. ModulInfoZeigen opens the dialog modally, so
 * each case first registers a handler with ScriptedWindows that checks the labels and clicks OK.
 * The fixture points the program path at a Quorvant7 file in the test program folder.
 */
#include "foundation/ui/about_box.h"

#include "tests/support/program_folder.h"
#include "tests/support/scripted_windows.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AboutBoxTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The second test writes this Quorvant7 file to give a module without a program of its own
        // a file to take the date from.
        folder->environment.program = folder->programFolder() + QStringLiteral("Quorvant7");
    }
    ScriptedWindows fenster;
};

TEST_F(AboutBoxTest, ShowsModuleAndTheDateOfItsProgramFile) {
    const QString programm = folder->writeFile(QStringLiteral("Programm/Selvaro7"), "x");
    QFile f(programm);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // This modification time is what module 8 shows in its version label: 2026-03-07 becomes
    // "260307" in "7 (260307)".
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 3, 7), QTime(10, 0)), QFileDevice::FileModificationTime));
    f.close();

    // Only module 8 has its program file written (Programm/Selvaro7), so only it gets a date; the
    // other modules show "7 ()" with nothing between the parentheses.
    const struct Case {
        int modul;
        const char* label;
        const char* version;
    } cases[] = {
        {8, "Modul Selvaro / Prüfungsplanung", "7 (260307)"},
        {5, "Modul Oberstufenverwaltung", "7 ()"}, // program file missing
        {61, "Modul Kursblockung", "7 ()"},
        {99, "Modulverwaltung", "7 ()"},
    };
    for (const Case& c : cases) {
        // The handler runs while the dialog is open, checks every label, closes it with OK and
        // returns the dialog's result; each ModulInfoZeigen call must show exactly one dialog.
        fenster.every([&](QDialog& d) {
            auto& box = dynamic_cast<TFormModulInfo&>(d);
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Info über Quorvant"));
            EXPECT_EQ(box.LabelModul->text(), QString::fromUtf8(c.label));
            EXPECT_EQ(box.LabelVersion->text(), QLatin1String(c.version));
            EXPECT_EQ(box.LabelProdukt->text(), QStringLiteral("Taveno Quorvant"));
            EXPECT_EQ(box.LabelCompile->text(), QStringLiteral("(r)"));
            QTest::mouseClick(box.ButtonOk, Qt::LeftButton);
            return box.result();
        });
        ModulInfoZeigen(c.modul, 0);
        EXPECT_EQ(fenster.shown(), 1) << c.modul;
    }
}

TEST_F(AboutBoxTest, OwnFileForModulesWithoutAProgramOfTheirOwn) {
    folder->writeFile(QStringLiteral("Programm/Quorvant7"), "x");
    TFormModulInfo box(4, 0);
    EXPECT_EQ(box.LabelModul->text(), QStringLiteral("Modul Aufsichtsplan"));
    // Module 4 reads the date from the Quorvant7 file written above, so the parentheses must not
    // be empty.
    EXPECT_NE(box.LabelVersion->text(), QStringLiteral("7 ()"));
}

// The timer closes the box after 3 seconds only when asked to.
TEST_F(AboutBoxTest, TimerClosesOnlyWhenAsked) {
    for (int schliessen : {0, 1}) {
        // In both cases the timer is running at 3000 ms; only with schliessen 1 does its timeout
        // close the box.
        TFormModulInfo box(8, schliessen);
        EXPECT_EQ(box.Timer1->interval(), 3000);
        EXPECT_TRUE(box.Timer1->isActive());
        // The timer's own action is what counts, not the wall clock: run it quickly.
        box.Timer1->start(20);
        box.show();
        // Waits for the box to close; the check below says whether it did.
        (void)QTest::qWaitFor([&] { return !box.isVisible(); }, 2000);
        EXPECT_EQ(box.isVisible(), schliessen == 0) << schliessen;
    }
}

} // namespace
