/*
 * Checks the per-run work folders: a name of a prefix and ten random digits, created private and
 * locked, never reusing a taken name, and removed again by the run that owns it. The stale
 * clean-up is tested against a mix of folders, files and links that must survive, and the in-use
 * probe against locks held deep below or reached only through a link. The fixture gives each test
 * an empty temp folder and sets ages against the test clock.
 */
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/files/paths.h"
#include "foundation/files/work_folders.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

class WorkFolders : public ProgramFolderTest {
protected:
    // Paths are reset before the temp folder is made, so no earlier test's PfadTemp leaks in.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        PfadeZuruecksetzen();
        temp = folder->makeFolder(QStringLiteral("Qv7Temp"));
    }
    void TearDown() override {
        ArbeitsordnerEntfernen();
        // Tests seed the global generator with fixed values; reseeding from entropy keeps those
        // draws from repeating in later tests.
        RandomGenerator::global().seed(RandomGenerator::entropySeed());
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }

    // Last write time relative to the test clock's now.
    void alterSetzen(const QString& pfad, qint64 sekunden) const {
        // Both access and modification time are set; flags 0 follow links, so on a link the
        // target's times change.
        const qint64 zeit = folder->clock.time.addSecs(-sekunden).toSecsSinceEpoch();
        const struct timespec zeiten[2] = {{zeit, 0}, {zeit, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0), 0) << pfad.toStdString();
    }
    QString ordnerMitInhalt(const QString& name) const {
        const QString pfad = temp + QLatin1Char('/') + name;
        // Content sits in a nested subfolder, so a folder only goes away if removal works
        // recursively.
        folder->writeFile(QStringLiteral("Qv7Temp/") + name + QStringLiteral("/Unterordner/Jahrgang.ini"), "x");
        return pfad;
    }

    QString temp;
};

constexpr qint64 kStunde = 3600;

} // namespace

TEST_F(WorkFolders, RandomDigitsFollowTheTextAndRepeatForASeed) {
    const QRegularExpression muster(QStringLiteral("^Se_[0-9]{10}$"));
    // The same seed must give the same pair of names again, and two draws in a row must differ.
    RandomGenerator::global().seed(99);
    const QString erster = ZufallsZiffernAnhaengen(QStringLiteral("Se_"));
    const QString zweiter = ZufallsZiffernAnhaengen(QStringLiteral("Se_"));
    EXPECT_TRUE(muster.match(erster).hasMatch()) << erster.toStdString();
    EXPECT_TRUE(muster.match(zweiter).hasMatch()) << zweiter.toStdString();
    EXPECT_NE(erster, zweiter);
    RandomGenerator::global().seed(99);
    EXPECT_EQ(ZufallsZiffernAnhaengen(QStringLiteral("Se_")), erster);
}

TEST_F(WorkFolders, EachRunGetsItsOwnPrivateLockedFolderAndRemovesOnlyThatOne) {
    PfadTemp = temp;
    const QString eigener = ArbeitsordnerAnlegen(QStringLiteral("Se"));
    TArbeitsordner andererLauf(QStringLiteral("Se"), temp);

    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Se_[0-9]{10}$")).match(QFileInfo(eigener).fileName()).hasMatch());
    EXPECT_EQ(QFileInfo(eigener).path(), temp);
    EXPECT_NE(eigener, andererLauf.Pfad());
    for (const QString& pfad : {eigener, andererLauf.Pfad()}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << pfad.toStdString();
        // The lock is held: nobody else gets it.
        QLockFile fremd(pfad + QLatin1Char('/') + TArbeitsordner::Sperrdateiname());
        // Stale time 0 keeps this probe from taking the lock over by judging it stale, so a failed
        // tryLock means the lock is really held.
        fremd.setStaleLockTime(0);
        EXPECT_FALSE(fremd.tryLock(0)) << pfad.toStdString();
    }

    folder->writeFile(QStringLiteral("Qv7Temp/") + QFileInfo(eigener).fileName() + QStringLiteral("/Jahrgang.ini"),
                      "x");
    // The own folder goes even with a file inside, while the second run's folder, same prefix and
    // parent, stays.
    ArbeitsordnerEntfernen();
    EXPECT_FALSE(QFileInfo::exists(eigener));
    EXPECT_TRUE(QFileInfo(andererLauf.Pfad()).isDir());

    const QString andererPfad = andererLauf.Pfad();
    andererLauf.Entfernen();
    EXPECT_FALSE(QFileInfo::exists(andererPfad));
}

TEST_F(WorkFolders, ATakenNameIsNeverReusedButDrawnAgain) {
    RandomGenerator::global().seed(7);
    const QString belegt = ZufallsZiffernAnhaengen(QStringLiteral("Se_"));
    folder->writeFile(QStringLiteral("Qv7Temp/") + belegt + QStringLiteral("/fremd.txt"), "bleibt");

    // Reseeding with 7 makes the first draw hit the taken name, so the folder must draw again and
    // leave the foreign folder and its file untouched, with no lock file put there.
    RandomGenerator::global().seed(7);
    TArbeitsordner ordner(QStringLiteral("Se"), temp);

    EXPECT_NE(QFileInfo(ordner.Pfad()).fileName(), belegt);
    EXPECT_EQ(readFileBytes(temp + QLatin1Char('/') + belegt + QStringLiteral("/fremd.txt")), QByteArray("bleibt"));
    EXPECT_FALSE(
        QFileInfo::exists(temp + QLatin1Char('/') + belegt + QLatin1Char('/') + TArbeitsordner::Sperrdateiname()));
}

