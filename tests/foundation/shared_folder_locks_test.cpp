// The lock files of a shared data folder: a second name of another file is refused
// as a link is, and a lock another account made is waited on, also where this
// account may only read it.
#include "tests/foundation/shared_folder_accounts.h"

#include <fcntl.h>
#include <sys/file.h>

namespace {

class SharedFolderLocks : public SharedFolder {};

} // namespace

// A hard link at the lock's name to a 0600 file of the saving account: the change
// is refused naming the lock, and that file is neither widened nor written.
TEST_F(SharedFolderLocks, ALockFileThatIsASecondNameOfAnotherFileIsRefusedAndLeftAsItWas) {
    for (const char* aktion : {"rollen", "benutzer", "access", "protokoll"})
        ASSERT_TRUE(alsKonto(kRoot, QString::fromLatin1(aktion), QStringLiteral("Start")));
    const struct {
        const char* aktion;
        const char* datei;
        const char* sperre;
        bool verweigert; // the log keeps its entry and only leaves its rotation
    } faelle[] = {
        {"benutzer", "benutzer.json", "Rechte.lock", true},
        {"rollen", "rollen.json", "Rechte.lock", true},
        {"access", "Access.ini", "Access.ini.lock", true},
        {"protokoll", "Sicherheitsprotokoll.txt", "Sicherheitsprotokoll.txt.lock", false},
    };
    const QString geheim = folder->writeFile(QStringLiteral("geheim.txt"), "geheim");
    ASSERT_TRUE(RechteSetzen(geheim, 0, 0, 0600));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const QString datei = ordner() + QLatin1Char('/') + QString::fromLatin1(f.datei);
        const QString sperre = ordner() + QLatin1Char('/') + QString::fromLatin1(f.sperre);
        ASSERT_TRUE(RechteSetzen(datei, 0, m_staff, 0666));
        QFile::remove(sperre);
        ASSERT_EQ(::link(QFile::encodeName(geheim).constData(), QFile::encodeName(sperre).constData()), 0);
        const QByteArray vorher = readFileBytes(datei);

        const QString meldung =
            MeldungVon([&] { ImOrdnerHandeln(ordner(), QString::fromLatin1(f.aktion), QStringLiteral("Neu")); });
        if (f.verweigert) {
            EXPECT_TRUE(meldung.contains(sperre)) << meldung.toStdString();
            EXPECT_TRUE(meldung.contains(QStringLiteral("weiterer Name"))) << meldung.toStdString();
            EXPECT_EQ(readFileBytes(datei), vorher) << "written without the lock";
        } else {
            EXPECT_EQ(meldung, QStringLiteral("<keine Meldung>"));
            EXPECT_TRUE(readFileBytes(datei).contains("von Neu"));
        }
        EXPECT_EQ(RechteVon(geheim).modus, mode_t(0600)) << "the other file was widened";
        EXPECT_EQ(readFileBytes(geheim), QByteArray("geheim"));
        QFile::remove(sperre);
    }
}

// A lock nobody made (0644): daemon opens it for reading only, and still waits
// while another program holds it, and takes it once it is free.
TEST_F(SharedFolderLocks, AnotherAccountsLockThatCanOnlyBeReadIsStillWaitedOn) {
    const QString sperre = folder->writeFile(QStringLiteral("Programm/Daten/Rechte.lock"), "");
    ASSERT_TRUE(RechteSetzen(sperre, kNobody.uid, kNobody.gid, 0644));
    const int fd = ::open(QFile::encodeName(sperre).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(alsKonto(kDaemon, QStringLiteral("sperre"), QStringLiteral("benutzer.json"), 022,
                         {{"TAVENO_MELDUNG", "belegt"}}));
    ::close(fd);
    EXPECT_TRUE(alsKonto(kDaemon, QStringLiteral("sperre"), QStringLiteral("benutzer.json"), 022));
    EXPECT_EQ(RechteVon(sperre).modus, mode_t(0644));
}
