// A tile of the start window starting the real Selvaro7 under Xvfb: the course program
// opens the year group with the launcher's sign-in, without asking again. Not part of
// any label: scripts/screenshots launcher runs it and keeps a picture of the screen.
#include "foundation/core/environment.h"
#include "foundation/core/shell.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/users/project_status.h"
#include "foundation/users/user_session.h"
#include "launcher/launcher_state.h"
#include "launcher/ui/recent_tile_frame.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <csignal>

namespace {

// The process ids of the programs started from aProgramm.
QList<int> laufendeProgramme(const QString& aProgramm) {
    QList<int> pids;
    for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool zahl = false;
        const int pid = eintrag.toInt(&zahl);
        if (zahl && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == aProgramm)
            pids.append(pid);
    }
    return pids;
}

class DISABLED_LauncherStartsSelvaro7 : public LauncherWorld {};

TEST_F(DISABLED_LauncherStartsSelvaro7, TheYearGroupOpensWithoutASecondSignIn) {
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/launcher-screens");
    QDir().mkpath(ordner);
    // The course program runs on the real clock and the machine's identity: the token
    // is made for them.
    const Environment echt;
    folder->environment.login = echt.loginName();
    folder->environment.machine = echt.machineId();
    folder->clock.time = QDateTime::currentDateTime();
    standardBenutzer();
    grundIni(13);
    pfadeSetzen();
    const QString programm = folder->programFolder() + QStringLiteral("Selvaro7");
    ASSERT_TRUE(QFile::copy(QStringLiteral(SELVARO7_PROGRAM), programm));
    const QString name = QStringLiteral("Jahrgang 10 Bär (2027).jx7");
    QDir().mkpath(PfadJahrgaenge);
    const QString datei = PfadJahrgaenge + QLatin1Char('/') + name;
    const QString passwort = IniTextLesen(folder->systemFolder() + QStringLiteral("/Standardwerte.ini"),
                                          QStringLiteral("Standardwerte"), QStringLiteral("Dateipasswort"), {});
    ASSERT_TRUE(GenerierterJahrgangSpeichern(datei, passwort, QStringLiteral("[Einstellungen]\r\nJahrgang=10\r\n")));
    recent({{QStringLiteral("Admin"), QStringLiteral("Se"), name, QStringLiteral("12.12.2026 10:00")}});

    // Signed in as the launcher leaves it.
    benutzerLaden();
    Benutzersitzung.FUserName = QStringLiteral("Admin");
    Benutzersitzung.ErzeugeUserToken();
    LetztenBenutzerSpeichern(QStringLiteral("Admin"), lokal(QStringLiteral("LastUser.txt")));
    UserTokenSpeichern(Benutzersitzung.FUserToken, lokal(QStringLiteral("UserToken.json")));
    ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
    Shell::install(nullptr);

    TFormStart f;
    f.BereichZuletztFuellen();
    f.BereichZuletztAktualisieren();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ScopedDialogs boxen;
    QTest::mouseClick(f.FrameZuletzt[1]->LabelDatei, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());

    // The course program registers the open year group under the signed-in user; a
    // sign-in dialog would keep it from getting there.
    const QString zugriff = QStringLiteral("\"%1\"; \"Se\"; \"Admin\"").arg(name);
    const QDeadlineTimer frist(60000);
    bool registriert = false;
    while (!registriert && !frist.hasExpired()) {
        QTest::qWait(200);
        registriert = readFileBytes(DateiAccessIni).contains(zugriff.toUtf8());
    }
    QTest::qWait(3000); // the main window painted
    const QImage bild = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString bildDatei = ordner + QStringLiteral("/selvaro7-from-tile.png");
    EXPECT_TRUE(bild.save(bildDatei));
    std::printf("%s\n", qPrintable(bildDatei));
    const QList<int> pids = laufendeProgramme(QFileInfo(programm).canonicalFilePath());
    for (const int pid : pids)
        ::kill(pid, SIGTERM);
    EXPECT_TRUE(registriert) << readFileBytes(DateiAccessIni).toStdString();
    EXPECT_EQ(pids.size(), 1);
}

} // namespace
