// A picture export over an earlier one of the same name: a cancel or a failure
// leaves the folder exactly as it was, a finished export leaves its own pages and
// none of the earlier ones; the room it asks for is never less than it takes.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"
#include "tests/support/effective_account.h"

#include "foundation/files/atomic_file.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/free_space.h"
#include "foundation/files/leftover_journal.h"
#include "printlists/report/exports.h"
#include "printlists/report/ui/preview_window.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <map>

#include <sys/stat.h>

namespace {

using namespace report;

const std::vector<ExportArt> kBildformate{ExportArt::Png, ExportArt::Bmp, ExportArt::Jpeg, ExportArt::Tiff,
                                          ExportArt::Gif};

std::string Name(ExportArt aArt) {
    return ExportFormatVon(aArt).name.toStdString();
}

// n pages of rows whose names begin with aText, so that two exports differ.
std::unique_ptr<Report> Seiten(int n, const QString& aText) {
    auto r = samples::dreispaltig();
    const int zeilen = 144 * (n - 1) + 10;
    r->onBuild = [rp = r.get(), zeilen, aText](Builder& b) {
        for (int i = 1; i <= zeilen; ++i) {
            rp->findMemo("MemoNr")->setText(QString::number(i));
            rp->findMemo("MemoName")->setText(aText + QString::number(i));
            b.ShowBand("MasterData1");
        }
    };
    r->prepare();
    return r;
}

// Every entry of a folder with its bytes (a folder as "/").
using Ordnerstand = std::map<QString, QByteArray>;

Ordnerstand Stand(const QString& aOrdner) {
    Ordnerstand stand;
    for (const QFileInfo& i : QDir(aOrdner).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile f(i.absoluteFilePath());
        stand[i.fileName()] = i.isDir() ? QByteArray("/") : (f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
    }
    return stand;
}

// The names of a folder's entries, but the lock an export keeps beside its first page
// (the journal of its renames; LeftoverJournalExport tests it).
QStringList Namen(const Ordnerstand& aStand) {
    QStringList namen;
    for (const auto& [name, bytes] : aStand)
        if (!name.endsWith(QStringLiteral(".lock")))
            namen << name;
    return namen;
}

class KeptPictureExport : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        ziel = folder->makeFolder("Export");
        frueher = Seiten(3, "Alt ");
        neu = Seiten(3, "Neu ");
    }
    void TearDown() override {
        ExportSchreibenErsetzen({});
        FreierPlatzErsetzen({});
        ProgramFolderTest::TearDown();
    }
    // "liste.<ending>" of the format, exported from the earlier report.
    QString FruehererExport(ExportArt aArt) {
        const QString datei = ziel + "/liste." + ExportFormatVon(aArt).endung;
        BilderExportieren(aArt, frueher->prepared(), datei);
        EXPECT_EQ(Namen(Stand(ziel)).size(), 3) << Name(aArt);
        return datei;
    }
    void Leeren() {
        QDir(ziel).removeRecursively();
        QDir().mkpath(ziel);
    }

    QString ziel;
    std::unique_ptr<Report> frueher;
    std::unique_ptr<Report> neu;
};

TEST_F(KeptPictureExport, ACancelAtTheSecondPageLeavesTheEarlierExportByteForByte) {
    for (ExportArt art : kBildformate) {
        const QString datei = FruehererExport(art);
        const Ordnerstand vorher = Stand(ziel);
        const auto abbrechen = [](int aFertig, int) { return aFertig < 1; };
        EXPECT_THROW(BilderExportieren(art, neu->prepared(), datei, abbrechen), AusgabeAbgebrochen) << Name(art);
        EXPECT_EQ(Stand(ziel), vorher) << Name(art) << ": " << Namen(Stand(ziel)).join(", ").toStdString();
        Leeren();
    }
}

