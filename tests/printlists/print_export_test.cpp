// The export rows of a list, the semicolon-separated file written from them, and
// saving it or opening it with the desktop's program.
#include "tests/printlists/print_list_fixture.h"

#include "foundation/files/file_ini.h"
#include "printlists/print_export.h"

#include <QFileInfo>

namespace {

using drucklisten::ArrDrExport;

// A table as the course list starts it: rows 1 to 50 with room for 3 cells.
ArrDrExport PrintExportFuenfzigZeilen() {
    // Fifty rows are created with 3 cells each, and then each row's cell count is set to 0, so any
    // row not refilled is written as an empty line.
    ArrDrExport t;
    for (int r = 1; r <= 50; ++r) {
        drucklisten::DruckExportZeileAnlegen(r, 3, t);
        t[size_t(r)].exAnzSpalte = 0;
    }
    return t;
}

// c starts at 1, and each DruckExportFeldSetzen call that writes advances it, so the fields go
// into consecutive cells.
void PrintExportZeile(ArrDrExport& t, int r, int spalten, const QStringList& felder) {
    drucklisten::DruckExportZeileAnlegen(r, spalten, t);
    int c = 1;
    for (const QString& f : felder)
        drucklisten::DruckExportFeldSetzen(r, c, f, t);
}

TEST(PrintExportTable, RowsAndCellsFollowTheirLimits) {
    struct Fall {
        const char* was;
        std::function<void(ArrDrExport&)> tun;
        QByteArray erwartet;
    };
    const Fall faelle[] = {
        {"rows 21 to 50 never filled are empty lines",
         [](ArrDrExport& t) {
             // Rows 1 to 20 are refilled; rows 21 to 50 keep 0 cells and each gives a bare "\r\n",
             // 30 in all.
             t = PrintExportFuenfzigZeilen();
             for (int r = 1; r <= 20; ++r)
                 PrintExportZeile(t, r, 3, {QString::number(r), "x", "y"});
         },
         [] {
             QByteArray b;
             for (int r = 1; r <= 20; ++r)
                 b += "\"" + QByteArray::number(r) + "\";\"x\";\"y\";\r\n";
             return b + QByteArray("\r\n").repeated(30);
         }()},
        {"a cell past the row's cells changes nothing",
         [](ArrDrExport& t) {
             PrintExportZeile(t, 1, 3, {"a", "b", "c"});
             // Cell 4 of a 3-cell row and cell 0 are both outside the row: nothing is written and
             // c is left as it was, so the setter advances c only when it writes.
             int c = 4;
             drucklisten::DruckExportFeldSetzen(1, c, "d", t);
             EXPECT_EQ(c, 4);
             c = 0;
             drucklisten::DruckExportFeldSetzen(1, c, "e", t);
             EXPECT_EQ(c, 0);
         },
         "\"a\";\"b\";\"c\";\r\n"},
        {"0 columns means 10", [](ArrDrExport& t) { PrintExportZeile(t, 1, 0, {"a"}); },
         "\"a\";" + QByteArray("\"\";").repeated(9) + "\r\n"},
        {"rows come with the gap empty",
         [](ArrDrExport& t) {
             // Creating row 3 alone makes rows 1 and 2 appear as empty lines before it.
             PrintExportZeile(t, 3, 2, {"a", "b"});
         },
         "\r\n\r\n\"a\";\"b\";\r\n"},
        {"a new row over an old one empties it, wider or narrower",
         [](ArrDrExport& t) {
             // Recreating row 1 with 2 cells drops the old "b" and "c". Recreating row 2 with 4
             // cells and no fields gives four empty quoted cells, so a new row is cleared whatever
             // its old width.
             PrintExportZeile(t, 1, 3, {"a", "b", "c"});
             PrintExportZeile(t, 1, 2, {"z"});
             PrintExportZeile(t, 2, 1, {"q"});
             PrintExportZeile(t, 2, 4, {});
         },
         "\"z\";\"\";\r\n\"\";\"\";\"\";\"\";\r\n"},
        {"row 0, rows past 10000 and cells of missing rows are not recorded",
         [](ArrDrExport& t) {
             // Row 0 and row 10001 are ignored, and a cell in the never-created row 2 is not
             // written, with c staying at 1. Only row 1 reaches the file.
             PrintExportZeile(t, 0, 2, {"a"});
             PrintExportZeile(t, 10001, 2, {"b"});
             int c = 1;
             drucklisten::DruckExportFeldSetzen(2, c, "c", t);
             EXPECT_EQ(c, 1);
             PrintExportZeile(t, 1, 1, {"d"});
         },
         "\"d\";\r\n"},
        {"at most 100 cells",
         [](ArrDrExport& t) {
             // 150 cells are asked for, but the row holds 100. Writing cell 100 advances c to 101,
             // and writing at 101 does nothing, so the row has 99 empty cells and then "h".
             drucklisten::DruckExportZeileAnlegen(1, 150, t);
             int c = 100;
             drucklisten::DruckExportFeldSetzen(1, c, "h", t);
             EXPECT_EQ(c, 101);
             drucklisten::DruckExportFeldSetzen(1, c, "i", t);
             EXPECT_EQ(c, 101);
         },
         QByteArray("\"\";").repeated(99) + "\"h\";\r\n"},
        {"Windows-1252, a quote doubled",
         [](ArrDrExport& t) {
             // A quote inside a cell is doubled within the surrounding quotes, and the euro sign
             // is written as one byte of the code page.
             PrintExportZeile(t, 1, 3, {"Ma1 - Mathe", "Groß \"Kiki\"", "€"});
         },
         QByteArray("\"Ma1 - Mathe\";\"Gro\xdf \"\"Kiki\"\"\";\"\x80\";\r\n")},
        // A student's name the code page cannot hold: still the code page, the letter
        // it has not as "?" (the user was asked before the file is written).
        {"a name outside Windows-1252",
         [](ArrDrExport& t) {
             // A letter outside the code page still does not switch the encoding; it becomes '?'.
             PrintExportZeile(t, 1, 2, {"Groß", "Nowak, Łucja"});
         },
         QByteArray("\"Gro\xdf\";\"Nowak, ?ucja\";\r\n")},
    };
    // Each case runs on a fresh table; SCOPED_TRACE labels any failure with the case's
    // description.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ArrDrExport t;
        f.tun(t);
        EXPECT_EQ(drucklisten::DruckExportCsvText(t), f.erwartet);
    }
}

