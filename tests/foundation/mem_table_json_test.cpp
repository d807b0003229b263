/*
 * Tests how MemTableJson writes and reads a table in the platform's JSON envelope. The writing
 * tests compare the bytes from SaveToStream with golden texts, which tableText() and columnText()
 * build by repeating the writer's fixed layout. They cover each column kind, string escapes, row
 * ids, omitted nulls, and the rule that only a file begins with a byte-order mark. The reading
 * tests load written texts back and compare them with expectSameTable(), read a text in the
 * platform's own looser style, and check that damaged texts raise a Fehler whose message names the
 * problem. A randomized test damages a valid text thousands of times and allows only success or
 * Fehler.
 */
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/data/mem_table_json.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string bytes(const QByteArray& b) {
    // Converted so that gtest prints a mismatch as readable text.
    return b.toStdString();
}

// The envelope around one table "T" as the writer puts it; columns and rows are
// given as their written text.
QByteArray tableText(const QByteArray& columns, const QByteArray& rows, const QByteArray& name = "T") {
    // Golden comparisons are byte for byte, so these members must stay in the writer's exact
    // order, without spacing. Any change here breaks every test that builds on it.
    return R"({"FDBS":{"Version":16,"Manager":{"TableList":[{"class":"Table","Name":")" + name +
           R"(","TabID":0,"ColumnList":[)" + columns + R"(],"ConstraintList":[],"ViewList":[],"RowList":[)" + rows +
           R"(]}],"RelationList":[]}}})";
}

QByteArray columnText(const QByteArray& name, const QByteArray& kindAndSize) {
    // The column as the writer puts it when the column is not required, with "AllowNull":true.
    // SourceID is fixed at 1 because every test table built here has a single column.
    return R"({"class":"Column","Name":")" + name + R"(","SourceID":1,"DataType":)" + kindAndSize +
           R"(,"Searchable":true,"AllowNull":true,"Base":true})";
}

// Returns the Fehler message. If loading succeeds, a failure is recorded and an empty text is
// returned, which contains none of the non-empty fragments the callers look for.
QString loadError(const QByteArray& text) {
    try {
        MemTableJson::LoadFromStream(text);
    } catch (const Fehler& e) {
        return e.text();
    }
    ADD_FAILURE() << "no Fehler for: " << text.left(200).toStdString();
    return {};
}

// A table with one column of each kind, nulls, and texts that need escaping.
MemTable mixedTable() {
    MemTable t(QStringLiteral("SeGemischt"));
    // Only the first column is required.
    t.addColumn(QStringLiteral("Kurzform"), FieldKind::AnsiString, 10, true);
    t.addColumn(QStringLiteral("Name"), FieldKind::WideString, 50);
    t.addColumn(QStringLiteral("Klein"), FieldKind::Int16);
    t.addColumn(QStringLiteral("Gross"), FieldKind::Int32);
    t.addColumn(QStringLiteral("Ja"), FieldKind::Boolean);
    t.addColumn(QStringLiteral("Tag"), FieldKind::Date);
    t.addColumn(QStringLiteral("Zeit"), FieldKind::Time);
    for (int r = 0; r < 3; ++r)
        t.appendRow();
    t.setText(0, 0, QStringLiteral("DE/1"));
    t.setText(0, 1, QStringLiteral("Szymański \"Łukasz\"\t\\ Müller"));
    // The extremes of the integer kinds: the lowest 16-bit value and the highest 32-bit value.
    t.setInt(0, 2, -32768);
    t.setInt(0, 3, 2147483647);
    t.setBool(0, 4, true);
    t.setDate(0, 5, QDate(2025, 6, 12));
    t.setTimeMs(0, 6, (8 * 60 + 20) * 60000);
    t.setText(1, 0, QString()); // an empty text is a value, not null
    t.setBool(1, 4, false);
    t.setInt(1, 3, -1);
    // A negative time of minus 1 min 30.5 s.
    t.setTimeMs(1, 6, -90500);
    t.setText(2, 0, QStringLiteral("MA"));
    // Year 1, the earliest date here, checks that the year is padded to four digits.
    t.setDate(2, 5, QDate(1, 1, 1));
    return t;
}

