// What an interrupted picture export left beside its pages is acted upon only where
// an export recorded it in the lock beside the first page: daemon's page and kept
// page, made to look like the owner's, never take a page's name; the lock an export
// keeps while its pages take their names is gone once they stand.
#include "tests/printlists/report_samples.h"
#include "tests/support/effective_account.h"
#include "tests/support/planted_leftovers.h"
#include "tests/support/program_folder.h"

#include "foundation/files/file_lock.h"
#include "printlists/report/exports.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

using namespace report;

constexpr uid_t kNobody = 65534;
constexpr uid_t kDaemon = 1;

class LeftoverJournalExport : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can act as other accounts";
        for (const QString& o : {folder->root(), folder->programFolder()})
            ASSERT_EQ(::chmod(QFile::encodeName(o).constData(), 0755), 0);
        ziel = folder->makeFolder("Export");
        datei = ziel + "/liste.png";
    }
    void TearDown() override {
        ExportSchritteErsetzen({});
        ProgramFolderTest::TearDown();
    }
    // A list of aSeiten pages.
    static std::unique_ptr<Report> Liste(int aSeiten) {
        auto r = samples::dreispaltig();
        samples::zeilenZeigen(*r, 144 * (aSeiten - 1) + 10);
        r->prepare();
        return r;
    }
    void Leeren(uid_t aOrdner, mode_t aModus) {
        QDir(ziel).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ziel));
        ASSERT_EQ(::chown(QFile::encodeName(ziel).constData(), aOrdner, aOrdner), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), aModus), 0);
    }
    static bool Geben(const QString& aPfad, uid_t aKonto, mode_t aModus) {
        const QByteArray pfad = QFile::encodeName(aPfad);
        return ::lchown(pfad.constData(), aKonto, aKonto) == 0 && ::chmod(pfad.constData(), aModus) == 0;
    }
    static bool SchreibenAls(uid_t aKonto, const QString& aPfad, const QByteArray& aInhalt) {
        WirksamesKonto konto(aKonto, aKonto);
        QFile f(aPfad);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(aInhalt) == aInhalt.size();
    }
    int SyslogNennt(const QString& aName) const {
        int n = 0;
        for (const auto& e : folder->syslog.entries)
            n += e.message.contains(aName) ? 1 : 0;
        return n;
    }

    QString ziel;
    QString datei;
};

} // namespace

// nobody's export of three pages in a folder of its own; daemon's kept first page and
// new second page beside them (a stopped export's renames under way), made to look
// like nobody's. nobody's next export, cancelled before its first page, puts neither
// in place, removes no page, and the system log names them.
TEST_F(LeftoverJournalExport, PlantsThatLookLikeTheOwnersAreNeverPutInPlace) {
    const QString alt = datei + ".~alt";
    const QString seite = ziel + "/liste_2.png.~seite";
    for (const PflanzFall& f : kFremdeWieEigene) {
        SCOPED_TRACE(f.fall);
        Leeren(kNobody, f.art == Pflanzung::Verschenkt ? 01777 : 0755);
        {
            WirksamesKonto konto(kNobody, kNobody);
            BilderExportieren(ExportArt::Png, Liste(3)->prepared(), datei);
        }
        for (const QString& rest : {alt, seite}) {
            QFile leer(rest);
            ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
            leer.close();
            switch (f.art) {
            case Pflanzung::ZurueckGedreht:
                ASSERT_TRUE(Geben(rest, kNobody, 0666));
                break;
            case Pflanzung::Verschenkt:
                ASSERT_TRUE(Geben(rest, kDaemon, 0644));
                break;
            case Pflanzung::MaskeGesenkt:
                ASSERT_TRUE(Geben(rest, kNobody, 0666));
                ASSERT_TRUE(ListeGeben(rest, {{0x01, 6}, {0x02, 6, kDaemon}, {0x04, 4}, {0x10, 6}, {0x20, 4}}));
                break;
            default:
                FAIL() << "no plant of an export";
            }
            ASSERT_TRUE(SchreibenAls(kDaemon, rest, "fremd"));
        }
        if (f.art == Pflanzung::Verschenkt) {
            for (const QString& name : QDir(ziel).entryList(QDir::Files | QDir::Hidden))
                ASSERT_EQ(::lchown(QFile::encodeName(ziel + "/" + name).constData(), kNobody, kNobody), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 0755), 0);
        } else {
            WirksamesKonto konto(kNobody, kNobody);
            for (const QString& rest : {alt, seite})
                ASSERT_EQ(::chmod(QFile::encodeName(rest).constData(), 0644), 0);
        }
        QStringList seiten;
        std::vector<QByteArray> vorher;
        for (const QString& s : SeitenDateien(datei, 3, ExportArt::Png)) {
            seiten << s;
            vorher.push_back(readFileBytes(s));
        }
        folder->syslog.entries.clear();
        {
            WirksamesKonto konto(kNobody, kNobody);
            EXPECT_THROW(BilderExportieren(ExportArt::Png, Liste(2)->prepared(), datei, [](int, int) { return false; }),
                         AusgabeAbgebrochen);
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(readFileBytes(seiten.at(i)), vorher[size_t(i)]) << "page " << i + 1;
        EXPECT_GE(SyslogNennt(seite), 1) << "the system log does not name the planted page";
    }
}

// The lock an export keeps beside its first page while its pages take their names is
// a file of its own with the first page's owner and mode; it is gone once the pages
// stand, and an export refused or cancelled before its renames makes none.
TEST_F(LeftoverJournalExport, TheLockOfAnExportIsGoneOnceThePagesStand) {
    Leeren(kNobody, 0755);
    const QString sperre = DateiSperre::SperrdateiZu(datei);
    struct stat info {};
    int gesehen = 0;
    {
        WirksamesKonto konto(kNobody, kNobody);
        EXPECT_THROW(BilderExportieren(ExportArt::Png, Liste(2)->prepared(), datei, [](int, int) { return false; }),
                     AusgabeAbgebrochen);
        EXPECT_FALSE(QFileInfo::exists(sperre)) << "a cancelled export left a lock";
        BilderExportieren(ExportArt::Png, Liste(2)->prepared(), datei);
        EXPECT_FALSE(QFileInfo::exists(sperre)) << "a finished export left its lock";
        ExportSchritteErsetzen([&](const QString&, const QString&) {
            if (gesehen++ == 0) {
                EXPECT_EQ(::lstat(QFile::encodeName(sperre).constData(), &info), 0) << "no lock during the renames";
            }
            return true;
        });
        BilderExportieren(ExportArt::Png, Liste(3)->prepared(), datei);
        ExportSchritteErsetzen({});
    }
    ASSERT_GT(gesehen, 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    struct stat seite {};
    ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &seite), 0);
    EXPECT_EQ(info.st_uid, seite.st_uid);
    EXPECT_EQ(info.st_mode & 0777, seite.st_mode & 0666);
    EXPECT_FALSE(QFileInfo::exists(sperre)) << "a finished export left its lock";
}
