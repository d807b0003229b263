/*
 * Tests how a table becomes separated text lines and where those lines go. ExportZeilen builds a
 * header from the requested fields that exist, then one line per row, with every field followed by
 * the separator. An optional order list picks rows by key and orders them. DatenExportieren writes
 * the lines to a file, or to the clipboard when the file name is empty.
 */
#include "foundation/data/table_export.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

namespace {

// Students: key, name, age. Row 2 repeats row 0 completely; the last row differs
// from row 3 only in letter case.
MemTable Schueler() {
    MemTable t(QStringLiteral("Schueler"));
    t.addColumn(QStringLiteral("Id"), FieldKind::WideString, 10);
    t.addColumn(QStringLiteral("Name"), FieldKind::WideString, 40);
    t.addColumn(QStringLiteral("Alter"), FieldKind::Int32);
    const struct {
        const char* id;
        const char* name;
        int alter;
    } zeilen[] = {{"s1", "Özdemir", 17}, {"s2", "Bauer", 16}, {"s1", "Özdemir", 17},
                  {"s3", "Abel", 18},    {"s1", "Adler", 17}, {"s3", "ABEL", 18}};
    for (const auto& z : zeilen) {
        const int r = t.appendRow();
        t.setText(r, 0, QString::fromUtf8(z.id));
        t.setText(r, 1, QString::fromUtf8(z.name));
        t.setInt(r, 2, z.alter);
    }
    return t;
}

// One parameterised case: the fields to export, the separator, whether the order list is passed,
// that list, and the expected lines, header first.
struct ExportFall {
    const char* name;
    QStringList felder;
    QString trenner;
    bool mitReihenfolge;
    QStringList reihenfolge;
    QStringList erwartet;
};

class TableExportLinesTest : public ::testing::TestWithParam<ExportFall> {};

TEST_P(TableExportLinesTest, BuildsHeaderAndRows) {
    const ExportFall& fall = GetParam();
    const MemTable t = Schueler();
    // A null pointer, not an empty list, means no order list is passed.
    EXPECT_EQ(ExportZeilen(t, fall.trenner, fall.mitReihenfolge ? &fall.reihenfolge : nullptr, fall.felder),
              fall.erwartet);
}

// Without an order list all rows come in table order, duplicates kept. Fields missing from the
// table are dropped, and "id" still finds Id while the header keeps the requested spelling. With
// an order list, only listed keys appear, in the list's order and sorted by text within a key.
// Repeated lines are dropped, but lines differing only in letter case both stay. S1 does not find
// s1.
INSTANTIATE_TEST_SUITE_P(
    , TableExportLinesTest,
    ::testing::Values(
        ExportFall{"TableOrderKeepsDuplicates",
                   {"Name", "Id"},
                   ";",
                   false,
                   {},
                   {"Name;Id;", "Özdemir;s1;", "Bauer;s2;", "Özdemir;s1;", "Abel;s3;", "Adler;s1;", "ABEL;s3;"}},
        ExportFall{"SeparatorOfTwoCharactersAndMissingFieldSkipped",
                   {"Alter", "Klasse", "id"},
                   ";;",
                   false,
                   {},
                   {"Alter;;id;;", "17;;s1;;", "16;;s2;;", "17;;s1;;", "18;;s3;;", "17;;s1;;", "18;;s3;;"}},
        ExportFall{"OrderListOrdersByKeyThenTextAndDropsRepeatedLines",
                   {"Id", "Name"},
                   ";",
                   true,
                   {"s3", "s1"},
                   {"Id;Name;", "s3;Abel;", "s3;ABEL;", "s1;Adler;", "s1;Özdemir;"}},
        ExportFall{"OrderListWithoutTableKeysGivesOnlyTheHeader", {"Id"}, ";", true, {"s9", "S1"}, {"Id;"}}),
    [](const auto& info) { return std::string(info.param.name); });

class TableExportTest : public ProgramFolderTest {};

TEST_F(TableExportTest, FileIsUtf8WithoutBomAndCrLfAfterEveryLine) {
    const QString datei = folder->root() + QStringLiteral("/export.csv");
    const QStringList reihenfolge{"s2"};
    // Only the s2 row is written, and CRLF ends the last line too.
    ASSERT_TRUE(DatenExportieren(Schueler(), datei, QStringLiteral(","), &reihenfolge, {"Name", "Alter"}));
    EXPECT_EQ(readFileBytes(datei), QByteArray("Name,Alter,\r\nBauer,16,\r\n"));

    ASSERT_TRUE(DatenExportieren(Schueler(), datei, QStringLiteral(","), nullptr, {"Name"}));
    // Ö is written as the two UTF-8 bytes C3 96.
    EXPECT_TRUE(readFileBytes(datei).startsWith("Name,\r\n\xC3\x96zdemir,\r\n"));
}

TEST_F(TableExportTest, UnwritableFileIsReportedAndClipboardGetsTheLines) {
    // A plain file stands where a folder is needed, so the path below it cannot be written and the
    // export returns false.
    const QString sperre = folder->writeFile(QStringLiteral("keinOrdner"), "x");
    EXPECT_FALSE(
        DatenExportieren(Schueler(), sperre + QStringLiteral("/export.csv"), QStringLiteral(";"), nullptr, {"Id"}));

    ScopedClipboard ablage;
    const QStringList reihenfolge{"s2", "s3"};
    // The clipboard gets one text in which each line ends with a bare LF, not CRLF.
    ASSERT_TRUE(DatenExportieren(Schueler(), QString(), QStringLiteral("\t"), &reihenfolge, {"Id", "Alter"}));
    EXPECT_EQ(ablage->texts, QStringList{"Id\tAlter\t\ns2\t16\t\ns3\t18\t\n"});
}

} // namespace