void expectSameTable(const MemTable& actual, const MemTable& expected) {
    EXPECT_EQ(actual.name(), expected.name());
    // Asserted, not expected, so the loops below never index past the shorter table.
    ASSERT_EQ(actual.columnCount(), expected.columnCount());
    for (int c = 0; c < expected.columnCount(); ++c) {
        SCOPED_TRACE(expected.column(c).name.toStdString());
        EXPECT_EQ(actual.column(c).name, expected.column(c).name);
        EXPECT_EQ(actual.column(c).kind, expected.column(c).kind);
        EXPECT_EQ(actual.column(c).size, expected.column(c).size);
        EXPECT_EQ(actual.column(c).required, expected.column(c).required);
    }
    ASSERT_EQ(actual.rowCount(), expected.rowCount());
    for (int r = 0; r < expected.rowCount(); ++r) {
        for (int c = 0; c < expected.columnCount(); ++c) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(r).arg(c).toStdString());
            // Compares the values themselves; the texts serve only the failure message.
            EXPECT_TRUE(actual.value(r, c) == expected.value(r, c))
                << actual.asText(r, c).toStdString() << " vs " << expected.asText(r, c).toStdString();
        }
    }
}

} // namespace

// ---------------------------------------------------------------- writing

TEST(MemTableJsonWrite, GoldenTextOfASmallTable) {
    MemTable t(QStringLiteral("SeFaecher"));
    t.addColumn(QStringLiteral("Kurzform"), FieldKind::AnsiString, 10, true);
    t.addColumn(QStringLiteral("Langform"), FieldKind::AnsiString, 50);
    t.addColumn(QStringLiteral("Stunden"), FieldKind::Int16);
    // Row 1 sets only the key, so its other two cells stay null and must be left out of its
    // "Original".
    t.appendRow();
    t.setText(0, 0, QStringLiteral("DE"));
    t.setText(0, 1, QStringLiteral("Deutsch"));
    t.setInt(0, 2, 4);
    t.appendRow();
    t.setText(1, 0, QStringLiteral("MA"));

    // The required key has no "AllowNull" member, SourceID counts from 1 by position, and Int16 is
    // written without a "Size".
    const char* expected =
        R"({"FDBS":{"Version":16,"Manager":{"TableList":[{"class":"Table","Name":"SeFaecher","TabID":0,"ColumnList":[)"
        R"({"class":"Column","Name":"Kurzform","SourceID":1,"DataType":"AnsiString","Size":10,"Searchable":true,"Base":true},)"
        R"({"class":"Column","Name":"Langform","SourceID":2,"DataType":"AnsiString","Size":50,"Searchable":true,"AllowNull":true,"Base":true},)"
        R"({"class":"Column","Name":"Stunden","SourceID":3,"DataType":"Int16","Searchable":true,"AllowNull":true,"Base":true}],)"
        R"("ConstraintList":[],"ViewList":[],"RowList":[)"
        R"({"RowID":0,"Original":{"Kurzform":"DE","Langform":"Deutsch","Stunden":4}},)"
        R"({"RowID":1,"Original":{"Kurzform":"MA"}}]}],"RelationList":[]}}})";
    EXPECT_EQ(bytes(MemTableJson::SaveToStream(t)), expected);
}

TEST(MemTableJsonWrite, AnEmptyTableHasAnEmptyRowList) {
    // Even a table without rows writes an empty RowList rather than leaving the member out.
    MemTable t(QStringLiteral("SePpAufsichten"));
    t.addColumn(QStringLiteral("Nr"), FieldKind::Int16, 0, true);
    const char* expected =
        R"({"FDBS":{"Version":16,"Manager":{"TableList":[{"class":"Table","Name":"SePpAufsichten","TabID":0,"ColumnList":[)"
        R"({"class":"Column","Name":"Nr","SourceID":1,"DataType":"Int16","Searchable":true,"Base":true}],)"
        R"("ConstraintList":[],"ViewList":[],"RowList":[]}],"RelationList":[]}}})";
    EXPECT_EQ(bytes(MemTableJson::SaveToStream(t)), expected);
}