// Row 10000 is the last row written. Resizing to 10005 adds entries past it, which are left out,
// so the text holds exactly 10000 CRLFs and ends with row 10000.
TEST(PrintExportTable, TheLastRowsPastTenThousandAreLeftOut) {
    ArrDrExport t;
    PrintExportZeile(t, 10000, 1, {"letzte"});
    t.resize(10005);
    const QByteArray text = drucklisten::DruckExportCsvText(t);
    EXPECT_EQ(text.count("\r\n"), 10000);
    EXPECT_TRUE(text.endsWith("\"letzte\";\r\n"));
}

class PrintExportFile : public PrintListTest {
protected:
    // Two rows of 3 cells: the course heading with two empty cells, then one student row.
    ArrDrExport tabelle = [] {
        ArrDrExport t;
        PrintExportZeile(t, 1, 3, {"Ma1 - Mathe"});
        PrintExportZeile(t, 2, 3, {"1", "Müller, Eva", "10a"});
        return t;
    }();
    const QByteArray bytes = "\"Ma1 - Mathe\";\"\";\"\";\r\n\"1\";\"M\xfcller, Eva\";\"10a\";\r\n";
    QString Gemerkt() const { return TIniFile(DateiGrundIni).ReadString("DruckExport", "DateiKursliste", "-"); }
};

