/*
 * Tests TSicherungsdateiListe, which reads the files of one extension in a backup folder, keeps at
 * most 500 and sorts them. It also tests SicherungsdateiAuswaehlen, the dialog that shows that
 * list in a TUniGrid and returns the chosen file's path. The fixture makes a Sicherungen folder
 * and writes files into it with set modification times. Dialog tests script the modal window
 * through Bedienen before the call that opens it, answer message boxes in advance through boxen,
 * and read folder openings from the fixture's shell recorder.
 */
#include "foundation/files/backup_file_list.h"
#include "foundation/files/paths.h"
#include "foundation/ui/backup_chooser.h"
#include "foundation/ui/uni_grid.h"
#include "tests/foundation/editors_fixture.h"

#include <QDir>
#include <QFile>

namespace {

class BackupChooserTest : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        // ordner is the path makeFolder returns, without a trailing slash; Ordner() must equal it
        // even when Einlesen got it with a slash added.
        ordner = folder->makeFolder(QStringLiteral("Sicherungen"));
    }

    // A file in the backup folder changed at the given time.
    void Datei(const QString& name, const QDateTime& geaendert) const {
        // The content is one byte; only the name and the modification time matter to the list.
        const QString pfad = folder->writeFile(QStringLiteral("Sicherungen/") + name, "x");
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(geaendert, QFileDevice::FileModificationTime));
    }
    // Writes S1.jx7 up to S<anzahl>.jx7 without setting times; these files are only counted.
    void VieleDateien(int anzahl) const {
        for (int i = 1; i <= anzahl; ++i)
            folder->writeFile(QStringLiteral("Sicherungen/S%1.jx7").arg(i), "x");
    }
    // List rows are 1-based, from Zeile(1) to Zeile(Anzahl()).
    static QStringList Namen(const TSicherungsdateiListe& liste) {
        QStringList n;
        for (int k = 1; k <= liste.Anzahl(); ++k)
            n.append(liste.Zeile(k).Name);
        return n;
    }
    // Row 0 is the header, so the texts start at row 1 and there are RowCount() - 1 of them.
    static QStringList Spalte(TUniGrid* grid, int spalte) {
        QStringList t;
        for (int r = 1; r < grid->RowCount(); ++r)
            t.append(grid->Cells(spalte, r));
        return t;
    }
    // Clicks the middle of the header cell in row 0, which the chooser takes as a request to sort
    // by that column.
    static void KopfKlicken(TUniGrid* grid, int spalte) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(spalte, 0).ToQRect().center());
    }
    // Clicks column 1, the file name, of the given row to make it the selected file.
    static void ZeileKlicken(TUniGrid* grid, int zeile) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, zeile).ToQRect().center());
    }

    // Two files share spaet so that the name must decide between them; the seconds show that the
    // grid displays them.
    const QDateTime frueh{QDate(2026, 3, 1), QTime(7, 30, 5)};
    const QDateTime spaet{QDate(2026, 3, 2), QTime(18, 4, 59)};
    const QDateTime neuest{QDate(2026, 3, 3), QTime(9, 0, 0)};
    QString ordner;
};

// ---- the file list -----------------------------------------------------------