TEST(MemTableJsonWrite, GoldenTextPerColumnKind) {
    struct Case {
        const char* what;
        FieldKind kind;
        int size;
        MemValue value;
        QByteArray kindAndSize;
        QByteArray written;
    };
    // The negative time is -90500 ms, written as "-000130.500", i.e. minus 1 min 30.500 s. Dates
    // use four-digit years, so year 1 becomes "0001".
    const Case cases[] = {
        {"ANSI text", FieldKind::AnsiString, 10, MemValue::fromText(QStringLiteral("Deutsch")),
         R"("AnsiString","Size":10)", R"("Deutsch")"},
        // Windows-1252 beyond ASCII, the euro sign included (a letter it lacks never enters).
        {"ANSI text beyond ASCII", FieldKind::AnsiString, 10, MemValue::fromText(QStringLiteral("Äpfel €")),
         R"("AnsiString","Size":10)", "\"\xC3\x84pfel \xE2\x82\xAC\""},
        {"wide text keeps every character", FieldKind::WideString, 50,
         MemValue::fromText(QStringLiteral("Szymański, Łukasz")), R"("WideString","Size":50)",
         "\"Szyma\xC5\x84ski, \xC5\x81ukasz\""},
        {"small integer", FieldKind::Int16, 0, MemValue::fromInt(-12), R"("Int16")", "-12"},
        {"integer", FieldKind::Int32, 0, MemValue::fromInt(-2147483647 - 1), R"("Int32")", "-2147483648"},
        {"Boolean true", FieldKind::Boolean, 0, MemValue::fromBool(true), R"("Boolean")", "true"},
        {"Boolean false", FieldKind::Boolean, 0, MemValue::fromBool(false), R"("Boolean")", "false"},
        {"date", FieldKind::Date, 0, MemValue::fromDate(QDate(2025, 6, 12)), R"("Date")", R"("20250612")"},
        {"early date", FieldKind::Date, 0, MemValue::fromDate(QDate(1, 1, 1)), R"("Date")", R"("00010101")"},
        {"time", FieldKind::Time, 0, MemValue::fromTime(QTime(8, 15)), R"("Time")", R"("081500.000")"},
        // A whole minute stays whole: not 081959.999.
        {"time 8:20", FieldKind::Time, 0, MemValue::fromTime(QTime(8, 20)), R"("Time")", R"("082000.000")"},
        {"last millisecond", FieldKind::Time, 0, MemValue::fromTime(QTime(23, 59, 59, 999)), R"("Time")",
         R"("235959.999")"},
        {"negative time", FieldKind::Time, 0, MemValue::fromTimeMs(-90500), R"("Time")", R"("-000130.500")"},
    };
    // Each case builds a one-column table with one row and compares the whole text, envelope
    // included.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemTable t(QStringLiteral("T"));
        t.addColumn(QStringLiteral("W"), c.kind, c.size);
        t.appendRow();
        // setValue takes the prepared MemValue, so the cases can use fromTime and fromTimeMs as
        // well as text and numbers.
        t.setValue(0, 0, c.value);
        const QByteArray expected =
            tableText(columnText("W", c.kindAndSize), R"({"RowID":0,"Original":{"W":)" + c.written + "}}");
        EXPECT_EQ(bytes(MemTableJson::SaveToStream(t)), bytes(expected));
    }
}

