// The lock beside an export's first page keeps the journal of its renames: a lock
// another account made first, one it may write, counts for nothing. Whoever may set
// it aside does, and sets aside what it names; whoever may not is refused naming it.
#include "tests/printlists/export_journal_world.h"

#include "foundation/core/error.h"
#include "foundation/files/file_kind.h"
#include "foundation/files/leftover_journal.h"

namespace {

using namespace report;

class ExportLockTrust : public ExportJournalWorld {};

} // namespace

// A sticky folder open to everyone; nobody's export of three pages; daemon's 0666
// lock, made before nobody's next export, records daemon's kept first page and new
// second page, made to look like nobody's (his 0666 files daemon wrote, turned back
// to 0644). Root's export, cancelled before its first page, sets the lock aside, and
// daemon's pages beside it, and removes the lock it made instead: no page of
// nobody's is replaced. nobody, who may not set daemon's lock aside, is refused
// naming it, and nothing changes.
TEST_F(ExportLockTrust, ALockAnotherAccountMadeFirstCountsForNothing) {
    const QString alt = datei + ".~alt";
    const QString seite = ziel + "/liste_2.png.~seite";
    for (const uid_t exportiert : {uid_t(0), kNobody}) {
        SCOPED_TRACE(exportiert == 0 ? "exported by root" : "exported by nobody");
        QDir(ziel).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ziel));
        ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 01777), 0);
        {
            WirksamesKonto konto(kNobody, kNobody);
            BilderExportieren(ExportArt::Png, Liste(3)->prepared(), datei);
        }
        QFile::remove(sperre);
        for (const QString& rest : {alt, seite}) {
            ASSERT_TRUE(Schreiben(rest, "fremd"));
            ASSERT_TRUE(Geben(rest, kNobody, 0644));
        }
        const QByteArray zeilen = RestJournal::Pruefsumme("fremd") + " liste.png.~alt\n" +
                                  RestJournal::Pruefsumme("fremd") + " liste_2.png.~seite\n";
        ASSERT_TRUE(Schreiben(sperre, zeilen));
        ASSERT_TRUE(Geben(sperre, kDaemon, 0666));
        QStringList seiten;
        std::vector<QByteArray> vorher;
        for (const QString& s : SeitenDateien(datei, 3, ExportArt::Png)) {
            seiten << s;
            vorher.push_back(readFileBytes(s));
        }
        folder->syslog.entries.clear();
        {
            WirksamesKonto konto(exportiert, exportiert);
            try {
                BilderExportieren(ExportArt::Png, Liste(2)->prepared(), datei, [](int, int) { return false; });
                ADD_FAILURE() << "not cancelled";
            } catch (const AusgabeAbgebrochen&) {
                EXPECT_EQ(exportiert, 0u) << "daemon's lock was taken";
            } catch (const Fehler& f) {
                EXPECT_NE(exportiert, 0u) << f.text().toStdString();
                EXPECT_TRUE(f.text().contains(QStringLiteral("Die Sperrdatei \"%1\"").arg(sperre)))
                    << f.text().toStdString();
            }
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(readFileBytes(seiten.at(i)), vorher[size_t(i)]) << "page " << i + 1;
        if (exportiert != 0) {
            EXPECT_EQ(readFileBytes(sperre), zeilen);
            EXPECT_EQ(readFileBytes(seite), QByteArray("fremd"));
            continue;
        }
        EXPECT_EQ(readFileBytes(sperre + ".beiseite"), zeilen);
        // The lock root made in its place is its own and gone with the cancel, which
        // left nothing to mend.
        EXPECT_FALSE(QFileInfo::exists(sperre));
        EXPECT_EQ(readFileBytes(alt + ".beiseite"), QByteArray("fremd"));
        EXPECT_EQ(readFileBytes(seite + ".beiseite"), QByteArray("fremd"));
        EXPECT_FALSE(QFileInfo::exists(seite));
    }
}
