/*
 * Tests for DateiAtomarSchreiben, AtomarTempName and DateiGanzLesen. Each write goes first to the
 * name AtomarTempName gives next to the target, and then takes the target's place by a rename. The
 * cases check that the old file is fully replaced and keeps its mode, and that failures leave the
 * old file and no temporary file. They also check that a lock on the temporary file holds off a
 * second writer, that a link at that name is not followed, and that parallel writers never mix
 * their bytes. The fixture's folder gives every test its own files.
 */
#include "foundation/files/atomic_file.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// pfad joins a name onto the test folder's root; modus reads a file's permission bits.
class AtomicFileTest : public ProgramFolderTest {
protected:
    QString pfad(const QString& name) const { return folder->root() + QLatin1Char('/') + name; }
    static mode_t modus(const QString& datei) {
        struct stat st {};
        ::stat(QFile::encodeName(datei).constData(), &st);
        // The mask drops the file-type bits and keeps permissions plus the setuid, setgid and
        // sticky bits, so a regular file with st_mode 0100664 gives 0664.
        return st.st_mode & 07777;
    }
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const QString ziel = pfad(QStringLiteral("Access.ini"));
    // A long first content followed by a short one proves the file is replaced whole, not
    // overwritten in place, which would leave a tail of 'a' bytes after "kurz".
    ASSERT_TRUE(DateiAtomarSchreiben(QByteArray(100000, 'a'), ziel));
    ASSERT_TRUE(DateiAtomarSchreiben("kurz", ziel));
    EXPECT_EQ(readFileBytes(ziel), QByteArray("kurz"));
    // Empty data still leaves a target file, of size 0.
    ASSERT_TRUE(DateiAtomarSchreiben({}, ziel));
    EXPECT_TRUE(QFileInfo::exists(ziel));
    EXPECT_EQ(QFileInfo(ziel).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(AtomarTempName(ziel)));
    EXPECT_EQ(AtomarTempName(ziel), ziel + QStringLiteral(".~neu"));
}

TEST_F(AtomicFileTest, KeepsTheModeOfTheOldFileUnlessOneIsGiven) {
    const QString ziel = pfad(QStringLiteral("geteilt.jx7"));
    // The mode is changed between two writes so the second write has a mode of its own to keep.
    ASSERT_TRUE(DateiAtomarSchreiben("1", ziel));
    ::chmod(QFile::encodeName(ziel).constData(), 0664);
    ASSERT_TRUE(DateiAtomarSchreiben("2", ziel));
    EXPECT_EQ(modus(ziel), 0664u);
    // A mode passed in wins over the old file's 0664.
    ASSERT_TRUE(DateiAtomarSchreiben("3", ziel, 0600));
    EXPECT_EQ(modus(ziel), 0600u);
    EXPECT_EQ(readFileBytes(ziel), QByteArray("3"));
}

TEST_F(AtomicFileTest, FailuresLeaveTheOldFileAndNoTemporaryFile) {
    // Inside a regular file no path can be created, so the write fails before it reaches the
    // rename.
    const QString datei = folder->writeFile(QStringLiteral("datei.txt"), "alt");
    // Tests run as root, so "cannot be written" is made by a parent that is a file.
    const QString unterDatei = datei + QStringLiteral("/neu.txt");
    EXPECT_FALSE(DateiAtomarSchreiben("neu", unterDatei));
    EXPECT_FALSE(QFileInfo::exists(AtomarTempName(unterDatei)));
    EXPECT_EQ(readFileBytes(datei), QByteArray("alt"));

    // The rename fails: a non-empty folder has the target's name.
    const QString ordner = pfad(QStringLiteral("Ordner"));
    // The target name is a folder holding a subfolder, and the folder and its content must survive
    // the failed rename.
    QDir().mkpath(ordner + QStringLiteral("/drin"));
    EXPECT_FALSE(DateiAtomarSchreiben("neu", ordner));
    EXPECT_TRUE(QFileInfo(ordner + QStringLiteral("/drin")).isDir());
    EXPECT_FALSE(QFileInfo::exists(AtomarTempName(ordner)));

    // An empty target name is refused.
    EXPECT_FALSE(DateiAtomarSchreiben("neu", QString()));
}