TEST(MemTableJsonWrite, StringEscapesInValuesAndNames) {
    struct Case {
        const char* what;
        QString text;
        QByteArray written;
    };
    const Case cases[] = {
        {"slash", QStringLiteral("5a/5b"), R"("5a\/5b")"},
        {"quote and backslash", QStringLiteral("a\"b\\c"), R"("a\"b\\c")"},
        {"short forms", QStringLiteral("\b\t\n\f\r"), R"("\b\t\n\f\r")"},
        {"other controls", QString(QChar(0x01)) + QChar(0x0B) + QChar(0x1F), R"("\u0001\u000B\u001F")"},
        {"U+0000 ends the string", QLatin1String("vor") + QChar(0) + QLatin1String("nach"), R"("vor")"},
        {"surrogate pair", QStringLiteral("\U0001F600"), "\"\xF0\x9F\x98\x80\""},
        {"unpaired surrogate", QLatin1String("a") + QChar(0xD800) + QLatin1String("b"),
         "\"a\xEF\xBF\xBD"
         "b\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemTable t(QStringLiteral("T"));
        t.addColumn(QStringLiteral("W"), FieldKind::WideString, 0);
        t.appendRow();
        t.setText(0, 0, c.text);
        EXPECT_EQ(
            bytes(MemTableJson::SaveToStream(t)),
            bytes(tableText(columnText("W", R"("WideString")"), R"({"RowID":0,"Original":{"W":)" + c.written + "}}")));
    }

    // Names are escaped alike, also in the value objects of the rows.
    MemTable t(QStringLiteral("T/1"));
    t.addColumn(QStringLiteral("a/b"), FieldKind::Int32);
    t.appendRow();
    t.setInt(0, 0, 1);
    // The slash is escaped in all three places: the table name, the column list and the row's
    // value object.
    EXPECT_EQ(bytes(MemTableJson::SaveToStream(t)),
              bytes(tableText(columnText(R"(a\/b)", R"("Int32")"), R"({"RowID":0,"Original":{"a\/b":1}})", R"(T\/1)")));
}

TEST(MemTableJsonWrite, EveryRowCarriesItsRowIdAndNullValuesAreLeftOut) {
    MemTable t(QStringLiteral("T"));
    t.addColumn(QStringLiteral("W"), FieldKind::Int32);
    for (int r = 0; r < 3; ++r) {
        t.appendRow();
        t.setInt(r, 0, r * 10);
    }
    // Deleting row 1 removes the row with id 1. The two rows left keep ids 0 and 2, so ids are not
    // renumbered.
    t.deleteRow(1);
    // A row whose every cell is null still appears, with an empty "Original" object.
    t.setNull(0, 0);
    EXPECT_EQ(bytes(MemTableJson::SaveToStream(t)),
              bytes(tableText(columnText("W", R"("Int32")"),
                              R"({"RowID":0,"Original":{}},{"RowID":2,"Original":{"W":20}})")));
}

TEST(MemTableJsonWrite, OnlyANamedFileBeginsWithTheByteOrderMark) {
    QTemporaryDir dir;
    const MemTable t = mixedTable();
    const QString path = dir.filePath(QStringLiteral("Lehrer.json"));
    MemTableJson::SaveToFile(t, path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const QByteArray stream = MemTableJson::SaveToStream(t);
    // Only SaveToFile adds the mark; the stream form starts directly with the object.
    EXPECT_FALSE(stream.startsWith("\xEF\xBB\xBF"));
    // The file is exactly the mark followed by the stream bytes.
    EXPECT_EQ(bytes(written), bytes("\xEF\xBB\xBF" + stream));
    // Reading the file back gives the table again, so the loader steps over the mark.
    expectSameTable(MemTableJson::LoadFromFile(path), t);
}

TEST(MemTableJsonWrite, AFileThatCannotBeWrittenIsAFehlerAndNotASuccess) {
    QTemporaryDir dir;
    // The parent is a file: fails also for root, who may write anywhere.
    const QString blocker = dir.filePath(QStringLiteral("Daten"));
    // An ordinary file named "Daten" stands where the directory would have to be.
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The target path lies below a file, so the file cannot be created, and SaveToFile must throw
    // instead of returning quietly.
    EXPECT_THROW(MemTableJson::SaveToFile(mixedTable(), blocker + QStringLiteral("/Lehrer.json")), Fehler);
    // Reading a file that does not exist is a Fehler too.
    EXPECT_THROW(MemTableJson::LoadFromFile(dir.filePath(QStringLiteral("fehlt.json"))), Fehler);
}

// ---------------------------------------------------------------- reading

TEST(MemTableJsonRead, WrittenTextReadsBackToTheSameTable) {
    const MemTable t = mixedTable();
    // Round trip of the mixed table: nulls, an empty text, the integer extremes, a negative time
    // and year 1 all survive.
    expectSameTable(MemTableJson::LoadFromStream(MemTableJson::SaveToStream(t)), t);

    MemTable empty(QStringLiteral("SeKurse"));
    empty.addColumn(QStringLiteral("Kurzform"), FieldKind::AnsiString, 10, true);
    // A table with a column but no rows reads back with no rows.
    expectSameTable(MemTableJson::LoadFromStream(MemTableJson::SaveToStream(empty)), empty);
}

TEST(MemTableJsonRead, TextInThePlatformsStyleReadsCorrectly) {
    // Byte-order mark, line breaks, properties we do not use, a constraint, the
    // updates journal, a changed row with "Current", a deleted row, a member of
    // another letter case, a column kind this program does not know.
    const QByteArray text = "\xEF\xBB\xBF"
                            R"({
 "FDBS": {
  "Version": 16,
  "Manager": {
   "UpdatesRegistry": true,
   "Locale": 1031,
   "TableList": [
    {
     "class": "Table", "Name": "SeLehrer", "SourceName": "SeLehrer", "TabID": 0,
     "EnforceConstraints": false, "MinimumCapacity": 50,
     "ColumnList": [
      {"class": "Column", "Name": "Kurzform", "SourceName": "Kurzform", "SourceID": 1, "DataType": "AnsiString",
       "Size": 10, "Searchable": true, "Base": true, "OInUpdate": true, "OInWhere": true, "OriginColName": "Kurzform"},
      {"class": "Column", "Name": "Langform", "SourceID": 2, "DataType": "WideString", "Size": 50,
       "Searchable": true, "AllowNull": true, "Base": true, "OAllowNull": true},
      {"class": "Column", "Name": "Gehalt", "SourceID": 3, "DataType": "Currency", "Precision": 19, "Scale": 4,
       "Searchable": true, "AllowNull": true, "Base": true},
      {"class": "Column", "Name": "Stunden", "SourceID": 4, "DataType": "Int16", "AllowNull": true},
      {"class": "Column", "Name": "Seit", "SourceID": 5, "DataType": "Date", "AllowNull": true},
      {"class": "Column", "Name": "Beginn", "SourceID": 6, "DataType": "Time", "AllowNull": true},
      {"class": "Column", "Name": "Aktiv", "SourceID": 7, "DataType": "Boolean", "AllowNull": true}
     ],
     "ConstraintList": [{"class": "UniqueConstraint", "Name": "U1", "Fields": "Kurzform"}],
     "ViewList": [],
     "RowList": [
      {"RowID": 0, "Original": {"Kurzform": "M\u00dc", "Langform": "M\u00fcller, Anna", "Gehalt": 1234.5,
       "Stunden": 26, "Seit": "20200801", "Beginn": "074500.000", "Aktiv": true}},
      {"RowID": 1, "RowState": "Modified", "Original": {"Kurzform": "SZ", "Langform": "alt"},
       "Current": {"Kurzform": "SZ", "Langform": "Szyma\u0144ski, \u0141ukasz", "Stunden": 12, "Extra": "x"},
       "Proposed": {"Kurzform": "??"}},
      {"RowID": 2, "RowState": "Deleted", "Original": {"Kurzform": "WEG"}},
      {"RowID": 3, "RowState": "Inserted", "RowPriorState": "Unchanged", "Exception": {"Message": "x"},
       "Current": {"kurzform": "NEU", "Beginn": "-000130.5", "Gehalt": "frei"}},
      {"RowID": 4}
     ]
    }
   ],
   "RelationList": [],
   "UpdatesJournal": {"SavePoint": 3, "Changes": [{"TabID": 0, "RowID": 1, "ChangeNumber": 1}]}
  }
 }
})";

    MemTable expected(QStringLiteral("SeLehrer"));
    expected.addColumn(QStringLiteral("Kurzform"), FieldKind::AnsiString, 10, true);
    expected.addColumn(QStringLiteral("Langform"), FieldKind::WideString, 50);
    expected.addColumn(QStringLiteral("Gehalt"), FieldKind::WideString, 0); // unknown kind: its values as text
    expected.addColumn(QStringLiteral("Stunden"), FieldKind::Int16);
    expected.addColumn(QStringLiteral("Seit"), FieldKind::Date);
    expected.addColumn(QStringLiteral("Beginn"), FieldKind::Time);
    expected.addColumn(QStringLiteral("Aktiv"), FieldKind::Boolean);
    // Four rows: RowID 2 is Deleted and left out, and RowID 4 has neither "Original" nor
    // "Current", so it becomes row 3 with every cell null.
    for (int r = 0; r < 4; ++r)
        expected.appendRow();
    expected.setText(0, 0, QStringLiteral("MÜ"));
    expected.setText(0, 1, QStringLiteral("Müller, Anna"));
    // A number in a column of unknown kind is kept as its text "1234.5".
    expected.setText(0, 2, QStringLiteral("1234.5"));
    expected.setInt(0, 3, 26);
    expected.setDate(0, 4, QDate(2020, 8, 1));
    // 07:45 is 465 minutes, so 27900000 ms.
    expected.setTimeMs(0, 5, (7 * 60 + 45) * 60000);
    expected.setBool(0, 6, true);
    // Row 1 is read from "Current", not from "Original". Its "Proposed" object and the "Extra"
    // member, which is not a column, are passed over.
    expected.setText(1, 0, QStringLiteral("SZ"));
    expected.setText(1, 1, QStringLiteral("Szymański, Łukasz"));
    expected.setInt(1, 3, 12);
    // Row 2 is RowID 3, read from "Current": "kurzform" matches Kurzform despite the letter case,
    // and the text "frei" fits the unknown-kind column.
    expected.setText(2, 0, QStringLiteral("NEU"));
    expected.setText(2, 2, QStringLiteral("frei"));
    expected.setTimeMs(2, 5, -90500);

    expectSameTable(MemTableJson::LoadFromStream(text), expected);
}