TEST_F(KeptPictureExport, ADiskThatRefusesTheSecondPageLeavesTheEarlierExportByteForByte) {
    for (ExportArt art : kBildformate) {
        const QString datei = FruehererExport(art);
        const Ordnerstand vorher = Stand(ziel);
        int geschrieben = 0;
        ExportSchreibenErsetzen([&](const QByteArray&, const QString&) { return ++geschrieben < 2; });
        try {
            BilderExportieren(art, neu->prepared(), datei);
            ADD_FAILURE() << Name(art) << ": written on a full disk";
        } catch (const AusgabeAbgebrochen&) {
            ADD_FAILURE() << Name(art) << ": taken for a cancel";
        } catch (const Fehler& f) {
            EXPECT_EQ(f.text(), SchreibFehlerText(SeitenDateien(datei, 2, art).at(1))) << Name(art);
        }
        ExportSchreibenErsetzen({});
        EXPECT_EQ(Stand(ziel), vorher) << Name(art) << ": " << Namen(Stand(ziel)).join(", ").toStdString();
        Leeren();
    }
}

TEST_F(KeptPictureExport, APageNameThatCannotBeTakenPutsTheEarlierExportBack) {
    // Two earlier pages and a folder where the third new page should go: every page
    // is written, then the third cannot take its name.
    const auto zwei = Seiten(2, "Alt ");
    for (ExportArt art : kBildformate) {
        const QString datei = ziel + "/liste." + ExportFormatVon(art).endung;
        BilderExportieren(art, zwei->prepared(), datei);
        const QString dritte = SeitenDateien(datei, 3, art).at(2);
        QDir().mkpath(dritte + "/inhalt");
        const Ordnerstand vorher = Stand(ziel);
        try {
            BilderExportieren(art, neu->prepared(), datei);
            ADD_FAILURE() << Name(art) << ": a page was written over a folder";
        } catch (const Fehler& f) {
            EXPECT_EQ(f.text(), SchreibFehlerText(dritte)) << Name(art);
        }
        EXPECT_EQ(Stand(ziel), vorher) << Name(art) << ": " << Namen(Stand(ziel)).join(", ").toStdString();
        EXPECT_TRUE(QFileInfo::exists(dritte + "/inhalt"));
        Leeren();
    }
}

TEST_F(KeptPictureExport, AShorterExportLeavesNoPageOfTheEarlierOne) {
    const auto zwei = Seiten(2, "Neu ");
    for (ExportArt art : kBildformate) {
        const QString datei = FruehererExport(art);
        const QString fremd = folder->writeFile("Export/liste_5." + ExportFormatVon(art).endung, "fremd");
        BilderExportieren(art, zwei->prepared(), datei);
        const QStringList seiten = SeitenDateien(datei, 2, art);
        const Ordnerstand nachher = Stand(ziel);
        EXPECT_EQ(Namen(nachher), (QStringList{QFileInfo(seiten.at(0)).fileName(), QFileInfo(seiten.at(1)).fileName(),
                                               QFileInfo(fremd).fileName()}))
            << Name(art);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(nachher.at(QFileInfo(seiten.at(i)).fileName()), BildBytes(zwei->prepared(), i, art))
                << Name(art) << " page " << i + 1;
        Leeren();
    }
}

TEST_F(KeptPictureExport, TheEarlierPagesAreThoseThatFollowWithoutAGap) {
    const QString datei = ziel + "/Liste.png";
    EXPECT_EQ(FruehereSeiten(ExportArt::Png, datei, 2), QStringList{});
    for (const char* n : {"Liste_2.png", "Liste_3.png", "Liste_5.png", "Liste_2.gif"})
        folder->writeFile(QStringLiteral("Export/") + n, "x");
    EXPECT_EQ(FruehereSeiten(ExportArt::Png, datei, 2), (QStringList{ziel + "/Liste_2.png", ziel + "/Liste_3.png"}));
    // A longer export replaces the page at its own name, too.
    EXPECT_EQ(FruehereSeiten(ExportArt::Png, datei, 6),
              (QStringList{ziel + "/Liste_2.png", ziel + "/Liste_3.png", ziel + "/Liste_5.png"}));
    EXPECT_EQ(FruehereSeiten(ExportArt::Gif, ziel + "/Liste.gif", 1), QStringList{ziel + "/Liste_2.gif"});
}

