// Unpacking takes its target as given: a target folder that is the owner's link to a
// folder of root's, reached only through root's folders, never lets root write there;
// the owner's own folders and links take the members as before, made as his.
#include "foundation/data/zip_archive.h"
#include "tests/foundation/users_fixture.h"
#include "tests/support/swapped_folders.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class RootUnpacking : public UsersWorld {
protected:
    void SetUp() override {
        UsersWorld::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root works in another account's folder";
        welt.emplace(*folder);
        // Root's folder W, reached through root's folders only: nothing but the
        // owner's link leads from his folder there.
        w = folder->root() + QStringLiteral("/Wurzel");
        ASSERT_TRUE(VertauschteOrdner::rootOrdnerMit(w, {"x.ini", "Tv.ini"}));
        VertauschteOrdner::ordnerVon(w + QStringLiteral("/Neu"), 0, 0700);
        wVorher = VertauschteOrdner::stand(w);
    }
    void TearDown() override {
        welt.reset();
        UsersWorld::TearDown();
    }

    // A link of nobody's at aName to aZiel.
    static void verweisVonNobody(const QString& aZiel, const QString& aName) {
        const QByteArray name = QFile::encodeName(aName);
        ASSERT_EQ(::symlink(QFile::encodeName(aZiel).constData(), name.constData()), 0);
        ASSERT_EQ(::lchown(name.constData(), VertauschteOrdner::kNobody, VertauschteOrdner::kNogroup), 0);
    }

    std::optional<VertauschteOrdner> welt;
    QString w;
    QMap<QString, QString> wVorher;
};

// Members at the top and in folders, new and of names W holds.
const char* const kMitglieder[] = {"x.ini", "Tv.ini", "Neu/x.ini", "Neu/Tiefer/y.ini", "Anders/z.ini"};

TEST_F(RootUnpacking, ATargetThatIsTheOwnersLinkToRootsFolderGetsNothingThere) {
    // As an absolute and as a relative link.
    const QString relativ = QStringLiteral("../../Wurzel");
    for (const QString& ziel : {w, relativ}) {
        SCOPED_TRACE(ziel.toStdString());
        const QString verweis = welt->daten + QStringLiteral("/Ziel");
        verweisVonNobody(ziel, verweis);
        for (const char* name : kMitglieder) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(ZipMitgliedAblegen(verweis, QString::fromLatin1(name), "fremd"));
        }
        EXPECT_EQ(VertauschteOrdner::stand(w), wVorher);
        ASSERT_EQ(::unlink(QFile::encodeName(verweis).constData()), 0);
    }
}

// The owner's link among the member's own folders leads nowhere either.
TEST_F(RootUnpacking, AnOwnersLinkAmongTheMembersFoldersGetsNothing) {
    const QString ziel = welt->daten + QStringLiteral("/Entpackt");
    VertauschteOrdner::ordnerVon(ziel, VertauschteOrdner::kNobody, 0755);
    verweisVonNobody(w, ziel + QStringLiteral("/Neu"));
    verweisVonNobody(w + QStringLiteral("/x.ini"), ziel + QStringLiteral("/x.ini"));
    for (const char* name : {"Neu/x.ini", "Neu/Tiefer/y.ini", "x.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ZipMitgliedAblegen(ziel, QString::fromLatin1(name), "fremd"));
    }
    EXPECT_EQ(VertauschteOrdner::stand(w), wVorher);
}

// Ordinary work: into the owner's folder, and through his link to another folder of
// his, every member arrives and is his.
TEST_F(RootUnpacking, TheOwnersFoldersAndHisOwnLinksTakeTheMembersAsHis) {
    const QString seins = welt->daten + QStringLiteral("/Seins");
    VertauschteOrdner::ordnerVon(seins, VertauschteOrdner::kNobody, 0755);
    verweisVonNobody(QStringLiteral("Seins"), welt->daten + QStringLiteral("/Kurz"));
    for (const QString& ziel : {welt->daten, welt->daten + QStringLiteral("/Kurz")}) {
        SCOPED_TRACE(ziel.toStdString());
        for (const char* name : kMitglieder) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(ZipMitgliedAblegen(ziel, QString::fromLatin1(name), QByteArray("Inhalt ") + name));
            const QString datei = ziel + QLatin1Char('/') + QString::fromLatin1(name);
            EXPECT_EQ(readFileBytes(datei), QByteArray("Inhalt ") + name);
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0);
            EXPECT_EQ(st.st_uid, VertauschteOrdner::kNobody);
            EXPECT_EQ(st.st_mode & 07777, 0600u);
        }
    }
    EXPECT_TRUE(QFileInfo(seins + QStringLiteral("/Neu/Tiefer/y.ini")).isFile());
    EXPECT_EQ(VertauschteOrdner::stand(w), wVorher);
}

} // namespace
