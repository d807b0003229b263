/*
 * Tests NetzdateiSchreibrechtePruefen, which decides whether the launcher may write the shared
 * Netz.ini in the data folder and records the result in NetzSchreibbar. Each test prepares the
 * file as missing, writable, read-only or a pipe. It then runs the check inside a ScopedDialogs,
 * which records the message boxes and answers them from a queue. The tests assert the flag, the
 * exact error text and, where a file exists, that its bytes are left unchanged.
 */
#include "foundation/files/paths.h"
#include "launcher/launcher_state.h"
#include "launcher/network_file_check.h"
#include "tests/launcher/launcher_fixture.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

class LauncherNetworkFile : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        // The launcher paths are set on top of the base world, before any test places its Netz.ini
        // or runs the check.
        pfadeSetzen();
    }
    // The tests write the file as "Programm/Daten/Netz.ini" under the test folder and read it back
    // through this path, so both must name the same file.
    QString netz() const { return daten(QStringLiteral("Netz.ini")); }

    // Windows line ends, an umlaut in the ANSI code page and no final line break.
    static QByteArray inhalt() {
        // Comparing these bytes afterwards catches any rewrite that would re-encode the text,
        // normalise the line ends or add a final break.
        return QByteArray("[NetzEinstellungen]\r\nPfadInstall=0\r\n[Login Jahrgaenge]\r\nAbi.gx7=J\xF6rg");
    }
};

TEST_F(LauncherNetworkFile, AMissingFileCountsAsWritable) {
    ScopedDialogs boxen;
    // With no file at all, the check must report write access and must not create the file.
    NetzdateiSchreibrechtePruefen();
    EXPECT_TRUE(NetzSchreibbar);
    EXPECT_FALSE(QFile::exists(netz()));
}

TEST_F(LauncherNetworkFile, AWritableFileStaysByteForByteAndKeepsItsTime) {
    folder->writeFile(QStringLiteral("Programm/Daten/Netz.ini"), inhalt());
    QFile datei(netz());
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    // The time is moved three days back so that any write by the check would show as a newer time;
    // it is compared in whole seconds.
    const QDateTime vorher = QDateTime::currentDateTime().addDays(-3);
    ASSERT_TRUE(datei.setFileTime(vorher, QFileDevice::FileModificationTime));
    datei.close();

    ScopedDialogs boxen;
    NetzdateiSchreibrechtePruefen();

    EXPECT_TRUE(NetzSchreibbar);
    EXPECT_EQ(readFileBytes(netz()), inhalt());
    EXPECT_EQ(QFileInfo(netz()).lastModified().toSecsSinceEpoch(), vorher.toSecsSinceEpoch());
}

TEST_F(LauncherNetworkFile, AReadOnlyFileGivesTheFirstMessage) {
    folder->writeFile(QStringLiteral("Programm/Daten/Netz.ini"), inhalt());
    // Under root an open would still succeed, so this case expects the check to react to the
    // missing write bits themselves.
    ASSERT_EQ(::chmod(QFile::encodeName(netz()).constData(), 0444), 0);
    ScopedDialogs boxen;
    // Queues the OK for the single error box this case expects.
    boxen->answer(mrOk);

    NetzdateiSchreibrechtePruefen();

    EXPECT_FALSE(NetzSchreibbar);
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().first().kind, MessageKind::Error);
    // The text is compared verbatim, including its "\n\r" break pairs and the full path of the
    // file.
    EXPECT_EQ(boxen->shown().first().text,
              QStringLiteral("Sie haben keine Schreibrechte für die Netzdatei (") + netz() +
                  QStringLiteral(").\n\rDie Datei ist vermutlich schreibgeschützt.\n\r\n\rBitte sprechen Sie mit "
                                 "Ihrem Systemadministrator!"));
    EXPECT_EQ(readFileBytes(netz()), inhalt());
}

TEST_F(LauncherNetworkFile, AFileThatCannotBeOpenedForWritingGivesTheSecondMessage) {
    // The tests run as root, whom a missing write bit does not stop: a pipe without
    // a reader refuses a writer for anybody.
    ASSERT_EQ(::mkfifo(QFile::encodeName(netz()).constData(), 0666), 0);
    ScopedDialogs boxen;
    boxen->answer(mrOk);

    NetzdateiSchreibrechtePruefen();

    EXPECT_FALSE(NetzSchreibbar);
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Sie haben keine Schreibrechte für die Netzdatei (") + netz() +
                          QStringLiteral(").\r\nFür die Arbeit mit dem Quorvant benötigen Sie Änderungsrechte für "
                                         "das Datenverzeichnis.\r\n\r\nBitte sprechen Sie mit Ihrem "
                                         "Systemadministrator!")});
}

} // namespace