TEST_F(PrintExportFile, SavingAsksTheNameWritesAndRemembersIt) {
    const QString datei = folder->root() + "/Listen/kurs.csv";
    QDir().mkpath(folder->root() + "/Listen");
    // The file name answers the dialog, and the single mrOk answers the success message.
    boxen->answerText(datei);
    boxen->answer(mrOk);
    EXPECT_TRUE(drucklisten::DruckExportSpeichern("/vorgabe/Kursliste", DateiGrundIni, "DateiKursliste", tabelle));
    EXPECT_EQ(readFileBytes(datei), bytes);
    EXPECT_EQ(Gemerkt(), datei);
    EXPECT_TRUE(readFileBytes(DateiGrundIni).contains("[DruckExport]"));
    // The path is stored without quotes around it.
    EXPECT_TRUE(readFileBytes(DateiGrundIni).contains("DateiKursliste=" + datei.toUtf8())); // no quotes
    ASSERT_EQ(boxen->fileRequests().size(), 1);
    const FileDialogRequest& erste = boxen->fileRequests()[0];
    // The dialog's folder and file name are split from the default path "/vorgabe/Kursliste".
    EXPECT_EQ(erste.caption, "Export in Exceldatei");
    EXPECT_EQ(erste.folder, "/vorgabe");
    EXPECT_EQ(erste.fileName, "Kursliste");
    EXPECT_EQ(erste.filters, QStringList{"Textdateien (*.csv)"});
    EXPECT_EQ(erste.defaultSuffix, "csv");
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown()[1].text, "Datei erfolgreich gespeichert.");
    EXPECT_EQ(boxen->shown()[1].kind, MessageKind::Information);

    // The next save starts at the remembered file; cancelling writes nothing.
    boxen->answerCancel();
    // With an empty table, the dialog now starts at the remembered file's folder and name.
    // Cancelling keeps the earlier file's bytes and adds a single entry to shown().
    EXPECT_FALSE(drucklisten::DruckExportSpeichern("/vorgabe/Kursliste", DateiGrundIni, "DateiKursliste", {}));
    EXPECT_EQ(boxen->fileRequests()[1].folder, folder->root() + "/Listen");
    EXPECT_EQ(boxen->fileRequests()[1].fileName, "kurs.csv");
    EXPECT_EQ(readFileBytes(datei), bytes);
    EXPECT_EQ(boxen->shown().size(), 3);
}

TEST_F(PrintExportFile, AFailedWriteIsReportedAndNotRemembered) {
    // A plain file named "keinordner" stands where the folder would be, so writing below it fails.
    // The dialog starts at the remembered "/vorher", and the remembered path stays unchanged after
    // the error.
    const QString gesperrt = folder->writeFile("keinordner", "x");
    const QString datei = gesperrt + "/kurs.csv";
    TIniFile(DateiGrundIni).WriteString("DruckExport", "DateiKursliste", "/vorher/kurs.csv");
    boxen->answerText(datei);
    boxen->answer(mrOk);
    EXPECT_FALSE(drucklisten::DruckExportSpeichern("/vorgabe/Kursliste", DateiGrundIni, "DateiKursliste", tabelle));
    EXPECT_FALSE(QFileInfo::exists(datei));
    EXPECT_EQ(boxen->fileRequests()[0].folder, "/vorher");
    EXPECT_EQ(Gemerkt(), "/vorher/kurs.csv");
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown()[1].kind, MessageKind::Error);
    EXPECT_EQ(boxen->shown()[1].text,
              "Die Datei \"" + datei + "\" kann nicht geschrieben werden. Grund: der Ordner fehlt.");
}

TEST_F(PrintExportFile, OpeningWritesTheFileAndHandsItToTheDesktop) {
    // Only "Lokal" exists; the call creates "Excel" below it, writes the file and asks the shell
    // to "open" it, with no message shown.
    const QString datei = folder->root() + "/Lokal/Excel/Kursliste.csv";
    QDir().mkpath(folder->root() + "/Lokal");
    EXPECT_TRUE(drucklisten::DruckExportExcel(datei, tabelle));
    EXPECT_EQ(readFileBytes(datei), bytes);
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls[0].verb, "open");
    EXPECT_EQ(folder->shell.calls[0].target, datei);
    EXPECT_TRUE(boxen->shown().isEmpty());

    // If the shell fails, the file (here from an empty table, so empty) is still written first,
    // and then one error message is shown and answered with OK.
    folder->shell.succeed = false;
    boxen->answer(mrOk);
    EXPECT_FALSE(drucklisten::DruckExportExcel(datei, {}));
    EXPECT_EQ(readFileBytes(datei), QByteArray()); // written before the start failed
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text, "Excel kann nicht gefunden werden.");
    EXPECT_EQ(boxen->shown()[0].kind, MessageKind::Error);
}

TEST_F(PrintExportFile, OpeningCreatesOneFolderLevelAtMost) {
    // Neither "a" nor "b" exists, so two folder levels are missing. The call fails with the folder
    // message before anything is written or opened.
    const QString ordner = folder->root() + "/a/b";
    boxen->answer(mrOk);
    EXPECT_FALSE(drucklisten::DruckExportExcel(ordner + "/Kursliste.csv", tabelle));
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text, "Verzeichnis " + ordner + " kann nicht erstellt werden.");
    EXPECT_TRUE(folder->shell.calls.isEmpty());
}

} // namespace
