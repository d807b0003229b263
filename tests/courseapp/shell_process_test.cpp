// The built program as the launcher starts it: copied into a program folder, given a
// year-group file and a fresh sign-in token.
#include "tests/courseapp/shell_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace {

using shell::ShellWorld;

class ShellProcess : public ShellWorld {
protected:
    void SetUp() override {
        ShellWorld::SetUp();
        // The program runs on the real clock and the machine's own identity, so the
        // token is made for them.
        const Environment echt;
        folder->environment.login = echt.loginName();
        folder->environment.machine = echt.machineId();
        folder->clock.time = QDateTime::currentDateTime();
    }
};

TEST_F(ShellProcess, StartedWithAFileAndATokenItRegistersTheProjectAndRunsUntilTerminated) {
    const QString programm = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Selvaro7");
    ASSERT_TRUE(QFileInfo(programm).isExecutable()) << programm.toStdString();
    const QString kopie = folder->programFolder() + QStringLiteral("Selvaro7");
    ASSERT_TRUE(QFile::copy(programm, kopie));
    const QString datei = jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    tokenSchreiben(QStringLiteral("Admin"));

    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    prozess.setProcessEnvironment(umgebung);
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(kopie, {QStringLiteral("/file:\"") + datei + QLatin1Char('"')});
    ASSERT_TRUE(prozess.waitForStarted(10000));

    const auto registriert = [this] {
        return !zugriffe().filter(QStringLiteral("\"Jahrgang10.jx7\"; \"Se\"; \"Admin\"")).isEmpty();
    };
    QElapsedTimer uhr;
    uhr.start();
    while (!registriert() && prozess.state() == QProcess::Running && uhr.elapsed() < 30000)
        prozess.waitForFinished(100);
    EXPECT_TRUE(registriert()) << prozess.readAll().toStdString();
    // Still running: its window waits for the user.
    EXPECT_FALSE(prozess.waitForFinished(500));
    EXPECT_EQ(prozess.state(), QProcess::Running);
    prozess.kill();
    prozess.waitForFinished(10000);
}

} // namespace