TEST_F(BackupChooserTest, ListSortsNewestFirstThenByNameAndByOrdinalName) {
    Datei(QStringLiteral("b.jx7"), spaet);
    Datei(QStringLiteral("a.jx7"), spaet);
    Datei(QStringLiteral("c.jx7"), frueh);
    Datei(QStringLiteral("D.jx7"), neuest);
    // notiz.txt has the wrong extension and is skipped, which leaves 4 entries.
    Datei(QStringLiteral("notiz.txt"), neuest);

    TSicherungsdateiListe liste;
    ASSERT_TRUE(liste.Einlesen(ordner + QStringLiteral("/"), QStringLiteral("jx7")));
    EXPECT_EQ(liste.Ordner(), ordner);
    // The order as read, before any sort, which SortOrdner must bring back.
    const QStringList listung = Namen(liste);
    EXPECT_EQ(liste.Anzahl(), 4);

    liste.Sortieren(TSicherungsdateiListe::SortGeaendert);
    // Newest first: D (neuest), then a and b, which share spaet and are ordered by name, then c
    // (frueh).
    EXPECT_EQ(Namen(liste), (QStringList{"D.jx7", "a.jx7", "b.jx7", "c.jx7"}));
    liste.Sortieren(TSicherungsdateiListe::SortName);
    // The name order is ordinal, so uppercase D (0x44) comes before lowercase a (0x61); ignoring
    // case would give a, b, c, D.
    EXPECT_EQ(Namen(liste), (QStringList{"D.jx7", "a.jx7", "b.jx7", "c.jx7"}));
    liste.Sortieren(TSicherungsdateiListe::SortOrdner);
    EXPECT_EQ(Namen(liste), listung);
}

// dateien is how many files are written, alleGelesen what Einlesen must return, and gelistet how
// many entries it keeps.
struct GrenzFall {
    int dateien;
    bool alleGelesen;
    int gelistet;
};

class BackupChooserLimitTest : public BackupChooserTest, public ::testing::WithParamInterface<GrenzFall> {};

TEST_P(BackupChooserLimitTest, ListsAtMostFiveHundredFiles) {
    VieleDateien(GetParam().dateien);
    TSicherungsdateiListe liste;
    int gemeldet = 0;
    // The callback gets the count of entries, and the last value it gets must equal the number
    // listed: for 501 files it reports 500 and Einlesen returns false.
    EXPECT_EQ(liste.Einlesen(ordner, QStringLiteral("jx7"), [&](int n) { gemeldet = n; }), GetParam().alleGelesen);
    EXPECT_EQ(liste.Anzahl(), GetParam().gelistet);
    EXPECT_EQ(gemeldet, GetParam().gelistet);
}

// The limit is 500: 500 files are all read, and a 501st makes Einlesen report that not all were
// read.
INSTANTIATE_TEST_SUITE_P(, BackupChooserLimitTest,
                         ::testing::Values(GrenzFall{500, true, 500}, GrenzFall{501, false, 500}));

// ---- the chooser window ---------------------------------------------------------

TEST_F(BackupChooserTest, HeaderClicksSortAndEinlesenReturnsTheSelectedFile) {
    Datei(QStringLiteral("Z2.jx7"), neuest);
    Datei(QStringLiteral("Z10.jx7"), spaet);
    Datei(QStringLiteral("R1.jx7"), spaet);
    // Directory order without sorting, which a click on the Nr. header must bring back.
    const QStringList listung = QDir(ordner).entryList({QStringLiteral("*.jx7")}, QDir::Files, QDir::Unsorted);

    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Wiederherstellen einer automatischen Zeitsicherung"));
        auto* grid = Kind<TUniGrid>(d, "GridDatei");
        EXPECT_EQ(grid->Rows(0), (QStringList{"Nr.", "Datei", "geändert"}));
        // The window opens sorted by time, newest first: Z2, then R1 and Z10, which are tied on
        // spaet and ordered by name.
        EXPECT_EQ(Spalte(grid, 0), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(Spalte(grid, 1), (QStringList{"Z2.jx7", "R1.jx7", "Z10.jx7"}));
        // Times are shown as dd.MM.yyyy HH:mm:ss.
        EXPECT_EQ(Spalte(grid, 2), (QStringList{"03.03.2026 09:00:00", "02.03.2026 18:04:59", "02.03.2026 18:04:59"}));

        KopfKlicken(grid, 1);
        // The name order compares character by character, so Z10 comes before Z2 because "1" is
        // less than "2".
        EXPECT_EQ(Spalte(grid, 1), (QStringList{"R1.jx7", "Z10.jx7", "Z2.jx7"}));
        KopfKlicken(grid, 0);
        EXPECT_EQ(Spalte(grid, 1), listung);
        // The geändert header brings back the time order Z2, R1, Z10, so row 3 is Z10, which
        // Einlesen returns as ordner + "/Z10.jx7".
        KopfKlicken(grid, 2);
        ZeileKlicken(grid, 3);
        Klicken(d, "ButtonEinlesen");
    }});
    // datei starts as "alt" to show that the chosen path replaces it.
    QString datei = QStringLiteral("alt");
    EXPECT_TRUE(SicherungsdateiAuswaehlen(ordner, QStringLiteral("jx7"), datei));
    EXPECT_EQ(datei, ordner + QStringLiteral("/Z10.jx7"));
}