// A page as hard to pack as a page can be: noise in every picture point.
PreparedReport Rauschen(int aSeiten) {
    PreparedReport b;
    QRandomGenerator zufall(7);
    for (int s = 0; s < aSeiten; ++s) {
        PreparedPage seite;
        seite.size = QSizeF(794, 1123);
        auto bild = std::make_unique<Picture>();
        bild->image = QImage(SeitenBildPunkte(seite.size), QImage::Format_RGB32);
        for (int y = 0; y < bild->image.height(); ++y) {
            auto* zeile = reinterpret_cast<quint32*>(bild->image.scanLine(y));
            for (int x = 0; x < bild->image.width(); ++x)
                zeile[x] = zufall.generate() | 0xFF000000u;
        }
        bild->keepAspect = false;
        bild->setRect(QRectF(QPointF(0, 0), seite.size));
        seite.objects.push_back(std::move(bild));
        b.pages.push_back(std::move(seite));
    }
    return b;
}

TEST_F(KeptPictureExport, TheRoomAskedForIsNeverLessThanThePagesTake) {
    // A list whose later pages are fuller than its first, and pages of noise.
    auto liste = samples::dreispaltig();
    samples::zeilenZeigen(*liste, 144 * 2 + 140);
    liste->prepare();
    const PreparedReport rauschen = Rauschen(1);
    for (const PreparedReport* b : {&liste->prepared(), &rauschen}) {
        for (ExportArt art : kBildformate) {
            qint64 geschrieben = 0;
            for (int i = 0; i < b->pageCount(); ++i) {
                const qint64 seite = BildBytes(*b, i, art).size();
                EXPECT_LE(seite, BildBytesHoechstens(b->pages[size_t(i)].size, art)) << Name(art) << " page " << i;
                geschrieben += seite;
            }
            EXPECT_GE(BilderPlatzBedarf(*b, art), geschrieben) << Name(art);
        }
    }
}

TEST_F(KeptPictureExport, TheRefusalAdvisesOnlyAFormatThatNeedsLessRoom) {
    const QSizeF a4(794, 1123);
    for (ExportArt art : kBildformate) {
        const QString text = BilderPlatzText(art, 3, 3 * BildBytesHoechstens(a4, art), ziel, 1000);
        const qsizetype wie = text.indexOf("Bildformat wie ");
        if (wie < 0) {
            // None needs less.
            for (ExportArt andere : kBildformate)
                EXPECT_GE(BildBytesHoechstens(a4, andere), BildBytesHoechstens(a4, art)) << Name(art);
            EXPECT_TRUE(text.endsWith("Bitte wählen Sie einen anderen Ordner.")) << text.toStdString();
            continue;
        }
        const QString rat = text.mid(wie + 15).chopped(1);
        const ExportFormat* geraten = nullptr;
        for (const ExportFormat& f : ExportFormate())
            geraten = f.name == rat ? &f : geraten;
        ASSERT_NE(geraten, nullptr) << text.toStdString();
        EXPECT_TRUE(IstBildformat(geraten->art)) << text.toStdString();
        EXPECT_LT(BildBytesHoechstens(a4, geraten->art), BildBytesHoechstens(a4, art)) << text.toStdString();
    }
    EXPECT_FALSE(BilderPlatzText(ExportArt::Png, 3, 30 << 20, ziel, 1000).contains("wie PNG"));
    EXPECT_TRUE(BilderPlatzText(ExportArt::Png, 3, 30 << 20, ziel, 1000).contains("bis zu 30,0 MiB"));
}

// An export stopped while its pages take their names (power gone, the program
// killed), and the next export of that name.
class InterruptedPictureExport : public KeptPictureExport {
protected:
    void TearDown() override {
        ExportSchritteErsetzen({});
        KeptPictureExport::TearDown();
    }
    void Herstellen(const Ordnerstand& aStand) {
        Leeren();
        for (const auto& [name, bytes] : aStand)
            folder->writeFile("Export/" + name, bytes);
    }
};

struct Stromausfall {};

