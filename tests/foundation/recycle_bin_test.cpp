// The recycle bin: what goes there lands in Trash/files with its ".trashinfo", never
// over anything there; a move that fails leaves no ".trashinfo"; root moves another
// account's folder with that account's rights.
#include "foundation/files/recycle_bin.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QTemporaryDir>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Account and group given to every non-root folder in the root cases; ordnerVon and the chown of
// the data folder pair a non-zero uid with kKorbFremdeGruppe and uid 0 with group 0.
constexpr uid_t kKorbFremd = 65534;
constexpr gid_t kKorbFremdeGruppe = 65534;

// Fixture over ProgramFolderTest, whose folder supplies root(), writeFile, the clock and the
// paths; korb() is called anew for every path and never cached, so each check uses
// PapierkorbOrdner() as it stands at that moment.
class RecycleBin : public ProgramFolderTest {
protected:
    QString korb() const { return PapierkorbOrdner(); }
    // A folder below the root holding "inhalt.txt" with aInhalt.
    QString ordnerMitInhalt(const QString& aRelativ, const QByteArray& aInhalt) const {
        folder->writeFile(aRelativ + QStringLiteral("/inhalt.txt"), aInhalt);
        // Returns the folder, not the file, so callers move the whole folder; the fixed inner name
        // is what the checks read back as files/<name>/inhalt.txt.
        return folder->root() + QLatin1Char('/') + aRelativ;
    }
    QStringList eintraege(const QString& aTeil) const {
        // Hidden entries are left out and System keeps pipes and sockets; a missing folder gives
        // an empty list, which the failure checks take as "nothing made". Sorting by name lets the
        // result be compared with a sorted QStringList.
        return QDir(korb() + QLatin1Char('/') + aTeil)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }
    // The ".trashinfo" the bin must hold for aPfad, dated by the test's clock.
    QByteArray erwarteteInfo(const QString& aPfad) const {
        // Path is percent-encoded from the UTF-8 bytes with '/' kept, e.g. "Alte Daten ä" becomes
        // "Alte%20Daten%20%C3%A4"; the date is the fixture clock's time in ISO form, so an exact
        // match needs the bin to date by that same clock.
        return "[Trash Info]\nPath=" + QFile::encodeName(aPfad).toPercentEncoding("/") +
               "\nDeletionDate=" + folder->clock.time.toString(Qt::ISODate).toLatin1() + "\n";
    }
    static mode_t modus(const QString& aPfad) {
        struct stat st {};
        EXPECT_EQ(::lstat(QFile::encodeName(aPfad).constData(), &st), 0) << aPfad.toStdString();
        // lstat judges a link itself; the mask keeps the permission, setuid, setgid and sticky
        // bits and drops the file type. If lstat fails, the EXPECT records it and st stays zero,
        // so 0 is returned.
        return st.st_mode & 07777;
    }
};

