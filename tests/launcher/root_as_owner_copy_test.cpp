// Root copying a folder into another account's folder copies with that account's
// rights: a copy folder swapped for a link to root's folder R while the files or
// the links are copied, or a link planted where the copy goes, reaches nothing in R.
#include "launcher/folder_copy.h"
#include "tests/support/swapped_folders.h"

#include <QDir>
#include <QElapsedTimer>

#include <optional>

namespace {

class RootAsOwnerCopy : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root copies into another account's folder";
        welt.emplace(*folder);
        unter = welt->daten + QStringLiteral("/Sub");
        VertauschteOrdner::ordnerVon(unter, VertauschteOrdner::kNobody, 0755);
        // nobody's files and links of the names R holds.
        for (const char* art : {"Dateien", "Verweise"})
            VertauschteOrdner::ordnerVon(quelle(art), VertauschteOrdner::kNobody, 0755);
        for (const QString& name : VertauschteOrdner::rNamen()) {
            folder->writeFile(QStringLiteral("Heim/Daten/Dateien/") + name, "von nobody");
            ASSERT_EQ(
                ::symlink("nirgends", QFile::encodeName(quelle("Verweise") + QLatin1Char('/') + name).constData()), 0);
        }
    }
    void TearDown() override {
        welt.reset();
        ProgramFolderTest::TearDown();
    }
    QString quelle(const char* aArt) const { return welt->daten + QLatin1Char('/') + QString::fromLatin1(aArt); }

    std::optional<VertauschteOrdner> welt;
    QString unter;
};

} // namespace

// nobody swaps the copy folder root has just made for a link to R, while root copies
// his files, and his links, into it: nothing in R changes, nothing appears there.
TEST_F(RootAsOwnerCopy, ACopyFolderSwappedForALinkWhileRootCopiesLeavesRootsFolderAlone) {
    for (const char* art : {"Dateien", "Verweise"}) {
        SCOPED_TRACE(art);
        const QString kopie = unter + QLatin1Char('/') + QString::fromLatin1(art);
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; i < 60 && uhr.elapsed() < 1000; ++i) {
            welt->tauschen(kopie);
            (void)VerzeichnisKopieren(quelle(art), unter);
            welt->anhalten();
            ASSERT_TRUE(QFileInfo(kopie).isDir() || !QFileInfo::exists(kopie));
            ASSERT_TRUE(!QFileInfo::exists(kopie) || QDir(kopie).removeRecursively());
        }
        EXPECT_TRUE(welt->rUnveraendert());
    }
}

// A link to R planted as the folder the copy goes into, or as the copy folder itself:
// nothing is copied into R.
TEST_F(RootAsOwnerCopy, ALinkPlantedWhereTheCopyGoesLeavesRootsFolderAlone) {
    for (const bool kopieOrdner : {false, true}) {
        SCOPED_TRACE(kopieOrdner ? "the copy folder" : "the folder it goes into");
        if (!kopieOrdner) {
            ASSERT_TRUE(QDir(unter).removeRecursively());
            welt->verweisAufR(unter);
        }
        for (const char* art : {"Dateien", "Verweise"}) {
            const QString kopie = unter + QLatin1Char('/') + QString::fromLatin1(art);
            if (kopieOrdner)
                welt->verweisAufR(kopie);
            EXPECT_FALSE(VerzeichnisKopieren(quelle(art), unter)) << art;
            EXPECT_TRUE(welt->rUnveraendert()) << art;
            if (kopieOrdner) {
                ASSERT_EQ(::unlink(QFile::encodeName(kopie).constData()), 0);
            }
        }
        if (!kopieOrdner) {
            ASSERT_EQ(::unlink(QFile::encodeName(unter).constData()), 0);
            VertauschteOrdner::ordnerVon(unter, VertauschteOrdner::kNobody, 0755);
        }
    }
}

// Without swaps the copy of both goes through, everything in it nobody's.
TEST_F(RootAsOwnerCopy, RootsCopyInTheOwnersFolderGoesThroughAndIsHis) {
    for (const char* art : {"Dateien", "Verweise"}) {
        ASSERT_TRUE(VerzeichnisKopieren(quelle(art), unter)) << art;
        const QMap<QString, QString> kopie =
            VertauschteOrdner::stand(unter + QLatin1Char('/') + QString::fromLatin1(art));
        EXPECT_EQ(kopie.size(), VertauschteOrdner::rNamen().size() + 1);
        for (auto it = kopie.constBegin(); it != kopie.constEnd(); ++it)
            EXPECT_TRUE(it.value().startsWith(QStringLiteral("65534 65534 "))) << it.key().toStdString();
    }
    EXPECT_EQ(QFile::symLinkTarget(unter + QStringLiteral("/Verweise/x.ini")),
              unter + QStringLiteral("/Verweise/nirgends"));
    EXPECT_TRUE(welt->rUnveraendert());
}