TEST_F(InterruptedPictureExport, AnExportStoppedAtEachStepOfTheRenamesIsMendedByTheNextOne) {
    const ExportArt art = ExportArt::Png;
    const QString datei = ziel + "/liste.png";
    BilderExportieren(art, Seiten(4, "Alt ")->prepared(), datei);
    const Ordnerstand alt = Stand(ziel);
    const auto halb = Seiten(2, "Halb ");
    const auto letzter = Seiten(3, "Neu ");
    // The steps of an export of two pages over the four: each rename and removal.
    int schritte = 0;
    ExportSchritteErsetzen([&](const QString&, const QString&) { return ++schritte > 0; });
    BilderExportieren(art, halb->prepared(), datei);
    ExportSchritteErsetzen({});
    const Ordnerstand fertig = Stand(ziel);
    ASSERT_EQ(Namen(fertig), (QStringList{"liste.png", "liste_2.png"}));
    ASSERT_GE(schritte, 10);

    for (int k = 0; k < schritte; ++k) {
        SCOPED_TRACE("stopped before step " + std::to_string(k + 1));
        Herstellen(alt);
        int schritt = 0;
        ExportSchritteErsetzen([&](const QString&, const QString&) {
            if (schritt++ == k)
                throw Stromausfall{};
            return true;
        });
        EXPECT_THROW(BilderExportieren(art, halb->prepared(), datei), Stromausfall);
        ExportSchritteErsetzen({});
        const Ordnerstand unterbrochen = Stand(ziel);

        // The preview's question names every file of that name but the first page.
        QStringList gefragt;
        for (const QString& d : FruehereSeiten(art, datei, 3))
            gefragt << QFileInfo(d).fileName();
        gefragt.sort();
        QStringList liegen = Namen(unterbrochen);
        liegen.removeAll("liste.png");
        EXPECT_EQ(gefragt, liegen);

        // Mended before anything is written: a cancel then leaves one whole export,
        // the earlier or the interrupted one.
        EXPECT_THROW(BilderExportieren(art, letzter->prepared(), datei, [](int, int) { return false; }),
                     AusgabeAbgebrochen);
        const Ordnerstand gemacht = Stand(ziel);
        EXPECT_TRUE(gemacht == alt || gemacht == fertig) << Namen(gemacht).join(", ").toStdString();

        Herstellen(unterbrochen);
        BilderExportieren(art, letzter->prepared(), datei);
        const Ordnerstand nachher = Stand(ziel);
        ASSERT_EQ(Namen(nachher), (QStringList{"liste.png", "liste_2.png", "liste_3.png"}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(nachher.at(Namen(nachher).at(i)), BildBytes(letzter->prepared(), i, art)) << "page " << i + 1;
    }
}

// The leftovers of an interrupted export bridge the numbers it took away; without
// them a missing number still ends the earlier pages.
TEST_F(InterruptedPictureExport, LeftoversBridgeTheMissingNumbers) {
    const QString datei = ziel + "/liste.bmp";
    for (const char* n :
         {"liste.bmp.~alt", "liste_2.bmp.~alt", "liste_3.bmp.~alt", "liste_4.bmp", "liste_5.bmp", "liste_6.bmp",
          "liste_7.bmp", "liste.bmp.~seite", "liste_2.bmp.~seite", "liste_3.bmp.~seite.~neu", "liste_9.bmp"})
        folder->writeFile(QStringLiteral("Export/") + n, "x");
    // As the interrupted export recorded them.
    RestJournal journal;
    for (const char* n : {"liste.bmp.~alt", "liste_2.bmp.~alt", "liste_3.bmp.~alt", "liste.bmp.~seite",
                          "liste_2.bmp.~seite", "liste_3.bmp.~seite.~neu"})
        journal.Eintragen(QString::fromLatin1(n), RestJournal::Pruefsumme("x"));
    const DateiSperre sperre(DateiSperre::SperrdateiZu(datei), 0, datei);
    ASSERT_EQ(journal.Schreiben(sperre, DateiSperre::SperrdateiZu(datei)), QString());
    QStringList gefragt;
    for (const QString& d : FruehereSeiten(ExportArt::Bmp, datei, 4))
        gefragt << QFileInfo(d).fileName();
    EXPECT_EQ(gefragt, (QStringList{"liste_4.bmp", "liste_5.bmp", "liste_6.bmp", "liste_7.bmp", "liste.bmp.~alt",
                                    "liste_2.bmp.~alt", "liste_3.bmp.~alt", "liste.bmp.~seite", "liste_2.bmp.~seite",
                                    "liste_3.bmp.~seite.~neu"}));
}

// A folder that turns read-only while the pages are written: the pages begun stay,
// and the message names them.
TEST_F(InterruptedPictureExport, PagesThatCannotBeRemovedAreNamed) {
    const QString datei = ziel + "/liste.png";
    int geschrieben = 0;
    ExportSchreibenErsetzen([&](const QByteArray& aDaten, const QString& aDatei) {
        return ++geschrieben < 3 && DateiAtomarSchreiben(aDaten, aDatei);
    });
    ExportSchritteErsetzen([](const QString&, const QString& aNach) { return !aNach.isEmpty(); });
    try {
        BilderExportieren(ExportArt::Png, neu->prepared(), datei);
        ADD_FAILURE() << "written into a read-only folder";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), SchreibFehlerText(ziel + "/liste_3.png") +
                                "\n\rDiese Dateien des Exports konnten nicht entfernt werden: \"" + ziel +
                                "/liste.png.~seite\", \"" + ziel + "/liste_2.png.~seite\"");
    }
    EXPECT_EQ(Namen(Stand(ziel)), (QStringList{"liste.png.~seite", "liste_2.png.~seite"}));
}

