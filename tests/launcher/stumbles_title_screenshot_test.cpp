// A screenshot of the open-password prompt that a tile of the launcher shows, with the
// title bar of the window manager, for looking at the whole title. Not part of any
// label: run it under Xvfb with a window manager (see scripts/screenshots).
#include "foundation/core/dialogs.h"
#include "foundation/ui/widget_dialogs.h"
#include "launcher/archive_files.h"
#include "launcher/ui/launcher_hooks.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/screen_grab.h"
#include "tests/support/scripted_windows.h"

#include <QDialog>

namespace {

class DISABLED_StumblesScreenshot : public LauncherWorld {};

TEST_F(DISABLED_StumblesScreenshot, OpenPasswordPromptOfATile) {
    const QString ordner = AufnahmeOrdner(QStringLiteral("stumbles"));
    const THooksAktiv hooks(LauncherHooks());
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    fenster.each([&](QDialog& d) {
        EXPECT_TRUE(FensterAufnehmen(d, ordner, QStringLiteral("open-password-prompt-%1").arg(d.width())));
        d.reject();
    });
    QString passwort;
    EXPECT_FALSE(ArchivPasswortHook(QStringLiteral("Wiederherstellen verschlüsselt"),
                                    QStringLiteral("Passwort Stundenplanprojekt:"), passwort, false, 0, 0));
}

} // namespace

namespace {

// The prompt through the dialog facility, as Selvaro7 asks for a year group's password
// when a tile starts it with the year group.
TEST_F(DISABLED_StumblesScreenshot, OpenPasswordPromptOfAYearGroup) {
    const QString ordner = AufnahmeOrdner(QStringLiteral("stumbles"));
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    fenster.each([&](QDialog& d) {
        EXPECT_TRUE(FensterAufnehmen(d, ordner, QStringLiteral("year-group-password-prompt-%1").arg(d.width())));
        d.reject();
    });
    DialogFacility* vorher = &DialogFacility::instance();
    WidgetDialogs echt;
    DialogFacility::install(&echt);
    QString passwort;
    EXPECT_FALSE(DialogFacility::instance().password(QStringLiteral("Wiederherstellen verschlüsselt"),
                                                     QStringLiteral("Passwort Jahrgangsdatei:"), passwort));
    DialogFacility::install(vorher);
}

} // namespace
