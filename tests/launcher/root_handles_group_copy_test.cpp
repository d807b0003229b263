// The folder copy of a member's folder (files, folders, links) into the shared data
// folder: a member swapping a folder of the copy for his link to root's folder W while
// root copies, or moving a link root's copy made to a name root writes to later,
// leads no step of root's into W; the copy itself still goes through.
#include "foundation/files/atomic_file.h"
#include "foundation/files/paths.h"
#include "launcher/folder_copy.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/effective_account.h"
#include "tests/support/folder_racer.h"
#include "tests/support/swapped_folders.h"

#include <QElapsedTimer>

#include <grp.h>

namespace {

constexpr uid_t kDaemonUid = 1;

class RootCopiesIntoASharedFolder : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root works in another account's folder";
        const struct group* g = ::getgrnam("staff");
        if (!g)
            GTEST_SKIP() << "no group \"staff\" for the shared data folder";
        staff = g->gr_gid;
        pfadeSetzen();
        for (const QString& ordner : {folder->root(), folder->programFolder()})
            ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
        w = folder->root() + QStringLiteral("/Wurzel");
        ASSERT_TRUE(VertauschteOrdner::rootOrdnerMit(w, {"Jahrgang.se7", "a.txt", "b.txt"}));
        wVorher = VertauschteOrdner::stand(w);
        // The member's folder: files, a folder, his link to W.
        quelle = folder->root() + QStringLiteral("/Quelle");
        VertauschteOrdner::ordnerVon(quelle, VertauschteOrdner::kNobody, 0755);
        VertauschteOrdner::ordnerVon(quelle + QStringLiteral("/Unter"), VertauschteOrdner::kNobody, 0755);
        folder->writeFile(QStringLiteral("Quelle/a.txt"), "a");
        folder->writeFile(QStringLiteral("Quelle/Unter/b.txt"), "b");
        const QByteArray lnk = QFile::encodeName(quelle + QStringLiteral("/lnk"));
        ASSERT_EQ(::symlink(QFile::encodeName(w).constData(), lnk.constData()), 0);
        ASSERT_EQ(::lchown(lnk.constData(), VertauschteOrdner::kNobody, VertauschteOrdner::kNogroup), 0);
    }
    void TearDown() override {
        anhalten();
        LauncherWorld::TearDown();
    }

    // daemon, a member of "staff", swaps aOrdner with his link to W whenever it stands.
    void tauschen(const QString& aOrdner) {
        m_renner.starten(aOrdner, QFileInfo(aOrdner).path() + QStringLiteral("/Weg"), w, kDaemonUid, staff, {staff});
    }
    void anhalten() { m_renner.anhalten(); }

    gid_t staff = 0;
    QString w;
    QString quelle;
    QMap<QString, QString> wVorher;

private:
    OrdnerRenner m_renner;
};

// The README's shared folder: root's, the group's to write, setgid.
TEST_F(RootCopiesIntoASharedFolder, AFolderOfTheCopySwappedForALinkLeadsNothingIntoRootsFolder) {
    for (const mode_t modus : {mode_t(02770), mode_t(0777)}) {
        SCOPED_TRACE(modus);
        ASSERT_EQ(::chown(QFile::encodeName(PfadDaten).constData(), 0, staff), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(PfadDaten).constData(), modus), 0);
        const QString runde = PfadDaten + QStringLiteral("/Runde");
        tauschen(runde + QStringLiteral("/Quelle/Unter"));
        QElapsedTimer uhr;
        uhr.start();
        // Each round's folder is moved out of the racer's way: removing it while he
        // still plants links in it would race him.
        const QString runden = PfadDaten + QStringLiteral("/Runden");
        ASSERT_TRUE(QDir().mkpath(runden));
        for (int i = 0; i < 100 && uhr.elapsed() < 1500; ++i) {
            ASSERT_TRUE(OrdnerPfadAnlegen(runde));
            (void)VerzeichnisKopieren(quelle, runde);
            ASSERT_EQ(::rename(QFile::encodeName(runde).constData(),
                               QFile::encodeName(runden + QLatin1Char('/') + QString::number(i)).constData()),
                      0);
        }
        anhalten();
        ASSERT_TRUE(QDir(runden).removeRecursively());
        EXPECT_EQ(VertauschteOrdner::stand(w), wVorher);
        // The copy itself goes through.
        ASSERT_TRUE(OrdnerPfadAnlegen(runde));
        EXPECT_TRUE(VerzeichnisKopieren(quelle, runde));
        EXPECT_EQ(readFileBytes(runde + QStringLiteral("/Quelle/Unter/b.txt")), QByteArray("b"));
        ASSERT_TRUE(QDir(runde).removeRecursively());
    }
}

// The copy makes the member's link anew; the member moves it to "Jahrgaenge": root's
// save there afterwards writes nothing in W.
TEST_F(RootCopiesIntoASharedFolder, ALinkTheCopyMadeAndAMemberMovedIsNotRootsWord) {
    ASSERT_EQ(::chown(QFile::encodeName(PfadDaten).constData(), 0, staff), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(PfadDaten).constData(), 02770), 0);
    ASSERT_TRUE(VerzeichnisKopieren(quelle, PfadDaten));
    {
        const WirksamesKonto als(kDaemonUid, staff);
        ASSERT_EQ(::rename(QFile::encodeName(PfadJahrgaenge).constData(),
                           QFile::encodeName(PfadDaten + QStringLiteral("/Alt")).constData()),
                  0);
        ASSERT_EQ(::rename(QFile::encodeName(PfadDaten + QStringLiteral("/Quelle/lnk")).constData(),
                           QFile::encodeName(PfadJahrgaenge).constData()),
                  0);
    }
    (void)DateiAtomarSchreiben("neu", PfadJahrgaenge + QStringLiteral("/Jahrgang.se7"));
    (void)DateiAtomarSchreiben("neu", PfadJahrgaenge + QStringLiteral("/a.txt"));
    EXPECT_EQ(VertauschteOrdner::stand(w), wVorher);
}

} // namespace
