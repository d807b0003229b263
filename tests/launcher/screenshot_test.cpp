// Screenshots of the start window signed in, with tiles of three modules and their
// marks, at 96 and 144 ppi in a light and a dark style, and of the administration
// windows. Not part of any label:
// scripts/screenshots launcher runs it under Xvfb.
#include "foundation/crypto/maker_key.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/string_grid.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "foundation/view/display_settings.h"
#include "launcher/launcher_state.h"
#include "launcher/ui/menu_tree.h"
#include "launcher/ui/roles_window.h"
#include "launcher/ui/security_settings_window.h"
#include "launcher/ui/start_window.h"
#include "launcher/ui/user_list_window.h"

#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"
#include <QPushButton>

#include <QDir>
#include <QTest>

namespace {

// Picks the picture folder: the environment variable's value when it is set, else a
// "launcher-screens" folder under the system's temporary folder. mkpath creates missing parents,
// and its result is not checked, so a folder that cannot be made only shows later as a failed
// save.
QString bildordner() {
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/launcher-screens");
    QDir().mkpath(ordner);
    return ordner;
}

// Shows the window, waits until the window system has exposed it and then 200 ms more so layout
// and painting settle, grabs its contents into a PNG named aName, and prints the path to stdout so
// the calling script can collect it. The ASSERT_TRUE ends only this helper, not the test that
// called it.
void bildSpeichern(QWidget& aFenster, const QString& aName) {
    aFenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&aFenster));
    QTest::qWait(200);
    const QString datei = bildordner() + QLatin1Char('/') + aName + QStringLiteral(".png");
    EXPECT_TRUE(aFenster.grab().toImage().save(datei)) << datei.toStdString();
    std::printf("%s\n", qPrintable(datei));
}

// The DISABLED_ prefix makes googletest skip these tests in ordinary runs; they run only when
// disabled tests are asked for, for example with --gtest_also_run_disabled_tests.
class DISABLED_LauncherScreenshot : public LauncherWorld {};

TEST_F(DISABLED_LauncherScreenshot, StartWindowSignedInWithTiles) {
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/launcher-screens");
    QDir().mkpath(ordner);
    // Builds everything the start window reads before any window exists: installed programs, basic
    // data, paths, project and year files, the recent list and the access list.
    programme(
        {QStringLiteral("Tavrel7"), QStringLiteral("Miskor7"), QStringLiteral("Parelo7"), QStringLiteral("Selvaro7")});
    grundIni(13);
    pfadeSetzen();
    GrunddatenLesen();
    const QString datum = QStringLiteral("12.12.2026 14:35");
    QList<QStringList> zeilen;
    for (const char* name : {"Stundenplan 2026-27.tx7", "Vertretung Dezember.tx7", "Stundenplan Halbjahr 2.tx7"})
        projekt(QString::fromUtf8(name));
    for (const char* name : {"Abitur 2027.gx7", "Abitur 2028.gx7", "Jahrgang 9 2026.jx7", "Jahrgang 10 2026.jx7"})
        jahrgang(QString::fromUtf8(name));
    // Seven recent entries of one user spread over four module codes, so several tiles have rows
    // in the recent area.
    recent({{QStringLiteral("Anna"), QStringLiteral("Tv"), QStringLiteral("Stundenplan 2026-27.tx7"), datum},
            {QStringLiteral("Anna"), QStringLiteral("Wz"), QStringLiteral("Vertretung Dezember.tx7"), datum},
            {QStringLiteral("Anna"), QStringLiteral("Se"), QStringLiteral("Jahrgang 10 2026.jx7"), datum},
            {QStringLiteral("Anna"), QStringLiteral("Ot"), QStringLiteral("Abitur 2027.gx7"), datum},
            {QStringLiteral("Anna"), QStringLiteral("Tv"), QStringLiteral("Stundenplan Halbjahr 2.tx7"), datum},
            {QStringLiteral("Anna"), QStringLiteral("Ot"), QStringLiteral("Abitur 2028.gx7"), datum},
            {QStringLiteral("Anna"), QStringLiteral("Se"), QStringLiteral("Jahrgang 9 2026.jx7"), datum}});
    const QString jetzt = QStringLiteral("13.12.2026 07:30");
    // The access list records three files as in use by other users, one for reading and two for
    // editing.
    zugriff({{QStringLiteral("Stundenplan 2026-27.tx7"), QStringLiteral("Tv"), QStringLiteral("Bernd"), jetzt,
              QStringLiteral("Lesen")},
             {QStringLiteral("Abitur 2027.gx7"), QStringLiteral("Ot"), QStringLiteral("Carla"), jetzt,
              QStringLiteral("Bearbeiten")},
             {QStringLiteral("WzArbeit.mx7"), QStringLiteral("Wz"), QStringLiteral("Dirk"), jetzt,
              QStringLiteral("Bearbeiten")}});
    // Colours for two year files, keyed by file name, written into the program's global data file.
    folder->writeFile(QStringLiteral("Programm/Daten/MerkenGlobal.ini"),
                      "[JahrgangFarben]\r\nAbitur 2028.gx7=8388608\r\nJahrgang 9 2026.jx7=11854022\r\n");
    // The signed-in user and the project status manager are set before the loop, so every window
    // built in it sees the same state.
    Benutzersitzung.FUserName = QStringLiteral("Anna");
    ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);

    // Four pictures, one for each pair of resolution and style, named start-<style with spaces
    // turned to dashes>-<dpi>.png; for example "Tablet Dark" at 144 gives
    // start-Tablet-Dark-144.png.
    for (const int dpi : {96, 144}) {
        for (const QString& stil : {QStringLiteral("Lavender Classico"), QStringLiteral("Tablet Dark")}) {
            // Resolution and style are applied before the window is constructed, so the window is
            // built with them rather than changing afterwards.
            AnzeigeDpiSetzen(dpi);
            ASSERT_TRUE(StilAnwenden(stil));
            QFile::remove(AnzeigeIniDatei); // the designed size every time
            TFormStart fenster;
            TMenueAktionen keine;
            // Fills the menu tree with no actions bound, then updates the title and fills and
            // refreshes the recent area, the steps the window needs before it is shown.
            MenuebaumFuellen(fenster.MyVirtualStringTree1, fenster.ImageList24, keine);
            fenster.TitelAktualisieren();
            fenster.BereichZuletztFuellen();
            fenster.BereichZuletztAktualisieren();
            fenster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
            // The mouse rests on "Neues Projekt".
            TMyVirtualStringTree* baum = fenster.MyVirtualStringTree1;
            // Node 2 is both hovered and made current, so the picture shows hover and selection
            // together; the 300 ms wait lets the hover repaint before the grab.
            QTest::mouseMove(baum->viewport(), baum->visualItemRect(baum->FindeKnoten(2)).center());
            baum->setCurrentItem(baum->FindeKnoten(2));
            QTest::qWait(300);
            // The window is grabbed in place, not through bildSpeichern, so the hover and
            // selection set above are kept; a null image stops the test at once.
            const QImage bild = fenster.grab().toImage();
            ASSERT_FALSE(bild.isNull());
            const QString datei = ordner + QStringLiteral("/start-") +
                                  QString(stil).replace(QLatin1Char(' '), QLatin1Char('-')) + QLatin1Char('-') +
                                  QString::number(dpi) + QStringLiteral(".png");
            EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
            std::printf("%s\n", qPrintable(datei));
            // The window is the activation's: no boxes here.
            fenster.close();
        }
    }
}

