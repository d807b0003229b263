// Screenshots of the network settings, the basic data for "Sachsen" and the start
// window at "Groß" and in "Tablet Dark". Not part of any label:
// scripts/screenshots launcher-settings runs them under Xvfb.
#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "foundation/ui/display_style.h"
#include "foundation/users/project_status.h"
#include "foundation/view/display_settings.h"
#include "launcher/ui/basic_data_window.h"
#include "launcher/ui/launcher_hooks.h"
#include "launcher/ui/menu_tree.h"
#include "launcher/ui/network_settings_window.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_settings_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTest>

#include <cstdio>

namespace {

void settingsScreenshotSave(QWidget& aFenster, const QString& aName) {
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/launcher-settings-screens");
    QDir().mkpath(ordner);
    aFenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&aFenster));
    QTest::qWait(200);
    const QString datei = ordner + QLatin1Char('/') + aName + QStringLiteral(".png");
    EXPECT_TRUE(aFenster.grab().toImage().save(datei)) << datei.toStdString();
    std::printf("%s\n", qPrintable(datei));
}

class DISABLED_LauncherSettingsScreenshot : public LauncherSettingsWorld {
protected:
    // On top of the settings fixture: basic data read, launcher hooks installed before any window
    // is made, three programs, one project and two year files with recent entries, and the project
    // status manager built from the access and recent files.
    void SetUp() override {
        LauncherSettingsWorld::SetUp();
        grundIni(13);
        GrunddatenLesen();
        LauncherHooks().Installieren();
        programme({QStringLiteral("Tavrel7"), QStringLiteral("Parelo7"), QStringLiteral("Selvaro7")});
        const QString datum = QStringLiteral("12.12.2026 14:35");
        projekt(QStringLiteral("Stundenplan 2026-27.tx7"));
        jahrgang(QStringLiteral("Abitur 2027.gx7"));
        jahrgang(QStringLiteral("Jahrgang 10 2026.jx7"));
        recent({{QStringLiteral("Admin"), QStringLiteral("Tv"), QStringLiteral("Stundenplan 2026-27.tx7"), datum},
                {QStringLiteral("Admin"), QStringLiteral("Se"), QStringLiteral("Jahrgang 10 2026.jx7"), datum},
                {QStringLiteral("Admin"), QStringLiteral("Ot"), QStringLiteral("Abitur 2027.gx7"), datum}});
        ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
    }
    // The start window as the launcher shows it after the activation.
    void settingsStartBild(TFormStart& aFenster, const QString& aName) {
        // Fills the menu tree with no actions bound and updates the title and the recent area
        // before the picture; closing the window is left to the caller.
        TMenueAktionen keine;
        MenuebaumFuellen(aFenster.MyVirtualStringTree1, aFenster.ImageList24, keine);
        aFenster.TitelAktualisieren();
        aFenster.BereichZuletztFuellen();
        aFenster.BereichZuletztAktualisieren();
        settingsScreenshotSave(aFenster, aName);
    }
};

TEST_F(DISABLED_LauncherSettingsScreenshot, NetworkSettingsAndBasicData) {
    // The network settings window is saved first; the basic data file is then rewritten with three
    // school types switched on, so the basic data window opens showing them.
    settingsFenster(ModulEinstellungenZeigen,
                    [](QDialog& d) { settingsScreenshotSave(d, QStringLiteral("netzeinstellungen")); });
    folder->writeFile(QStringLiteral("Programm/Daten/Grund.ini"),
                      "[Grunddaten]\r\nBundesland=13\r\nSchultypHs=1\r\nSchultypRs=1\r\nSchultypGy=1\r\n");
    settingsFenster(GrunddatenBearbeiten,
                    [](QDialog& d) { settingsScreenshotSave(d, QStringLiteral("grunddaten-sachsen")); });
}

TEST_F(DISABLED_LauncherSettingsScreenshot, StartWindowLargeAndDark) {
    {
        // The braces end the first window and its dialog guard before the second picture. The
        // large view is chosen by triggering the window's "AnsichtGross1" action.
        ScopedDialogs boxen;
        TFormStart fenster;
        fenster.findChild<QAction*>(QStringLiteral("AnsichtGross1"))->trigger();
        settingsStartBild(fenster, QStringLiteral("start-gross"));
        fenster.close();
    }
    // For the second picture: 96 ppi, the display file removed so no size saved by the first
    // window carries over, the dark style, and a freshly built window.
    AnzeigeDpiSetzen(96);
    QFile::remove(AnzeigeIniDatei);
    ASSERT_TRUE(StilAnwenden(QStringLiteral("Tablet Dark")));
    ScopedDialogs boxen;
    TFormStart fenster;
    settingsStartBild(fenster, QStringLiteral("start-tablet-dark"));
    fenster.close();
}

} // namespace
