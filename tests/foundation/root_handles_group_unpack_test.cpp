// Unpacking into a folder others may write: a member of the group folder's group, or
// any account of a world-writable folder, swaps the target folder root made for his
// link to root's folder W while root unpacks. Nothing in W changes, nothing appears
// there, and unpacking in the folder still goes through afterwards.
#include "foundation/data/zip_archive.h"
#include "foundation/files/file_rights.h"
#include "tests/foundation/shared_folder_accounts.h"
#include "tests/support/effective_account.h"
#include "tests/support/folder_racer.h"
#include "tests/support/swapped_folders.h"

#include <QElapsedTimer>

namespace {

class RootUnpackingInASharedFolder : public SharedFolder {
protected:
    void SetUp() override {
        SharedFolder::SetUp();
        if (IsSkipped())
            return;
        w = folder->root() + QStringLiteral("/Wurzel");
        ASSERT_TRUE(VertauschteOrdner::rootOrdnerMit(w, {"x.ini", "Tv.ini"}));
        wVorher = VertauschteOrdner::stand(w);
    }
    void TearDown() override {
        anhalten();
        SharedFolder::TearDown();
    }

    // aKonto (with the group "staff") swaps aOrdner with his link to W, over and over.
    void tauschen(const Konto& aKonto, const QString& aOrdner) {
        m_weg = QFileInfo(aOrdner).path() + QStringLiteral("/Weg");
        ::unlink(QFile::encodeName(m_weg).constData());
        m_renner.starten(aOrdner, m_weg, w, aKonto.uid, aKonto.gid, {m_staff});
    }
    void anhalten() {
        m_renner.anhalten();
        if (!m_weg.isEmpty())
            ::unlink(QFile::encodeName(m_weg).constData());
    }

    QString w;
    QMap<QString, QString> wVorher;

private:
    OrdnerRenner m_renner;
    QString m_weg;
};

TEST_F(RootUnpackingInASharedFolder, ATargetSwappedForALinkWhileRootUnpacksLeavesRootsFolderAlone) {
    const struct {
        const char* name;
        uid_t eigentuemer;
        mode_t modus;
    } ordnerArten[] = {
        {"the group folder root owns", 0, 02770},
        {"a member's group folder", kNobody.uid, 02770},
        {"a world-writable folder", 0, 0777},
        {"a world-writable folder with the sticky bit", 0, 01777},
    };
    for (const auto& art : ordnerArten) {
        SCOPED_TRACE(art.name);
        ASSERT_TRUE(RechteSetzen(ordner(), art.eigentuemer, m_staff, art.modus));
        const QString ziel = ordner() + QStringLiteral("/Ziel");
        // The target as root makes it, then swapped by the other account (daemon: a
        // member, or anybody where everyone may write).
        ASSERT_TRUE(OrdnerPfadAnlegen(ziel));
        tauschen(kDaemon, ziel);
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; i < 300 && uhr.elapsed() < 1500; ++i) {
            (void)ZipMitgliedAblegen(ziel, QStringLiteral("Neu/Z%1/x.ini").arg(i), "zip");
            (void)ZipMitgliedAblegen(ziel, QStringLiteral("x.ini"), "zip");
            (void)ZipMitgliedAblegen(ziel, QStringLiteral("Tv.ini"), "zip");
        }
        anhalten();
        EXPECT_EQ(VertauschteOrdner::stand(w), wVorher);
        // Ordinary work in the folder still goes through.
        EXPECT_TRUE(ZipMitgliedAblegen(ziel, QStringLiteral("Neu/danach.ini"), "danach"));
        EXPECT_EQ(readFileBytes(ziel + QStringLiteral("/Neu/danach.ini")), QByteArray("danach"));
        ASSERT_TRUE(QDir(ziel).removeRecursively());
    }
}

// A target that is a link to W planted beforehand in the shared folder, by a member
// or, in a world-writable folder, by anybody: unpacking into it writes nothing in W.
TEST_F(RootUnpackingInASharedFolder, ATargetPlantedAsALinkToRootsFolderGetsNothing) {
    for (const mode_t modus : {mode_t(02770), mode_t(0777), mode_t(01777)}) {
        SCOPED_TRACE(modus);
        ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, modus));
        const QString ziel = ordner() + QStringLiteral("/Ziel");
        {
            const WirksamesKonto als(kDaemon.uid, m_staff);
            ASSERT_EQ(::symlink(QFile::encodeName(w).constData(), QFile::encodeName(ziel).constData()), 0);
        }
        for (const char* name : {"x.ini", "Neu/x.ini"})
            EXPECT_FALSE(ZipMitgliedAblegen(ziel, QString::fromLatin1(name), "fremd")) << name;
        EXPECT_EQ(VertauschteOrdner::stand(w), wVorher);
        ASSERT_EQ(::unlink(QFile::encodeName(ziel).constData()), 0);
    }
}

} // namespace