TEST_F(RecycleBin, AFolderLandsInFilesWithItsInfo) {
    const struct {
        const char* name;
        const char* pfadImInfo; // the name as the ".trashinfo" spells it
    } faelle[] = {{"Daten", "Daten"}, {"Alte Daten ä", "Alte%20Daten%20%C3%A4"}, {"100%#?", "100%25%23%3F"}};
    for (const auto& f : faelle) {
        const QString name = QString::fromUtf8(f.name);
        const QString ordner = ordnerMitInhalt(QStringLiteral("Server/") + name, name.toUtf8());
        ASSERT_TRUE(InPapierkorbVerschieben(ordner)) << f.name << ": " << strerror(errno);
        EXPECT_FALSE(QFileInfo::exists(ordner)) << f.name;
        EXPECT_EQ(readFileBytes(korb() + QStringLiteral("/files/") + name + QStringLiteral("/inhalt.txt")),
                  name.toUtf8())
            << f.name;
        const QByteArray info = readFileBytes(korb() + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        EXPECT_EQ(info.toStdString(), erwarteteInfo(ordner).toStdString()) << f.name;
        // Pins the escaping apart from erwarteteInfo: the escaped name must follow "/Server/"
        // directly and end the line.
        EXPECT_TRUE(info.contains("/Server/" + QByteArray(f.pfadImInfo) + "\n")) << f.name << info.constData();
    }
    // Once folders have gone in, both folders of the bin must be exactly 0700.
    EXPECT_EQ(modus(korb() + QStringLiteral("/files")), 0700u);
    EXPECT_EQ(modus(korb() + QStringLiteral("/info")), 0700u);
}

TEST_F(RecycleBin, ASecondOfTheSameNameGetsAnotherName) {
    // A name in files/ without its ".trashinfo" is never gone over either.
    ASSERT_TRUE(QDir().mkpath(korb() + QStringLiteral("/files/Daten.2")));
    const struct {
        const char* ordner;
        const char* imKorb; // the name it must have there
    } faelle[] = {{"A/Daten", "Daten"}, {"B/Daten", "Daten.3"}, {"C/Daten", "Daten.4"}};
    for (const auto& f : faelle) {
        const QString ordner = ordnerMitInhalt(QString::fromLatin1(f.ordner), f.ordner);
        ASSERT_TRUE(InPapierkorbVerschieben(ordner)) << f.ordner << ": " << strerror(errno);
    }
    // Daten.2 is listed among the files from the start but never among the infos, since it never
    // had one.
    QStringList dateien{QStringLiteral("Daten.2")};
    QStringList infos;
    for (const auto& f : faelle) {
        const QString name = QString::fromLatin1(f.imKorb);
        dateien.append(name);
        infos.append(name + QStringLiteral(".trashinfo"));
        EXPECT_EQ(readFileBytes(korb() + QStringLiteral("/files/") + name + QStringLiteral("/inhalt.txt")),
                  QByteArray(f.ordner))
            << f.imKorb;
        EXPECT_EQ(readFileBytes(korb() + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo")).toStdString(),
                  erwarteteInfo(folder->root() + QLatin1Char('/') + QString::fromLatin1(f.ordner)).toStdString())
            << f.imKorb;
    }
    dateien.sort();
    infos.sort();
    EXPECT_EQ(eintraege(QStringLiteral("files")), dateien);
    EXPECT_EQ(eintraege(QStringLiteral("info")), infos);
    // The pre-existing Daten.2 must stay empty: no move wrote into it.
    EXPECT_TRUE(eintraege(QStringLiteral("files/Daten.2")).isEmpty());
}

TEST_F(RecycleBin, AFailedMoveLeavesNoInfo) {
    const QString da = ordnerMitInhalt(QStringLiteral("Server/Da"), "da");
    struct Fall {
        const char* fall;
        QString pfad;
        int fehler;
    };
    // A missing path gives ENOENT, a path below a regular file ENOTDIR, and the folder that holds
    // the bin itself EINVAL.
    std::vector<Fall> faelle = {
        {"missing", folder->root() + QStringLiteral("/Server/Fehlt"), ENOENT},
        {"below a file", folder->writeFile(QStringLiteral("Datei"), "x") + QStringLiteral("/Daten"), ENOTDIR},
        {"a folder into its own trash", QFileInfo(korb()).path(), EINVAL},
    };
    // Another file system: the move is refused, nothing is copied.
    struct stat heim {};
    struct stat shm {};
    // The EXDEV case is added only when /dev/shm lies on another device than the bin and is
    // writable; otherwise it is left out without a failure.
    if (::stat(QFile::encodeName(korb()).constData(), &heim) == 0 && ::stat("/dev/shm", &shm) == 0 &&
        heim.st_dev != shm.st_dev && ::access("/dev/shm", W_OK) == 0) {
        faelle.push_back({"another file system", QString(), EXDEV});
    }
    // Made whether or not the EXDEV case runs, and removed with everything in it when the test
    // ends.
    QTemporaryDir anderswo(QStringLiteral("/dev/shm/papierkorb-XXXXXX"));
    for (Fall& f : faelle) {
        if (f.fehler == EXDEV) {
            // The path is known only once anderswo exists; the "Innen" subfolder shows afterwards
            // that nothing was moved or taken apart.
            f.pfad = anderswo.path() + QStringLiteral("/Daten");
            ASSERT_TRUE(QDir().mkpath(f.pfad + QStringLiteral("/Innen")));
        }
        // errno is cleared so a stale value cannot pass the check, and read straight after the
        // call, before any other call can change it.
        errno = 0;
        const bool verschoben = InPapierkorbVerschieben(f.pfad);
        const int fehler = errno;
        EXPECT_FALSE(verschoben) << f.fall;
        EXPECT_EQ(fehler, f.fehler) << f.fall << ": " << strerror(fehler);
        EXPECT_TRUE(eintraege(QStringLiteral("info")).isEmpty()) << f.fall;
        // An empty files/ after the EXDEV case means no copy was left behind.
        EXPECT_TRUE(eintraege(QStringLiteral("files")).isEmpty()) << f.fall;
        if (f.fehler == EXDEV) {
            EXPECT_TRUE(QFileInfo(f.pfad + QStringLiteral("/Innen")).isDir()) << f.fall;
        }
    }
    // The unrelated folder made first must outlive every failed move.
    EXPECT_TRUE(QFileInfo(da + QStringLiteral("/inhalt.txt")).isFile());
}

// Root moving a data folder whose folder is another account's.
class RootRecycleBin : public RecycleBin {
protected:
    void SetUp() override {
        RecycleBin::SetUp();
        // The test is skipped unless the effective uid is 0; the root folder is then opened to
        // 0755 so the other account can pass through it.
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root works in another account's folder";
        // The way down is open to every account, as to a home folder.
        ASSERT_EQ(::chmod(QFile::encodeName(folder->root()).constData(), 0755), 0);
    }
    // A folder of aUid's (0755), made where missing.
    void ordnerVon(const QString& aOrdner, uid_t aUid) const {
        ASSERT_TRUE(QDir().mkpath(aOrdner));
        const QByteArray pfad = QFile::encodeName(aOrdner);
        // The mode is set again even when mkpath found the folder already there.
        ASSERT_EQ(::chown(pfad.constData(), aUid, aUid == 0 ? 0 : kKorbFremdeGruppe), 0);
        ASSERT_EQ(::chmod(pfad.constData(), 0755), 0);
    }
    static uid_t besitzer(const QString& aPfad) {
        struct stat st {};
        // uid_t(-1) on a failed lstat matches no account, so a missing file fails the owner check.
        return ::lstat(QFile::encodeName(aPfad).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
    }
};

TEST_F(RootRecycleBin, AFolderInAnotherAccountsFolderMovesWithItsRights) {
    const struct {
        const char* fall;
        uid_t eltern; // the account whose folder holds the data folder
        uid_t korb;   // the account whose folder holds the recycle bin
        bool verschoben;
    } faelle[] = {
        // Nobody may not write into root's bin: refused by the kernel, not done as root.
        {"nobody's folder, root's bin", kKorbFremd, 0, false},
        {"nobody's folder, nobody's bin", kKorbFremd, kKorbFremd, true},
        {"root's folder, root's bin", 0, 0, true},
    };
    // Each case gets fresh folders FallN: FallN is root's, FallN/Heim the eltern account's, and
    // FallN/Korb the korb account's.
    int i = 0;
    for (const auto& f : faelle) {
        const QString teil = QStringLiteral("Fall%1").arg(++i);
        const QString heim = folder->root() + QLatin1Char('/') + teil;
        const QString daten = folder->root() + QLatin1Char('/') + teil + QStringLiteral("/Heim");
        const QString xdg = heim + QStringLiteral("/Korb");
        ordnerVon(heim, 0);
        ordnerVon(daten, f.eltern);
        ordnerVon(xdg, f.korb);
        const QString ordner = ordnerMitInhalt(teil + QStringLiteral("/Heim/Daten"), "daten");
        // The data folder itself belongs to the account of the folder that holds it.
        ASSERT_EQ(::chown(QFile::encodeName(ordner).constData(), f.eltern, f.eltern == 0 ? 0 : kKorbFremdeGruppe), 0);
        // The bin is looked up under the Korb folder of this case, which is why the fixed name
        // "Daten.trashinfo" needs no number.
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));

        errno = 0;
        const bool verschoben = InPapierkorbVerschieben(ordner);
        const int fehler = errno;
        EXPECT_EQ(verschoben, f.verschoben) << f.fall << ": " << strerror(fehler);
        EXPECT_EQ(QFileInfo::exists(ordner), !f.verschoben) << f.fall;
        const QString info = korb() + QStringLiteral("/info/Daten.trashinfo");
        EXPECT_EQ(QFileInfo::exists(info), f.verschoben) << f.fall;
        if (f.verschoben) {
            EXPECT_EQ(readFileBytes(korb() + QStringLiteral("/files/Daten/inhalt.txt")), QByteArray("daten")) << f.fall;
            // What the bin made is the account's whose bin it is.
            EXPECT_EQ(besitzer(info), f.korb) << f.fall;
            EXPECT_EQ(besitzer(korb() + QStringLiteral("/files")), f.korb) << f.fall;
        } else {
            // A refused move must fail with EACCES and leave no info behind.
            EXPECT_EQ(fehler, EACCES) << f.fall << ": " << strerror(fehler);
            EXPECT_TRUE(eintraege(QStringLiteral("info")).isEmpty()) << f.fall;
        }
    }
}

} // namespace