// The user list, the user form, the roles grid and the security window.
TEST_F(DISABLED_LauncherScreenshot, AdministrationWindows) {
    // Five users with their roles, one of them with an extra true flag; "Admin" then signs in, so
    // every window opens with administrator rights.
    benutzerEinrichten({{"Admin", {QStringLiteral("Administrator")}},
                        {"Gast", {QStringLiteral("Gast")}},
                        {"Anna", {QStringLiteral("Stundenplaner"), QStringLiteral("Vertretungsplaner")}},
                        {"Bernd", {QStringLiteral("Oberstufe")}, true},
                        {"Carla", {QStringLiteral("Sekretariat")}}});
    Benutzersitzung.FUserName = QStringLiteral("Admin");
    // The security file turns year-file AES on before the security window opens. The maker key set
    // here is reset after the last window, so it does not carry into later tests.
    folder->writeFile(QStringLiteral("Programm/Daten/Sicherheit.ini"), "[Sicherheit]\r\nJahrgangAes=1\r\n");
    HerstellerSchluesselSetzen({});
    ScriptedWindows fenster;
    // One handler serves every dialog and picks the picture name by the dialog's type. The user
    // list selects row 3 and clicks Edit, which opens the user form inside this handler; that form
    // falls to the last branch. Each dialog is hidden and returns Rejected, so its caller goes on
    // as if it had been cancelled.
    fenster.every([](QDialog& d) {
        if (auto* liste = qobject_cast<TFormBenutzerverwaltungAnzeigen*>(&d)) {
            liste->GridBenutzer->SetRow(3);
            bildSpeichern(d, QStringLiteral("benutzerliste"));
            liste->ButtonBearbeiten->click();
        } else if (qobject_cast<TFormRollenverwaltungAnzeigen*>(&d)) {
            bildSpeichern(d, QStringLiteral("rollen"));
        } else if (qobject_cast<TFormSicherheitEinstellungen*>(&d)) {
            bildSpeichern(d, QStringLiteral("sicherheit"));
        } else {
            bildSpeichern(d, QStringLiteral("benutzerformular"));
        }
        d.hide();
        return int(QDialog::Rejected);
    });
    // The three calls open the windows one after another; the user form opens nested inside the
    // user list's turn.
    BenutzerverwaltungZeigen();
    RollenverwaltungZeigen();
    SicherheitEinstellungenZeigen(true);
    HerstellerSchluesselZuruecksetzen();
}

} // namespace
