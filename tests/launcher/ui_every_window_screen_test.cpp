// Every window of Quorvant7 on the small screens at "Sehr groß": the walk opens every
// command of the start window's menus and tree, and the commands of the windows they
// open, with the real message boxes and file dialogs, and every control of every window
// that opens is at least as large as it needs to be used, or reached by a scroll bar.
#include "foundation/core/hook_table.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/widget_dialogs.h"
#include "foundation/view/display_settings.h"
#include "launcher/ui/launcher_hooks.h"
#include "launcher/ui/main_routine.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/window_walk.h"

#include <QtTest/QTest>

namespace {

class EveryLauncherWindowOnSmallScreens : public LauncherWorld {
protected:
    void TearDown() override {
        StartfensterBedienerSetzen(nullptr);
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        LauncherWorld::TearDown();
    }
};

TEST_F(EveryLauncherWindowOnSmallScreens, EveryControlOfEveryWindowCanBeUsed) {
    standardBenutzer();
    grundIni(13);
    programme({QStringLiteral("Selvaro7")});
    const THooksAktiv hooks(LauncherHooks());
    for (const Bildschirm& b : kKleineBildschirme) {
        SCOPED_TRACE(b.name);
        TFormBasisKern::BildschirmFuerTestsSetzen(b.bereich, b.bereich);
        QDir().mkpath(lokal());
        QFile::remove(lokal(QStringLiteral("AnzeigeMo.ini")));
        IniZahlSchreiben(lokal(QStringLiteral("AnzeigeMo.ini")), QStringLiteral("Ansicht"), QStringLiteral("Dpi"), 144);
        QStringList gesehen;
        // Signed in by the command line: no window before the start window.
        ScriptedWindows keine;
        keine.none();
        StartfensterBedienerSetzen([&](TFormStart& f) {
            EXPECT_TRUE(QTest::qWaitFor([&f] { return f.AktivierungGelaufen(); }));
            QCoreApplication::processEvents();
            EXPECT_EQ(AnzeigeDpi, 144);
            SteuerelementeBedienbar(f, QStringLiteral("start window"));
            WidgetDialogs echt;
            DialogFacility* vorher = &DialogFacility::instance();
            DialogFacility::install(&echt);
            FensterRundgang rundgang;
            // The commands that end the program, or start another one in its place, are
            // no window; the display sizes change the scale the walk looks at.
            rundgang.Auslassen = {
                QStringLiteral("Beenden"),  QStringLiteral("Ende"), QStringLiteral("Programm beenden"),
                QStringLiteral("Standard"), QStringLiteral("Groß"), QStringLiteral("Sehr groß")};
            rundgang.Pruefen = SteuerelementeBedienbar;
            gesehen = rundgang.Gehen(f);
            DialogFacility::install(vorher);
        });
        EXPECT_EQ(ModulverwaltungAusfuehren(
                      {QStringLiteral("/user:Admin"), QStringLiteral("/password:") + standardPasswort()}),
                  0);
        const QString alle = gesehen.join(QLatin1Char('\n'));
        for (const char* titel : {"Benutzerverwaltung", "Grunddaten"})
            EXPECT_TRUE(alle.contains(QString::fromUtf8(titel))) << titel << "\n" << alle.toStdString();
        EXPECT_GT(gesehen.size(), 10) << alle.toStdString();
    }
}

} // namespace