// A sticky export folder open to everyone: another account (daemon) plants what an
// interrupted export would leave beside the owner's pages. The owner (root, or
// nobody) exports and cancels after the first page: nothing planted is put in
// place, no earlier page is removed, the folder stays exactly as it was. An export
// of the owner's own that was stopped is still mended.
class PlantedExportLeftovers : public KeptPictureExport {
protected:
    void SetUp() override {
        KeptPictureExport::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can act as other accounts";
        for (const QString& o : {folder->root(), folder->programFolder()})
            ASSERT_EQ(::chmod(QFile::encodeName(o).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 01777), 0);
    }
    void TearDown() override {
        ExportSchritteErsetzen({});
        KeptPictureExport::TearDown();
    }
};

constexpr uid_t kNobody = 65534;
constexpr uid_t kDaemon = 1;

TEST_F(PlantedExportLeftovers, APlantedLeftoverIsNeverPutInPlaceNorRemovesAPage) {
    enum class Art { Datei, Verweis, ZweiterName, Pipe, Ordner };
    const struct {
        const char* fall;
        Art seite;
    } faelle[] = {{"a file of its own", Art::Datei},
                  {"a link out of the folder", Art::Verweis},
                  {"a second name of the owner's third page", Art::ZweiterName},
                  {"a named pipe", Art::Pipe},
                  {"a folder", Art::Ordner}};
    const QString datei = ziel + "/liste.png";
    const QString draussen = folder->writeFile("draussen.png", "fremd");
    ASSERT_EQ(::chown(QFile::encodeName(draussen).constData(), kDaemon, kDaemon), 0);
    for (const uid_t eigentuemer : {uid_t(0), kNobody}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.fall) + (eigentuemer == 0 ? ", owner root" : ", owner nobody"));
            Leeren();
            ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 01777), 0);
            {
                WirksamesKonto konto(eigentuemer, eigentuemer);
                BilderExportieren(ExportArt::Png, frueher->prepared(), datei);
            }
            ASSERT_EQ(Namen(Stand(ziel)), (QStringList{"liste.png", "liste_2.png", "liste_3.png"}));
            // daemon's leftovers.
            const QString alt = folder->writeFile("Export/liste.png.~alt", "fremd");
            ASSERT_EQ(::chown(QFile::encodeName(alt).constData(), kDaemon, kDaemon), 0);
            const QString seite = ziel + "/liste_2.png.~seite";
            const QByteArray name = QFile::encodeName(seite);
            switch (f.seite) {
            case Art::Datei:
                folder->writeFile("Export/liste_2.png.~seite", "fremd");
                ASSERT_EQ(::chown(name.constData(), kDaemon, kDaemon), 0);
                break;
            case Art::Verweis:
                ASSERT_TRUE(QFile::link(draussen, seite));
                ASSERT_EQ(::lchown(name.constData(), kDaemon, kDaemon), 0);
                break;
            case Art::ZweiterName:
                ASSERT_EQ(::link(QFile::encodeName(ziel + "/liste_3.png").constData(), name.constData()), 0);
                break;
            case Art::Pipe:
                ASSERT_EQ(::mkfifo(name.constData(), 0666), 0);
                ASSERT_EQ(::chown(name.constData(), kDaemon, kDaemon), 0);
                break;
            case Art::Ordner:
                ASSERT_TRUE(QDir().mkpath(seite));
                ASSERT_EQ(::chown(name.constData(), kDaemon, kDaemon), 0);
                break;
            }
            const Ordnerstand vorher = Stand(ziel);
            folder->syslog.entries.clear();
            {
                WirksamesKonto konto(eigentuemer, eigentuemer);
                const auto abbrechen = [](int aFertig, int) { return aFertig < 1; };
                EXPECT_THROW(BilderExportieren(ExportArt::Png, neu->prepared(), datei, abbrechen), AusgabeAbgebrochen);
            }
            EXPECT_EQ(Stand(ziel), vorher) << Namen(Stand(ziel)).join(", ").toStdString();
            EXPECT_FALSE(QFileInfo(ziel + "/liste_2.png").isSymLink());
            EXPECT_EQ(readFileBytes(draussen), QByteArray("fremd"));
            bool genannt = false;
            for (const auto& e : folder->syslog.entries)
                genannt = genannt || e.message.contains(alt);
            EXPECT_TRUE(genannt) << "the system log does not name the planted file";
        }
    }
}