TEST_F(AtomicFileTest, ASecondWriterFailsWhileTheFirstHoldsTheTemporaryFile) {
    const QString ziel = folder->writeFile(QStringLiteral("Jahrgang.jx7"), "alt");
    const QString temp = AtomarTempName(ziel);
    // Another program is writing: it holds the temporary file under its lock.
    const int fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "halb", 4), 4);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    // The write fails while the lock is held, and neither the target nor the other writer's
    // temporary file changes.
    EXPECT_FALSE(DateiAtomarSchreiben("meins", ziel));
    EXPECT_EQ(readFileBytes(ziel), QByteArray("alt"));
    EXPECT_EQ(readFileBytes(temp), QByteArray("halb")) << "the other writer's file is not touched";

    // Once that writer is gone, its leftover is taken over.
    ::close(fd);
    EXPECT_TRUE(DateiAtomarSchreiben("meins", ziel));
    EXPECT_EQ(readFileBytes(ziel), QByteArray("meins"));
    EXPECT_FALSE(QFileInfo::exists(temp));
}

TEST_F(AtomicFileTest, ATemporaryNameThatIsALinkIsNotFollowed) {
    const QString opfer = folder->writeFile(QStringLiteral("opfer.txt"), "unberuehrt");
    const QString ziel = pfad(QStringLiteral("ziel.txt"));
    // The temporary name is a symbolic link to another file; the write must fail without writing
    // through it and without creating the target.
    ASSERT_TRUE(QFile::link(opfer, AtomarTempName(ziel)));
    EXPECT_FALSE(DateiAtomarSchreiben("boese", ziel));
    EXPECT_EQ(readFileBytes(opfer), QByteArray("unberuehrt"));
    EXPECT_FALSE(QFileInfo::exists(ziel));
}

// Six threads each write 512 KiB of one letter ('A' + i) to the same target, held back by los so
// they start together; five rounds repeat the race.
TEST_F(AtomicFileTest, WritersOfOneTargetNeverMixTheirBytes) {
    const QString ziel = pfad(QStringLiteral("Jahrgang.jx7"));
    const int kSchreiber = 6;
    const qsizetype kGroesse = 512 * 1024;
    for (int runde = 0; runde < 5; ++runde) {
        std::atomic<int> erfolge{0};
        std::atomic<bool> los{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < kSchreiber; ++i) {
            threads.emplace_back([&, i] {
                const QByteArray inhalt(kGroesse, char('A' + i));
                while (!los)
                    std::this_thread::yield();
                if (DateiAtomarSchreiben(inhalt, ziel))
                    ++erfolge;
            });
        }
        los = true;
        for (auto& t : threads)
            t.join();
        // At least one writer must succeed. The others may fail on the lock.
        ASSERT_GE(erfolge.load(), 1);
        const QByteArray ergebnis = readFileBytes(ziel);
        ASSERT_EQ(ergebnis.size(), kGroesse);
        // All bytes equal the first byte, so the result came whole from a single writer.
        EXPECT_EQ(ergebnis.count(ergebnis.at(0)), kGroesse) << "round " << runde;
        EXPECT_FALSE(QFileInfo::exists(AtomarTempName(ziel)));
    }
}

TEST_F(AtomicFileTest, ReadsAWholeFileOrNothing) {
    // The buffer starts non-empty so the test can show that a failed read clears it.
    QByteArray daten = "vorher";
    const QString datei = folder->writeFile(QStringLiteral("ganz.bin"), QByteArray(70000, 'z'));
    ASSERT_TRUE(DateiGanzLesen(datei, daten));
    EXPECT_EQ(daten, QByteArray(70000, 'z'));
    EXPECT_FALSE(DateiGanzLesen(pfad(QStringLiteral("fehlt.bin")), daten));
    EXPECT_TRUE(daten.isEmpty());
    // A folder cannot be read as a file.
    EXPECT_FALSE(DateiGanzLesen(folder->root(), daten));
}

} // namespace
