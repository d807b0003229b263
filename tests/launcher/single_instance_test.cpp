#include "launcher/single_instance.h"
#include "tests/launcher/launcher_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>

namespace {

class LauncherSingleInstance : public LauncherWorld {
protected:
    QString sperrdatei() const { return folder->root() + QStringLiteral("/runtime/Quorvant7"); }
};

TEST_F(LauncherSingleInstance, ASecondLauncherIsRefusedUntilTheFirstGivesTheLockBack) {
    ScopedDialogs boxen;
    ASSERT_TRUE(EinzelinstanzSichern());
    EXPECT_TRUE(QFile::exists(sperrdatei()));
    EXPECT_TRUE(boxen->shown().isEmpty());

    boxen->answer(mrOk);
    EXPECT_FALSE(EinzelinstanzSichern());
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Anwendung wird bereits ausgeführt!")});
    // The refused attempt leaves the first launcher's lock in place.
    QLockFile fremd(sperrdatei());
    EXPECT_FALSE(fremd.tryLock(0));

    EinzelinstanzFreigeben();
    EXPECT_FALSE(QFile::exists(sperrdatei()));
    EXPECT_TRUE(EinzelinstanzSichern());
}

TEST_F(LauncherSingleInstance, ADeadLaunchersLockIsTakenOver) {
    // A lock file of a process that no longer runs, written just now.
    folder->writeFile(QStringLiteral("runtime/Quorvant7"), "2147483000\nQuorvant7\n\n");
    ScopedDialogs boxen;
    EXPECT_TRUE(EinzelinstanzSichern());
    EXPECT_TRUE(boxen->shown().isEmpty());
}

TEST_F(LauncherSingleInstance, ARunningLaunchersOldLockIsNotStale) {
    // The lock of a running process that no file lock protects (a shared home
    // without them), written an hour ago: Qt's default would count it stale after
    // 30 seconds. The test's parent process stands in for the running launcher.
    const qint64 eltern = ::getppid();
    const QString name = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(eltern))).fileName();
    ASSERT_FALSE(name.isEmpty());
    folder->writeFile(QStringLiteral("runtime/Quorvant7"), QStringLiteral("%1\n%2\n\n").arg(eltern).arg(name).toUtf8());
    QFile datei(sperrdatei());
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(datei.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    datei.close();
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    EXPECT_FALSE(EinzelinstanzSichern());
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Anwendung wird bereits ausgeführt!")});
}

} // namespace
