// The launcher's own file steps in a data folder another account owns: the emergency
// start's removal of the work file and the write test of "Netz.ini" go by the names as
// given, with the owner's rights, never through his link into another folder; and a
// folder lies inside another as the kernel finds it, ".." after a link included.
#include "foundation/files/paths.h"
#include "launcher/folder_copy.h"
#include "launcher/launcher_state.h"
#include "launcher/module_starts.h"
#include "launcher/network_file_check.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/swapped_folders.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr uid_t kNobody = VertauschteOrdner::kNobody;
constexpr gid_t kNogroup = VertauschteOrdner::kNogroup;

// The data folder is nobody's, every name in it too; beside the program folder lies
// "Anders", another data folder of root's, reached through root's folders only.
class RootInAnOwnersDataFolder : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root works in another account's folder";
        pfadeSetzen();
        for (const QString& ordner : {folder->root(), folder->programFolder()})
            ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
        QStringList namen{PfadDaten};
        QDirIterator it(PfadDaten, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            namen.append(it.next());
        for (const QString& name : namen)
            ASSERT_EQ(::lchown(QFile::encodeName(name).constData(), kNobody, kNogroup), 0) << name.toStdString();
        anders = folder->root() + QStringLiteral("/Anders");
        VertauschteOrdner::ordnerVon(anders, 0, 0755);
        // Its work file as the other folder's users may read it; its "Netz.ini" root's alone.
        for (const auto& [name, modus] : {std::pair{"WzArbeit.mx7", 0644}, std::pair{"Netz.ini", 0600}}) {
            QFile f(anders + QLatin1Char('/') + QString::fromLatin1(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Anders");
            f.close();
            ASSERT_EQ(::chmod(QFile::encodeName(f.fileName()).constData(), mode_t(modus)), 0);
        }
        andersVorher = VertauschteOrdner::stand(anders);
    }

    // nobody's link at aName to aZiel, whatever stood there before gone.
    static void verweisVonNobody(const QString& aZiel, const QString& aName) {
        ASSERT_TRUE(QDir(aName).removeRecursively());
        const QByteArray name = QFile::encodeName(aName);
        ASSERT_EQ(::symlink(QFile::encodeName(aZiel).constData(), name.constData()), 0);
        ASSERT_EQ(::lchown(name.constData(), kNobody, kNogroup), 0);
    }
    static void dateiVonNobody(const QString& aDatei, const QByteArray& aInhalt) {
        QFile f(aDatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aInhalt);
        f.close();
        ASSERT_EQ(::chown(QFile::encodeName(aDatei).constData(), kNobody, kNogroup), 0);
    }
    static uid_t eigentuemer(const QString& aName) {
        struct stat st {};
        return ::lstat(QFile::encodeName(aName).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
    }

    QString anders;
    QMap<QString, QString> andersVorher;
};

// "Wz" is the owner's link to another data folder: the emergency start removes no
// file there, and the other folder stays as it was.
TEST_F(RootInAnOwnersDataFolder, TheWorkFilesRemovalNeverFollowsTheOwnersLinkForWz) {
    verweisVonNobody(anders, PfadWz);
    ScopedDialogs boxen;
    for (int i = 0; i < 5; ++i)
        boxen->answer(mrOk);
    EXPECT_FALSE(WzNotfallStarten());
    EXPECT_EQ(VertauschteOrdner::stand(anders), andersVorher);
}

// Ordinary work: with "Wz" a folder of the owner's the work file is saved, as his,
// and removed.
TEST_F(RootInAnOwnersDataFolder, TheWorkFileInTheOwnersOwnFolderIsSavedAndRemoved) {
    const QString arbeit = PfadWz + QStringLiteral("/WzArbeit.mx7");
    dateiVonNobody(arbeit, "Arbeit");
    ScopedDialogs boxen;
    for (int i = 0; i < 5; ++i)
        boxen->answer(mrOk);
    (void)WzNotfallStarten();
    EXPECT_FALSE(QFileInfo::exists(arbeit));
    const QStringList kopien = QDir(PfadBak).entryList({QStringLiteral("*WzArbeit.mx7")}, QDir::Files);
    ASSERT_EQ(kopien.size(), 1);
    const QString kopie = PfadBak + QLatin1Char('/') + kopien.first();
    EXPECT_EQ(readFileBytes(kopie), QByteArray("Arbeit"));
    EXPECT_EQ(eigentuemer(kopie), kNobody);
    EXPECT_EQ(VertauschteOrdner::stand(anders), andersVorher);
}

// "Netz.ini" is the owner's link to another folder's file that only root may write:
// the write test opens nothing through it and says that the file cannot be written.
TEST_F(RootInAnOwnersDataFolder, TheNetworkFilesWriteTestOpensNothingThroughALink) {
    verweisVonNobody(anders + QStringLiteral("/Netz.ini"), DateiNetzIni);
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    NetzdateiSchreibrechtePruefen();
    EXPECT_FALSE(NetzSchreibbar);
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Sie haben keine Schreibrechte für die Netzdatei (") + DateiNetzIni +
                          QStringLiteral(").\r\nFür die Arbeit mit dem Quorvant benötigen Sie Änderungsrechte für "
                                         "das Datenverzeichnis.\r\n\r\nBitte sprechen Sie mit Ihrem "
                                         "Systemadministrator!")});
    EXPECT_EQ(VertauschteOrdner::stand(anders), andersVorher);
}

// Ordinary work: the owner's own "Netz.ini" is writable for root working as him, and
// one he may only read is not.
TEST_F(RootInAnOwnersDataFolder, TheNetworkFileIsJudgedWithTheOwnersRights) {
    const struct {
        mode_t modus;
        bool schreibbar;
    } faelle[] = {{0644, true}, {0604, true}, {0464, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.modus);
        dateiVonNobody(DateiNetzIni, "[NetzEinstellungen]\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(DateiNetzIni).constData(), fall.modus), 0);
        ScopedDialogs boxen;
        boxen->answer(mrOk);
        NetzdateiSchreibrechtePruefen();
        EXPECT_EQ(NetzSchreibbar, fall.schreibbar);
        EXPECT_EQ(readFileBytes(DateiNetzIni), QByteArray("[NetzEinstellungen]\r\n"));
    }
}

class FolderInsideAsTheKernelFindsIt : public LauncherWorld {
protected:
    QString pfad(const char* aName) const { return folder->root() + QLatin1Char('/') + QString::fromLatin1(aName); }
};

// "M" leads to "A/B": "M/.." is "A" for the kernel, not the folder beside "M".
TEST_F(FolderInsideAsTheKernelFindsIt, DotDotAfterALinkIsTakenWhereTheLinkLed) {
    folder->makeFolder(QStringLiteral("A/B"));
    folder->makeFolder(QStringLiteral("Anders"));
    ASSERT_EQ(::symlink("A/B", QFile::encodeName(pfad("M")).constData()), 0);
    const struct {
        const char* pfad;
        const char* ordner;
        bool drin;
    } faelle[] = {
        {"M/..", "A", true},
        {"M/../neu", "A", true},
        {"M/../B/neu/tiefer", "A", true},
        {"M/../../Anders", "A", false},
        {"M/../../neu", "A", false},
        {"Anders/neu", "A", false},
        {"M", "A/B", true},
        {"A/B/../..", "A", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PfadLiegtIn(pfad(f.pfad), pfad(f.ordner)), f.drin) << f.pfad << " in " << f.ordner;
}

// A copy into "M/.." lands where the kernel finds "M/..", in "A", never in the folder
// that a text cleaning of the name would give; a copy of "A" there is a copy into
// itself and refused.
TEST_F(FolderInsideAsTheKernelFindsIt, ACopyIntoDotDotAfterALinkGoesWhereTheLinkLed) {
    folder->makeFolder(QStringLiteral("A/B"));
    folder->writeFile(QStringLiteral("Q/x.txt"), "x");
    ASSERT_EQ(::symlink("A/B", QFile::encodeName(pfad("M")).constData()), 0);
    EXPECT_TRUE(VerzeichnisKopieren(pfad("Q"), pfad("M/..")));
    EXPECT_EQ(readFileBytes(pfad("A/Q/x.txt")), QByteArray("x"));

    const QMap<QString, QString> vorher = VertauschteOrdner::stand(folder->root());
    EXPECT_FALSE(VerzeichnisKopieren(pfad("A"), pfad("M/..")));
    EXPECT_FALSE(VerzeichnisKopieren(pfad("A"), pfad("M/../B")));
    EXPECT_EQ(VertauschteOrdner::stand(folder->root()), vorher);
}

} // namespace