TEST(MemTableJsonRead, MissingVersionAndMissingRowListAreTolerated) {
    const MemTable t = MemTableJson::LoadFromStream(
        R"({"FDBS":{"Manager":{"TableList":[{"class":"Table","Name":"T","ColumnList":[{"Name":"W","DataType":"Int32"}]}]}}})");
    EXPECT_EQ(t.columnCount(), 1);
    EXPECT_TRUE(t.column(0).required); // "AllowNull" missing: its default false
    // No RowList means no rows, not an error.
    EXPECT_EQ(t.rowCount(), 0);
}

TEST(MemTableJsonRead, DamagedTextIsAFehlerThatSaysWhat) {
    const QByteArray intColumn = columnText("W", R"("Int32")");
    // One row with the given literal as the value of the Int32 column "W".
    auto row = [](const QByteArray& value) { return R"({"RowID":0,"Original":{"W":)" + value + "}}"; };
    struct Case {
        const char* what;
        QByteArray text;
        const char* fragment;
    };
    // Each fragment is one part of the reader's message. The invalid element is the first one each
    // time, and the messages say "Spalte 1" and "Zeile 1", so they count from 1.
    const Case cases[] = {
        {"no text", "", "JSON-Daten"},
        {"cut short", tableText(intColumn, row("1")).chopped(3), "unerwartetes Ende"},
        {"no object", "[]", "kein JSON-Objekt"},
        {"no FDBS", "{}", "\"FDBS\" fehlt"},
        {"FDBS of the wrong type", R"({"FDBS":[]})", "falschen Typ"},
        {"no table", R"({"FDBS":{"Version":16}})", "keine Tabelle"},
        {"table no object", R"({"FDBS":{"Manager":{"TableList":[1]}}})", "kein Objekt"},
        {"no column list", R"({"FDBS":{"Manager":{"TableList":[{"Name":"T"}]}}})", "\"ColumnList\" fehlt"},
        {"column no object", tableText("1", ""), "Spalte 1 ist kein Objekt"},
        {"column name no text", tableText(R"({"Name":5})", ""), "falschen Typ"},
        {"size no number", tableText(R"({"Name":"W","DataType":"AnsiString","Size":"10"})", ""), "falschen Typ"},
        {"row no object", tableText(intColumn, "1"), "Zeile 1 ist kein Objekt"},
        {"values no object", tableText(intColumn, R"({"Original":[1]})"), "falschen Typ"},
        {"text in an integer", tableText(intColumn, row(R"("abc")")), "Int32"},
        {"fraction in an integer", tableText(intColumn, row("1.5")), "Int32"},
        {"beyond 32 bits", tableText(intColumn, row("4294967296")), "Int32"},
        {"nested value", tableText(intColumn, row("[1]")), "kein einfacher Wert"},
        {"small integer too large", tableText(columnText("W", R"("Int16")"), row("40000")), "Wertebereich"},
        {"impossible date", tableText(columnText("W", R"("Date")"), row(R"("20251301")")), "Datum"},
        {"no date", tableText(columnText("W", R"("Date")"), row(R"("gestern")")), "Date"},
        {"impossible time", tableText(columnText("W", R"("Time")"), row(R"("086000.000")")), "Uhrzeit"},
        {"no Boolean", tableText(columnText("W", R"("Boolean")"), row(R"("vielleicht")")), "Boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = loadError(c.text);
        // Only a fragment is checked, so a message may carry more context without breaking the
        // test.
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.fragment))) << message.toStdString();
    }
}