TEST_F(WorkFolders, AFolderThatCannotBeCreatedRaises) {
    const QString keinOrdner = folder->writeFile(QStringLiteral("KeinOrdner"), "Datei");
    EXPECT_THROW(TArbeitsordner(QStringLiteral("Se"), keinOrdner), Fehler);
}

TEST_F(WorkFolders, StaleFoldersAreRemovedAndEverythingElseStays) {
    TArbeitsordner lebend(QStringLiteral("Se"), temp);
    alterSetzen(lebend.Pfad(), 25 * kStunde);

    // A crashed run leaves its lock file behind, naming a process id that may
    // even be alive again; only a held lock counts.
    const QString abgestuerzt = ordnerMitInhalt(QStringLiteral("Se_5555555555"));
    {
        QLockFile muster(folder->root() + QStringLiteral("/muster.lock"));
        // The bytes of a real lock file are copied; when this scope ends the lock is released,
        // leaving a copy that looks valid but that nobody holds.
        ASSERT_TRUE(muster.tryLock(0));
        folder->writeFile(QStringLiteral("Qv7Temp/Se_5555555555/") + TArbeitsordner::Sperrdateiname(),
                          readFileBytes(muster.fileName()));
    }
    alterSetzen(abgestuerzt, 25 * kStunde);

    const QString veraltet = ordnerMitInhalt(QStringLiteral("Se_0123456789"));
    alterSetzen(veraltet, 25 * kStunde);

    struct Bleibt {
        const char* name;
        qint64 alter;
    };
    // Each entry misses exactly one condition for removal: age, exactly ten digits after the
    // prefix, digits only, or the prefix at the start of the name.
    const Bleibt bleibende[] = {
        {"Se_2222222222", 24 * kStunde},  {"Se_3333333333", 25 * kStunde - 1}, // 24 whole hours
        {"Se_444444444", 25 * kStunde},                                        // 9 digits
        {"Se_44444444444", 25 * kStunde},                                      // 11 digits
        {"Se_66666x6666", 25 * kStunde},  {"Tv_6666666666", 25 * kStunde},     {"XSe_6666666666", 25 * kStunde},
    };
    for (const Bleibt& b : bleibende)
        alterSetzen(ordnerMitInhalt(QString::fromLatin1(b.name)), b.alter);

    // A file and a link under a matching name are no work folders.
    const QString datei = folder->writeFile(QStringLiteral("Qv7Temp/Se_7777777777"), "Datei");
    alterSetzen(datei, 25 * kStunde);
    const QString ziel = folder->writeFile(QStringLiteral("Eigene/Wichtig.txt"), "bleibt");
    const QString verweis = temp + QStringLiteral("/Se_8888888888");
    ASSERT_TRUE(QFile::link(QFileInfo(ziel).path(), verweis));
    // The age is set on the link's target folder, so the link looks old, yet neither the link nor
    // the file it leads to may be touched.
    alterSetzen(QFileInfo(ziel).path(), 25 * kStunde);

    AlteArbeitsordnerLoeschen(QStringLiteral("Se"), temp);

    EXPECT_FALSE(QFileInfo::exists(veraltet));
    EXPECT_FALSE(QFileInfo::exists(abgestuerzt));
    EXPECT_TRUE(QFileInfo(lebend.Pfad()).isDir());
    for (const Bleibt& b : bleibende)
        EXPECT_TRUE(QFileInfo(temp + QLatin1Char('/') + QString::fromLatin1(b.name)).isDir()) << b.name;
    EXPECT_TRUE(QFileInfo(datei).isFile());
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());
    EXPECT_EQ(readFileBytes(ziel), QByteArray("bleibt"));
}

TEST_F(WorkFolders, AHeldLockAnywhereBelowTheFolderCountsAsInUse) {
    const QString tief = folder->makeFolder(QStringLiteral("Qv7Temp/Se/Se_1234567890"));
    const QString woanders = folder->makeFolder(QStringLiteral("Woanders/Se_0000000001"));
    ASSERT_TRUE(QFile::link(folder->root() + QStringLiteral("/Woanders"), temp + QStringLiteral("/Verweis")));
    // With no lock held the answer is false, and a path that does not exist counts as not in use.
    EXPECT_FALSE(ArbeitsordnerDarinBenutzt(temp));
    EXPECT_FALSE(ArbeitsordnerDarinBenutzt(folder->root() + QStringLiteral("/Fehlt")));

    // A lock held outside, reached only through a link, is not ours to see.
    QLockFile fremd(woanders + QLatin1Char('/') + TArbeitsordner::Sperrdateiname());
    ASSERT_TRUE(fremd.tryLock(0));
    EXPECT_FALSE(ArbeitsordnerDarinBenutzt(temp));

    QLockFile laufend(tief + QLatin1Char('/') + TArbeitsordner::Sperrdateiname());
    ASSERT_TRUE(laufend.tryLock(0));
    // The lock sits two levels down and is still found from the temp folder as well as from its
    // own folder; after unlocking the answer is false again.
    EXPECT_TRUE(ArbeitsordnerDarinBenutzt(temp));
    EXPECT_TRUE(ArbeitsordnerDarinBenutzt(tief));
    laufend.unlock();
    EXPECT_FALSE(ArbeitsordnerDarinBenutzt(temp));
}
