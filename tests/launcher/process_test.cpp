// The launcher as a program of its own: the real shell starting a module, and the
// built Quorvant7 started as a process.
#include "foundation/core/shell.h"
#include "foundation/files/paths.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/launcher_state.h"
#include "launcher/single_instance.h"
#include "launcher/ui/recent_tile_frame.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

namespace {

// QFile::copy does not overwrite, so the old target is removed first. The copy gets owner read,
// write and execute plus group read and execute, so it can be started.
bool kopieren(const QString& aQuelle, const QString& aZiel) {
    QFile::remove(aZiel);
    return QFile::copy(aQuelle, aZiel) &&
           QFile::setPermissions(aZiel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup);
}

// Polls aBedingung every 20 ms until it holds or aMs pass. It returns false only on timeout, and
// the condition is tested before the deadline, so one that already holds returns at once.
bool warten(const std::function<bool()>& aBedingung, int aMs) {
    const QDeadlineTimer frist(aMs);
    while (!aBedingung()) {
        if (frist.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

class LauncherRealStart : public LauncherWorld {
protected:
    // The stub's log variable is cleared so it does not reach programs started by later tests.
    void TearDown() override {
        qunsetenv("TAVENO_STUB_PROTOKOLL");
        LauncherWorld::TearDown();
    }
};

TEST_F(LauncherRealStart, ATileStartsTheModuleProgramWithTheFileAsOneArgument) {
    standardBenutzer();
    pfadeSetzen();
    ASSERT_TRUE(kopieren(QStringLiteral(STUB_MODULE_PROGRAM), folder->programFolder() + QStringLiteral("Selvaro7")));
    // Umlaut, spaces and parentheses in the name show that the path reaches the program as one
    // argument.
    const QString datei = jahrgang(QStringLiteral("Jahrgang Bär 2027 (neu).jx7"));
    recent({{QStringLiteral("Admin"), QStringLiteral("Se"), QStringLiteral("Jahrgang Bär 2027 (neu).jx7"),
             QStringLiteral("12.12.2026 10:00")}});
    const QString protokoll = folder->root() + QStringLiteral("/argumente.txt");
    // The started stub inherits this variable and writes its arguments to that file.
    qputenv("TAVENO_STUB_PROTOKOLL", QFile::encodeName(protokoll));
    benutzerLaden();
    Benutzersitzung.FUserName = QStringLiteral("Admin");
    ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
    // No replacement shell is installed, so the click goes through the real shell and truly starts
    // the copied program.
    Shell::install(nullptr);

    TFormStart f;
    f.BereichZuletztFuellen();
    f.BereichZuletztAktualisieren();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ScopedDialogs boxen;
    QTest::mouseClick(f.FrameZuletzt[1]->LabelDatei, Qt::LeftButton);

    // The start window hides once it has started the module.
    EXPECT_FALSE(f.isVisible());
    ASSERT_TRUE(warten([&] { return QFile::exists(protokoll); }, 20000));
    // The stub logs each argument on its own line, so a single "/file:" line with the whole path
    // means the path was not split.
    EXPECT_EQ(QString::fromLocal8Bit(readFileBytes(protokoll)), QStringLiteral("/file:") + datei + QLatin1Char('\n'));
}

class LauncherProcess : public LauncherWorld {};

TEST_F(LauncherProcess, SignsInFromTheCommandLineWithoutShowingThePassword) {
    const QString programm = folder->programFolder() + QStringLiteral("Quorvant7");
    ASSERT_TRUE(kopieren(QStringLiteral(QUORVANT7_PROGRAM), programm));
    grundIni(13);
    const QString passwort = standardPasswort();
    ASSERT_FALSE(passwort.isEmpty());

    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    kind.setProcessEnvironment(umgebung); // HOME and the XDG folders are the test's fresh ones
    // Merged channels let the failure messages below show everything the child printed.
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(programm, {QStringLiteral("/user:Admin"), QStringLiteral("/password:") + passwort});
    ASSERT_TRUE(kind.waitForStarted(10000));
    const qint64 pid = kind.processId();

    const QString letzter = lokal(QStringLiteral("LastUser.txt"));
    const QString token = lokal(QStringLiteral("UserToken.json"));
    // Both files appear only after the sign-in from the command line has finished.
    const bool geschrieben = warten([&] { return QFile::exists(letzter) && QFile::exists(token); }, 30000);

    // The command line is read while the child still runs, to check that the password no longer
    // appears there.
    const QByteArray befehlszeile = readFileBytes(QStringLiteral("/proc/%1/cmdline").arg(pid));
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    // With the child running, this process must find another instance, show the message and return
    // false.
    const bool zweiter = EinzelinstanzSichern();
    ASSERT_EQ(kind.state(), QProcess::Running) << kind.readAll().toStdString();
    kind.kill(); // by its process id
    kind.waitForFinished(10000);

    // The results are checked only after the child is killed, so a failing check does not leave it
    // running.
    ASSERT_TRUE(geschrieben) << kind.readAll().toStdString();
    EXPECT_EQ(readFileBytes(letzter), QByteArray("Admin\r\n"));
    EXPECT_TRUE(readFileBytes(token).contains("\"username\":\"Admin\""));
    EXPECT_TRUE(befehlszeile.contains("/user:Admin"));
    EXPECT_TRUE(befehlszeile.contains("/password:"));
    EXPECT_FALSE(befehlszeile.contains(passwort.toUtf8()));
    EXPECT_FALSE(zweiter);
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Anwendung wird bereits ausgeführt!")});
}

} // namespace
