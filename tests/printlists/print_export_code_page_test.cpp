// The course list's text file in the code page its Part names: a name the code page
// cannot hold is named before the file is written, and a cancel writes nothing.
#include "tests/printlists/print_list_fixture.h"

#include "foundation/files/file_ini.h"
#include "printlists/print_export.h"
#include "printlists/report/report_objects.h"
#include "printlists/report_header.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kursliste_zeichensatz {

using drucklisten::ArrDrExport;

// Fixture with a four-row course table. Row 3 holds letters that Windows-1252 lacks; rows 1, 2 and
// 4 hold only letters it has, so the warning names row 3 alone.
class PrintExportCodePage : public PrintListTest {
protected:
    // Creates row r with 3 cells. The field setter advances c, so the fields fill the cells from
    // the left, and missing fields leave empty cells (row 1 ends in two empty quoted cells).
    static void Zeile(ArrDrExport& t, int r, const QStringList& felder) {
        drucklisten::DruckExportZeileAnlegen(r, 3, t);
        int c = 1;
        for (const QString& f : felder)
            drucklisten::DruckExportFeldSetzen(r, c, f, t);
    }
    ArrDrExport tabelle = [] {
        ArrDrExport t;
        Zeile(t, 1, {"Ma1 - Mathe"});
        Zeile(t, 2, {"1", "Müller, Eva", "10a"});
        Zeile(t, 3, {"2", "Nowak, Łucja", "10ą"});
        Zeile(t, 4, {"3", "Groß, Ève", "10b"});
        return t;
    }();
    // Each cell is quoted and followed by ';', and each row ends with CRLF; row 3's two missing
    // letters are written as '?'.
    const QByteArray bytes = "\"Ma1 - Mathe\";\"\";\"\";\r\n\"1\";\"M\xfcller, Eva\";\"10a\";\r\n"
                             "\"2\";\"Nowak, ?ucja\";\"10?\";\r\n\"3\";\"Gro\xdf, \xc8ve\";\"10b\";\r\n";
    // The warning gives the row number, the row's cells joined by ", " and each missing letter in
    // quotes. Its line breaks are "\n\r" in that order.
    const QString frage = QStringLiteral("Die Datei wird im Zeichensatz Windows-1252 geschrieben, den ihr Leser "
                                         "erwartet. Diese Zeichen gibt es darin nicht, sie werden als \"?\" "
                                         "geschrieben:\n\rZeile 3 (2, Nowak, Łucja, 10ą): \"Ł\", \"ą\"\n\r"
                                         "Trotzdem speichern?");
    // The path remembered in the base ini; "-" means the key is absent.
    QString Gemerkt() const { return TIniFile(DateiGrundIni).ReadString("DruckExport", "DateiKursliste", "-"); }
    // Hidden entries are listed too, so a temporary file left in the folder would fail the check.
    static QStringList Inhalt(const QString& ordner) {
        return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(PrintExportCodePage, TheTableIsWrittenInTheCodePage) {
    EXPECT_EQ(drucklisten::DruckExportCsvText(tabelle), bytes);
}

TEST_F(PrintExportCodePage, SavingNamesTheLettersFirstAndACancelWritesNothing) {
    const QString ordner = folder->root() + "/Listen";
    const QString datei = ordner + "/kurs.csv";
    QDir().mkpath(ordner);
    {
        QFile alt(datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt\r\n");
    }
    TIniFile(DateiGrundIni).WriteString("DruckExport", "DateiKursliste", "/vorher/kurs.csv");

    // Answers are queued in the order they are asked for: the file name for the dialog, then the
    // reply to the warning.
    boxen->answerText(datei);
    boxen->answerCancel();
    // Cancelling the warning must leave the old file, the folder's content and the remembered path
    // unchanged.
    EXPECT_FALSE(drucklisten::DruckExportSpeichern("/vorgabe/Kursliste", DateiGrundIni, "DateiKursliste", tabelle));
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown()[1].text, frage);
    EXPECT_EQ(boxen->shown()[1].kind, MessageKind::Warning);
    EXPECT_EQ(boxen->shown()[1].buttons, MessageButtons(mbOKCancel));
    EXPECT_EQ(readFileBytes(datei), QByteArray("alt\r\n"));
    EXPECT_EQ(Inhalt(ordner), QStringList{"kurs.csv"});
    EXPECT_EQ(Gemerkt(), "/vorher/kurs.csv");

    // The second round accepts the warning and the success message. shown() counts over both
    // rounds, so the warning is at index 3 and the success message at 4. pending() being 0 checks
    // that every queued answer was used.
    boxen->answerText(datei);
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    EXPECT_TRUE(drucklisten::DruckExportSpeichern("/vorgabe/Kursliste", DateiGrundIni, "DateiKursliste", tabelle));
    ASSERT_EQ(boxen->shown().size(), 5);
    EXPECT_EQ(boxen->shown()[3].text, frage);
    EXPECT_EQ(boxen->shown()[4].text, "Datei erfolgreich gespeichert.");
    EXPECT_EQ(readFileBytes(datei), bytes);
    EXPECT_EQ(Gemerkt(), datei);
    EXPECT_EQ(boxen->pending(), 0);
}

// Only "Lokal" exists beforehand. After a cancel, the Excel folder must not have been created and
// the shell must not have been called.
TEST_F(PrintExportCodePage, OpeningNamesTheLettersFirstAndACancelLeavesNoFolder) {
    const QString ordner = folder->root() + "/Lokal/Excel";
    const QString datei = ordner + "/Kursliste.csv";
    QDir().mkpath(folder->root() + "/Lokal");

    boxen->answerCancel();
    EXPECT_FALSE(drucklisten::DruckExportExcel(datei, tabelle));
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text, frage);
    EXPECT_FALSE(QFileInfo::exists(ordner));
    EXPECT_TRUE(folder->shell.calls.isEmpty());

    boxen->answer(mrOk);
    EXPECT_TRUE(drucklisten::DruckExportExcel(datei, tabelle));
    EXPECT_EQ(readFileBytes(datei), bytes);
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls[0].target, datei);
    EXPECT_EQ(boxen->pending(), 0);
}

// The exam student list's clipboard copy: a tab in a name would split its cell.
TEST(PrintExportClipboardCells, ATabInATextBecomesABlankInItsCell) {
    // Each case gives the cell text, whether it is the row's last cell, and the expected output. A
    // cell that is not last ends in a tab, the last one has none, a tab inside the text becomes a
    // blank, and a multi-line memo keeps only its first line.
    struct Fall {
        const char* text;
        bool letzte;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Tab\tim Namen, Clara", false, "Tab im Namen, Clara\t"},
        {"Tab\tim Namen, Clara\nzweite\tZeile", true, "Tab im Namen, Clara"},
        {"\t", false, " \t"},
        {"Müller, Eva", true, "Müller, Eva"},
    };
    for (const Fall& f : faelle) {
        // A fresh memo and string for each case, so one case's text cannot carry into the next.
        report::Memo m;
        m.setText(QString::fromUtf8(f.text));
        QString text;
        drucklisten::MemoTabellenText(&m, f.letzte, text);
        EXPECT_EQ(text.toStdString(), f.erwartet);
    }
}

} // namespace kursliste_zeichensatz