TEST_F(BackupChooserTest, EinlesenOfAFileGoneMeanwhileKeepsTheWindowOpen) {
    Datei(QStringLiteral("Z1.jx7"), frueh);
    Bedienen({[&](QDialog& d) {
        // The file is deleted after the window has listed it; Einlesen then leaves the window
        // open, and only Abbrechen closes it, so the call returns false and datei stays empty.
        ASSERT_TRUE(QFile::remove(ordner + QStringLiteral("/Z1.jx7")));
        Klicken(d, "ButtonEinlesen");
        EXPECT_TRUE(d.isVisible());
        Klicken(d, "ButtonAbbrechen");
    }});
    QString datei;
    EXPECT_FALSE(SicherungsdateiAuswaehlen(ordner, QStringLiteral("jx7"), datei));
    EXPECT_TRUE(datei.isEmpty());
}

TEST_F(BackupChooserTest, VerzeichnisOeffnenShowsTheFolder) {
    Datei(QStringLiteral("Z1.jx7"), frueh);
    Bedienen({[&](QDialog& d) {
        // The folder is handed to the shell with the verb "explore", and the window stays open, so
        // Abbrechen is still needed to close it.
        Klicken(d, "ButtonVerzeichnis");
        Klicken(d, "ButtonAbbrechen");
    }});
    QString datei;
    EXPECT_FALSE(SicherungsdateiAuswaehlen(ordner, QStringLiteral("jx7"), datei));
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls.first().verb, QStringLiteral("explore"));
    EXPECT_EQ(folder->shell.calls.first().target, ordner);
}

TEST_F(BackupChooserTest, MoreThanFiveHundredFilesWarnOnceAndShowFiveHundred) {
    VieleDateien(501);
    // The warning is answered in advance because it comes before the chooser window, and it is
    // shown only once.
    boxen->answer(mrOk);
    // 501 rows are the header plus 500 files.
    Bedienen({[&](QDialog& d) { EXPECT_EQ(Kind<TUniGrid>(d, "GridDatei")->RowCount(), 501); }});
    QString datei;
    EXPECT_FALSE(SicherungsdateiAuswaehlen(ordner, QStringLiteral("jx7"), datei));
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().first().kind, MessageKind::Warning);
    EXPECT_EQ(boxen->shown().first().text,
              QStringLiteral("Es können maximal 500 Dateien angezeigt werden.\n\r\n\r"
                             "Sie sollten das Verzeichnis öffnen und nicht mehr benötigte Sicherungen löschen."));
}

TEST_F(BackupChooserTest, EmptyOrMissingFolderReportsNoFiles) {
    // Only a .txt file exists, so filtering by jx7 finds nothing; a folder that does not exist
    // must give the same result.
    folder->writeFile(QStringLiteral("Sicherungen/andere.txt"), "x");
    for (const QString& pfad : {ordner, ordner + QStringLiteral("/fehlt")}) {
        boxen->answer(mrOk);
        QString datei = QStringLiteral("alt");
        // Both cases show the error box, return false and empty datei even though it started as
        // "alt".
        EXPECT_FALSE(SicherungsdateiAuswaehlen(pfad, QStringLiteral("jx7"), datei)) << pfad.toStdString();
        EXPECT_TRUE(datei.isEmpty());
        EXPECT_EQ(boxen->shown().last().text, QStringLiteral("Keine Dateien vorhanden."));
        EXPECT_EQ(boxen->shown().last().kind, MessageKind::Error);
    }
}

} // namespace
