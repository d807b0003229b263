// Screenshots of the main window with the course-blocking view, the subjects window, the
// password prompt over the wait box and a short message box. Not part of any label:
// scripts/screenshots newcomer runs it under Xvfb.
#include "courseapp/ui/main_window.h"
#include "courseapp/ui/subjects_window.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/password_dialogs.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/ui/widget_dialogs.h"
#include "tests/courseapp/master_data_fixture.h"
#include "tests/courseapp/shell_fixture.h"
#include "tests/support/screen_grab.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QTabWidget>

namespace {

// The DISABLED_ prefix makes googletest skip these tests unless it is run with
// --gtest_also_run_disabled_tests.
class DISABLED_NewcomerScreenshotShell : public shell::ShellJahrgangWorld {};

TEST_F(DISABLED_NewcomerScreenshotShell, MainWindowWithTheCourseBlockingView) {
    const QString ordner = AufnahmeOrdner(QStringLiteral("newcomer-screens"));
    ShellWorld::laufen(jahrgang10, [&](THauptForm& f) {
        // The designed size at 96 ppi, unscaled, which is the size named in the file name.
        f.resize(1084, 654);
        // Clicked only when unchecked, since a click toggles the view off again.
        if (!f.CheckBoxKursblockung->isChecked())
            f.CheckBoxKursblockung->click();
        EXPECT_TRUE(FensterAufnehmen(f, ordner, QStringLiteral("main-window-1084x654")));
        // Cleared before closing so the close runs with the year group counted as unchanged.
        JahrgangGeaendert = false;
        f.close();
    });
}

class DISABLED_NewcomerScreenshotSubjects : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        DeutschUndMathematik();
        Kurs("De1", "De", "MUE");
        Kurs("De2", "De", "SCH");
        Lehrer("MUE");
        Lehrer("SCH");
    }
};

TEST_F(DISABLED_NewcomerScreenshotSubjects, SubjectsWindowBothPages) {
    const QString ordner = AufnahmeOrdner(QStringLiteral("newcomer-screens"));
    // The script is given first; FachdateiBearbeiten then opens the window that it shoots on both
    // pages.
    Bedienen({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormFach&>(d);
        EXPECT_TRUE(FensterAufnehmen(f, ordner, QStringLiteral("subjects-details")));
        f.PageControl1->setCurrentIndex(1);
        EXPECT_TRUE(FensterAufnehmen(f, ordner, QStringLiteral("subjects-courses")));
        f.MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
}

TEST(DISABLED_NewcomerScreenshotBoxes, PromptOverTheWaitBoxAndAShortMessage) {
    const QString ordner = AufnahmeOrdner(QStringLiteral("newcomer-screens"));
    QString name = QStringLiteral("password-prompt-over-wait-box");
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    // name is captured by reference and read at each call, so reassigning it further down names
    // the later shot of the message box.
    fenster.each([&](QDialog& d) {
        EXPECT_TRUE(FensterAufnehmen(d, ordner, name));
        // The whole screen, for the wait box behind the prompt.
        EXPECT_TRUE(BildschirmAufnehmen(ordner, name + QStringLiteral("-screen")));
        d.reject();
    });
    // The wait box is shown first so the prompt opens over it; the wait box itself is shot after
    // the prompt has been rejected, then closed.
    TInfoBox* wartebox = nullptr;
    WarteboxZeigen(wartebox, QStringLiteral("Bitte warten..."));
    QString passwort;
    PasswortDialogZeigen(QStringLiteral("Wiederherstellen verschlüsselt"), QStringLiteral("Passwort:"), passwort, true);
    EXPECT_TRUE(FensterAufnehmen(*wartebox, ordner, QStringLiteral("wait-box")));
    WarteboxSchliessen(wartebox);
    // The real boxes are installed only for the message box and the previous facility is put back
    // right after it.
    DialogFacility* vorher = &DialogFacility::instance();
    WidgetDialogs echt;
    DialogFacility::install(&echt);
    name = QStringLiteral("message-fertig");
    DialogFacility::instance().message(MessageKind::Information, QStringLiteral("Fertig"), mbOK);
    DialogFacility::install(vorher);
}

} // namespace