TEST(MemTableJsonRead, DamagedTextsFromAValidOneOnlyEverGiveFehler) {
    // Unlike the streaming tests, damage here starts only from the writer's own text.
    const QByteArray valid = MemTableJson::SaveToStream(mixedTable());
    const QByteArray tokens[] = {"{",
                                 "}",
                                 "[",
                                 "]",
                                 ",",
                                 ":",
                                 "\"",
                                 "\\",
                                 "null",
                                 "true",
                                 "-",
                                 "1e999",
                                 "\\u",
                                 "\\uD800",
                                 "\xEF\xBB\xBF",
                                 "\xFF",
                                 "\xC3",
                                 "\"Current\":{}",
                                 "\"RowState\":\"Deleted\","};
    RandomGenerator random(20250612);
    int rejected = 0;
    int accepted = 0;
    for (int i = 0; i < 5000; ++i) {
        QByteArray text = valid;
        // One to four changes per text; the loop stops once a cut has emptied the text.
        const int changes = random.between(1, 4);
        for (int k = 0; k < changes && !text.isEmpty(); ++k) {
            const int at = random.below(int(text.size()));
            switch (random.below(5)) {
            case 0: // flip bits of one byte
                // The mask is never 0, so the byte always changes.
                text[at] = char(text[at] ^ char(random.between(1, 255)));
                break;
            case 1: // cut the rest
                text.truncate(at);
                break;
            case 2: // remove a stretch
                text.remove(at, random.between(1, 40));
                break;
            case 3: // insert random bytes
                for (int n = random.between(1, 8); n > 0; --n)
                    text.insert(at, char(random.below(256)));
                break;
            default: // insert a token
                text.insert(at, tokens[random.below(int(std::size(tokens)))]);
                break;
            }
        }
        // Every outcome must be success or Fehler. Any other exception type is a failure, even if
        // loading would otherwise go on.
        try {
            MemTableJson::LoadFromStream(text);
            ++accepted;
        } catch (const Fehler&) {
            ++rejected;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "other exception: " << e.what() << " for " << text.toStdString();
        } catch (...) {
            ADD_FAILURE() << "unknown exception for " << text.toStdString();
        }
    }
    // Both roads must have been taken many times, or the damage was not varied enough.
    EXPECT_GT(rejected, 2000);
    EXPECT_GT(accepted, 100);
}