// Where the first pages are gone, daemon may make their names, and its leftovers
// are taken; but the owner's later page, which daemon may not write, stays.
TEST_F(PlantedExportLeftovers, ALaterPageStaysWhereTheLeftoversMakerMayNotWriteIt) {
    const QString datei = ziel + "/liste.png";
    for (const uid_t eigentuemer : {uid_t(0), kNobody}) {
        SCOPED_TRACE(eigentuemer == 0 ? "owner root" : "owner nobody");
        Leeren();
        ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 01777), 0);
        {
            WirksamesKonto konto(eigentuemer, eigentuemer);
            BilderExportieren(ExportArt::Png, frueher->prepared(), datei);
            ASSERT_TRUE(QFile::remove(datei) && QFile::remove(ziel + "/liste_2.png"));
        }
        const QByteArray dritte = readFileBytes(ziel + "/liste_3.png");
        for (const char* name : {"Export/liste.png.~alt", "Export/liste_2.png.~seite"}) {
            const QString pfad = folder->writeFile(name, "fremd");
            ASSERT_EQ(::chown(QFile::encodeName(pfad).constData(), kDaemon, kDaemon), 0);
        }
        {
            WirksamesKonto konto(eigentuemer, eigentuemer);
            try {
                BilderExportieren(ExportArt::Png, neu->prepared(), datei, [](int, int) { return false; });
            } catch (const Fehler&) {
                // daemon's file beside the pages may stay in nobody's way.
            }
        }
        EXPECT_EQ(readFileBytes(ziel + "/liste_3.png"), dritte) << Namen(Stand(ziel)).join(", ").toStdString();
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(ziel + "/liste_3.png").constData(), &info), 0);
        EXPECT_EQ(info.st_uid, eigentuemer);
    }
}

// A whole export where daemon's file holds a name the export takes on its way: an
// earlier page put aside (the sticky folder lets nobody replace daemon's file), a
// new page written beside its own or its temporary (whose owner the page would
// take, root's too). The refusal names that file and why it is not the export's;
// nothing is written, the folder stays as it was.
TEST_F(PlantedExportLeftovers, AWholeExportRefusedByAPlantedLeftoverNamesIt) {
    const QString datei = ziel + "/liste.png";
    const struct {
        const char* rest;
        const char* seite;
        bool auchRoot; // root may replace daemon's file there, and does
    } faelle[] = {{"liste.png.~alt", "liste.png", false},
                  {"liste_2.png.~seite", "liste_2.png", true},
                  {"liste_3.png.~seite.~neu", "liste_3.png", true}};
    for (const uid_t eigentuemer : {kNobody, uid_t(0)}) {
        for (const auto& f : faelle) {
            if (eigentuemer == 0 && !f.auchRoot)
                continue;
            SCOPED_TRACE(std::string(f.rest) + (eigentuemer == 0 ? ", owner root" : ", owner nobody"));
            Leeren();
            ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 01777), 0);
            {
                WirksamesKonto konto(eigentuemer, eigentuemer);
                BilderExportieren(ExportArt::Png, frueher->prepared(), datei);
            }
            const QString rest = folder->writeFile(QStringLiteral("Export/") + f.rest, "fremd");
            ASSERT_EQ(::chown(QFile::encodeName(rest).constData(), kDaemon, kDaemon), 0);
            const Ordnerstand vorher = Stand(ziel);
            WirksamesKonto konto(eigentuemer, eigentuemer);
            try {
                BilderExportieren(ExportArt::Png, neu->prepared(), datei);
                ADD_FAILURE() << "written over daemon's file";
            } catch (const AusgabeAbgebrochen&) {
                ADD_FAILURE() << "taken for a cancel";
            } catch (const Fehler& fehler) {
                EXPECT_EQ(fehler.text().toStdString(),
                          QStringLiteral("Die Datei \"%1/%2\" kann nicht geschrieben werden. Im Weg "
                                         "steht \"%3\": sie gehört einem anderen Konto (\"daemon\"), "
                                         "das \"%2\" nicht schreiben darf.")
                              .arg(ziel, QString::fromLatin1(f.seite), rest)
                              .toStdString());
            }
            EXPECT_EQ(Stand(ziel), vorher) << Namen(Stand(ziel)).join(", ").toStdString();
        }
    }
}

