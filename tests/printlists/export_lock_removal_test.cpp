// A picture export that succeeded leaves only its pages: the lock that held the
// journal of its renames goes once the pages stand. A lock another export holds is
// never taken from it, and one removed while an export waited for it is taken anew.
#include "tests/printlists/report_samples.h"
#include "tests/support/program_folder.h"

#include "foundation/files/file_lock.h"
#include "foundation/files/leftover_journal.h"
#include "printlists/report/exports.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <thread>

#include <unistd.h>

namespace {

using namespace report;

std::unique_ptr<Report> LockListe(int aSeiten) {
    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 144 * (aSeiten - 1) + 10);
    r->prepare();
    return r;
}

QStringList LockEintraege(const QString& aOrdner) {
    return QDir(aOrdner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

struct LockStopp {};

class ExportLockRemoval : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        ziel = folder->makeFolder("Export");
        datei = ziel + "/liste.png";
        sperrdatei = DateiSperre::SperrdateiZu(datei);
    }
    void TearDown() override {
        ExportSchritteErsetzen({});
        ProgramFolderTest::TearDown();
    }
    QString ziel;
    QString datei;
    QString sperrdatei;
};

} // namespace

// One page and several, into an empty folder, over a longer and a shorter export,
// and after an export that was stopped while its pages took their names.
TEST_F(ExportLockRemoval, ASuccessfulExportLeavesOnlyItsPages) {
    struct Fall {
        const char* name;
        int vorher;    // pages of an earlier export, 0 for none
        bool gestoppt; // the earlier export stopped at its first rename
        int seiten;
        QStringList bleiben;
    };
    const Fall faelle[] = {
        {"one page into an empty folder", 0, false, 1, {"liste.png"}},
        {"three pages into an empty folder", 0, false, 3, {"liste.png", "liste_2.png", "liste_3.png"}},
        {"two pages over three", 3, false, 2, {"liste.png", "liste_2.png"}},
        {"three pages over one", 1, false, 3, {"liste.png", "liste_2.png", "liste_3.png"}},
        {"two pages after a stopped export", 2, true, 2, {"liste.png", "liste_2.png"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(ziel).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ziel));
        if (f.vorher > 0)
            BilderExportieren(ExportArt::Png, LockListe(f.vorher)->prepared(), datei);
        if (f.gestoppt) {
            ExportSchritteErsetzen([](const QString&, const QString&) -> bool { throw LockStopp{}; });
            EXPECT_THROW(BilderExportieren(ExportArt::Png, LockListe(f.vorher)->prepared(), datei), LockStopp);
            ExportSchritteErsetzen({});
            ASSERT_TRUE(QFileInfo::exists(sperrdatei)) << "the stopped export kept no journal";
        }
        const auto liste = LockListe(f.seiten);
        BilderExportieren(ExportArt::Png, liste->prepared(), datei);
        EXPECT_EQ(LockEintraege(ziel), f.bleiben);
        for (int i = 0; i < f.bleiben.size(); ++i)
            EXPECT_EQ(readFileBytes(ziel + "/" + f.bleiben.at(i)), BildBytes(liste->prepared(), i, ExportArt::Png));
    }
}

// While another export holds the lock, an export that cannot take it fails and
// leaves that lock as it was: its journal and its name.
TEST_F(ExportLockRemoval, AnExportThatCannotTakeTheLockLeavesAnothersLock) {
    BilderExportieren(ExportArt::Png, LockListe(2)->prepared(), datei);
    const QByteArray seite1 = readFileBytes(datei);
    const QByteArray seite2 = readFileBytes(ziel + "/liste_2.png");
    std::unique_ptr<DateiSperre> andere;
    QByteArray journal;
    // The other export takes the lock while this one writes its pages.
    const auto fortschritt = [&](int, int) {
        if (!andere) {
            andere = std::make_unique<DateiSperre>(sperrdatei, 0, datei);
            EXPECT_TRUE(andere->gesperrt());
            RestJournal eintraege;
            eintraege.Eintragen("liste.png.~alt", RestJournal::Pruefsumme("x"));
            EXPECT_EQ(eintraege.Schreiben(*andere, sperrdatei), QString());
            journal = readFileBytes(sperrdatei);
        }
        return true;
    };
    // No lock stands when this export begins; the other makes it meanwhile.
    ::unlink(QFile::encodeName(sperrdatei).constData());
    try {
        BilderExportieren(ExportArt::Png, LockListe(2)->prepared(), datei, fortschritt);
        ADD_FAILURE() << "exported under another's lock";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains("wird gerade von einem anderen Programm bearbeitet")) << f.text().toStdString();
    }
    ASSERT_TRUE(andere);
    EXPECT_FALSE(journal.isEmpty());
    EXPECT_EQ(readFileBytes(sperrdatei), journal) << "the other export's journal was touched";
    EXPECT_EQ(LockEintraege(ziel), (QStringList{"liste.png", "liste.png.lock", "liste_2.png"}));
    EXPECT_EQ(readFileBytes(datei), seite1);
    EXPECT_EQ(readFileBytes(ziel + "/liste_2.png"), seite2);
    // Once the other export is done (its lock released and gone), the next one goes through.
    andere.reset();
    ASSERT_EQ(::unlink(QFile::encodeName(sperrdatei).constData()), 0);
    BilderExportieren(ExportArt::Png, LockListe(1)->prepared(), datei);
    EXPECT_EQ(LockEintraege(ziel), QStringList{"liste.png"});
}

// An export waits for the lock of another that then finishes and removes it: the
// waiting one keeps its journal in a lock that stands under the name, so that its
// own stop is still mended by the next export.
TEST_F(ExportLockRemoval, ALockRemovedWhileAnExportWaitedIsTakenAnew) {
    BilderExportieren(ExportArt::Png, LockListe(2)->prepared(), datei);
    auto andere = std::make_unique<DateiSperre>(sperrdatei, 0, datei);
    ASSERT_TRUE(andere->gesperrt());
    std::thread fertig([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::unlink(QFile::encodeName(sperrdatei).constData());
        andere.reset();
    });
    ExportSchritteErsetzen([](const QString&, const QString&) -> bool { throw LockStopp{}; });
    const auto neu = LockListe(3);
    EXPECT_THROW(BilderExportieren(ExportArt::Png, neu->prepared(), datei), LockStopp);
    fertig.join();
    ExportSchritteErsetzen({});
    EXPECT_TRUE(QFileInfo::exists(sperrdatei)) << "the journal went into a lock no longer under its name";
    EXPECT_NE(readFileBytes(sperrdatei), QByteArray());
    BilderExportieren(ExportArt::Png, neu->prepared(), datei);
    EXPECT_EQ(LockEintraege(ziel), (QStringList{"liste.png", "liste_2.png", "liste_3.png"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readFileBytes(ziel + "/" + LockEintraege(ziel).at(i)), BildBytes(neu->prepared(), i, ExportArt::Png));
}
