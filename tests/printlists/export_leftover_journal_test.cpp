// What an interrupted picture export left beside its pages is acted upon only where
// an export recorded it in the lock beside the first page: daemon's page and kept
// page, made to look like the owner's, never take a page's name; the lock an export
// keeps while its pages take their names is gone once they stand.
#include "tests/printlists/export_journal_world.h"
#include "tests/support/planted_leftovers.h"

namespace {

using namespace report;

class LeftoverJournalExport : public ExportJournalWorld {};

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