TEST_F(PlantedExportLeftovers, TheOwnersOwnStoppedExportIsStillMended) {
    const QString datei = ziel + "/liste.png";
    const auto halb = Seiten(2, "Halb ");
    WirksamesKonto konto(kNobody, kNobody);
    BilderExportieren(ExportArt::Png, Seiten(4, "Alt ")->prepared(), datei);
    const Ordnerstand alt = Stand(ziel);
    BilderExportieren(ExportArt::Png, halb->prepared(), datei);
    const Ordnerstand fertig = Stand(ziel);
    // Stopped before any page was put aside, and after the first new page took its name.
    for (const int k : {0, 5}) {
        SCOPED_TRACE("stopped before step " + std::to_string(k + 1));
        Leeren();
        BilderExportieren(ExportArt::Png, Seiten(4, "Alt ")->prepared(), datei);
        int schritt = 0;
        ExportSchritteErsetzen([&](const QString&, const QString&) {
            if (schritt++ == k)
                throw Stromausfall{};
            return true;
        });
        EXPECT_THROW(BilderExportieren(ExportArt::Png, halb->prepared(), datei), Stromausfall);
        ExportSchritteErsetzen({});
        const Ordnerstand unterbrochen = Stand(ziel);
        ASSERT_TRUE(unterbrochen != alt && unterbrochen != fertig) << "not stopped halfway";
        EXPECT_THROW(BilderExportieren(ExportArt::Png, neu->prepared(), datei, [](int, int) { return false; }),
                     AusgabeAbgebrochen);
        EXPECT_EQ(Stand(ziel), k == 0 ? alt : fertig) << Namen(Stand(ziel)).join(", ").toStdString();
    }
}

// The preview asks before an export replaces or removes pages of an earlier one.
class KeptPictureExportPreview : public ReportUiTest {
protected:
    void SetUp() override {
        ReportUiTest::SetUp();
        ziel = folder->makeFolder("Export");
    }

    QString ziel;
};

TEST_F(KeptPictureExportPreview, TheQuestionNamesTheEarlierPagesAndNoKeepsThem) {
    BilderExportieren(ExportArt::Tiff, Seiten(3, "Alt ")->prepared(), ziel + "/liste.tif");
    const Ordnerstand vorher = Stand(ziel);
    auto r = Seiten(2, "Neu ");
    boxen->answerText(ziel + "/liste.tif");
    boxen->answer(mrNo);
    boxen->answerText(ziel + "/liste.tif");
    boxen->answer(mrYes);
    Ordnerstand nachNein;
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonExportieren");
        nachNein = Stand(ziel);
        Klicken(d, "ButtonExportieren");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    const QString frage = FruehereSeitenFrage({ziel + "/liste_2.tif", ziel + "/liste_3.tif"});
    EXPECT_EQ(boxen->messageTexts(), (QStringList{frage, frage}));
    EXPECT_EQ(frage, "Die Seiten eines früheren Exports unter diesem Namen werden ersetzt oder gelöscht: "
                     "liste_2.tif, liste_3.tif.\n\rMöchten Sie fortfahren?");
    EXPECT_EQ(nachNein, vorher);
    EXPECT_EQ(Namen(Stand(ziel)), (QStringList{"liste.tif", "liste_2.tif"}));
    EXPECT_EQ(Stand(ziel).at("liste_2.tif"), BildBytes(r->prepared(), 1, ExportArt::Tiff));
}

} // namespace
