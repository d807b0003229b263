/*
 * Tests an in-memory table whose columns have a kind, a size, a required flag and optional limits,
 * and whose cells can each be null. Writes are converted to the column's kind. Any value the
 * column cannot hold throws `Fehler` with a field message and leaves the cell as it was. Stored
 * values skip the limits but are still converted. A fixture builds one column of each kind and
 * reads keys back as text. A second helper builds a keyed table for `typedValueError` and
 * `firstUnfilledRequired`, which judge a typed text without writing it.
 */
#include "foundation/core/error.h"
#include "foundation/data/mem_table.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// A small table with one column of each kind.
class MemTableTest : public ::testing::Test {
protected:
    // `addColumn` returns the new column's index, kept in the fields below so every test addresses
    // columns by index in this order.
    void SetUp() override {
        // The short text column is the only required one here, with five characters at most.
        ansi = table.addColumn(QStringLiteral("Kurzform"), FieldKind::AnsiString, 5, true);
        wide = table.addColumn(QStringLiteral("Name"), FieldKind::WideString, 6);
        // With no size given a number column reports size 0, as the first test checks.
        small = table.addColumn(QStringLiteral("Stunden"), FieldKind::Int16);
        integer = table.addColumn(QStringLiteral("Note"), FieldKind::Int32);
        boolean = table.addColumn(QStringLiteral("Aktiv"), FieldKind::Boolean);
        date = table.addColumn(QStringLiteral("Datum"), FieldKind::Date);
        time = table.addColumn(QStringLiteral("Beginn"), FieldKind::Time);
    }

    // Appends one row per key and fills only the short text column, so all other cells of those
    // rows stay null.
    int rowWithKeys(std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            table.setText(table.appendRow(), ansi, QString::fromUtf8(k));
        return table.rowCount();
    }
    // Null cells show as "<null>" because `asText` gives an empty text for null too, and the tests
    // must tell the two apart.
    QStringList keys() const {
        QStringList out;
        for (int r = 0; r < table.rowCount(); ++r)
            out << (table.isNull(r, ansi) ? QStringLiteral("<null>") : table.asText(r, ansi));
        return out;
    }

    MemTable table{QStringLiteral("Probe")};
    // Set in `SetUp`; a test's own changes do not move them, since columns are only ever added at
    // the end.
    int ansi = 0, wide = 0, small = 0, integer = 0, boolean = 0, date = 0, time = 0;
};

} // namespace

TEST_F(MemTableTest, ColumnsKeepOrderKindAndSizeAndAreFoundIgnoringCase) {
    EXPECT_EQ(table.name(), QStringLiteral("Probe"));
    EXPECT_EQ(table.columnCount(), 7);
    EXPECT_EQ(table.column(time).name, QStringLiteral("Beginn"));
    EXPECT_EQ(table.column(ansi).size, 5);
    EXPECT_TRUE(table.column(ansi).required);
    EXPECT_EQ(table.column(small).kind, FieldKind::Int16);
    EXPECT_EQ(table.column(small).size, 0);
    // The lookup ignores case: "BEGINN" finds the column added as "Beginn", and an unknown name
    // gives -1.
    EXPECT_EQ(table.indexOf(QStringLiteral("BEGINN")), time);
    EXPECT_EQ(table.indexOf(QStringLiteral("Fehlt")), -1);
    EXPECT_EQ(table.columnNames().first(), QStringLiteral("Kurzform"));

    // A column added later reaches the existing rows as null.
    const int r = table.appendRow();
    // The row exists before the column, yet the new cell is there and null rather than missing.
    const int later = table.addColumn(QStringLiteral("Neu"), FieldKind::Int32);
    EXPECT_TRUE(table.isNull(r, later));
}

TEST_F(MemTableTest, KindNamesRoundTripAndUnknownNamesAreRefused) {
    for (FieldKind k : {FieldKind::AnsiString, FieldKind::WideString, FieldKind::Int16, FieldKind::Int32,
                        FieldKind::Boolean, FieldKind::Date, FieldKind::Time}) {
        // `fieldKindFromName` writes into `back` only on success, which the `ASSERT` checks before
        // the comparison.
        FieldKind back = FieldKind::Boolean;
        ASSERT_TRUE(fieldKindFromName(fieldKindName(k), back));
        EXPECT_EQ(back, k);
    }
    FieldKind unused;
    EXPECT_FALSE(fieldKindFromName(QStringLiteral("Currency"), unused));
    // A lowercase spelling is refused too, just like a kind name that does not exist.
    EXPECT_FALSE(fieldKindFromName(QStringLiteral("int32"), unused));
}

// The getters give an empty text, 0, false, an invalid date and 0 ms for null, so only `isNull`
// shows a null.
TEST_F(MemTableTest, NullReadsAsEmptyZeroOrFalseAndDiffersFromAnEmptyText) {
    const int r = table.appendRow();
    for (int c = 0; c < table.columnCount(); ++c)
        EXPECT_TRUE(table.isNull(r, c)) << c;
    EXPECT_EQ(table.asText(r, ansi), QString());
    EXPECT_EQ(table.asInt(r, integer), 0);
    EXPECT_FALSE(table.asBool(r, boolean));
    EXPECT_FALSE(table.asDate(r, date).isValid());
    EXPECT_EQ(table.asTimeMs(r, time), 0);

    // Writing an empty text stores a value, so the cell is no longer null; only `setNull` empties
    // it again.
    table.setText(r, ansi, QString());
    EXPECT_FALSE(table.isNull(r, ansi));
    table.setNull(r, ansi);
    EXPECT_TRUE(table.isNull(r, ansi));
}

TEST_F(MemTableTest, ValuesAreConvertedToTheColumnKind) {
    const int r = table.appendRow();
    struct Case {
        int column;
        MemValue in;
        MemValue expected;
    };
    // Worked cases: true becomes -1 in a number column, " 12 " is trimmed to 12, "1.2.2010" is
    // read day first as 1 February, and "8:15" becomes 495 × 60000 = 29,700,000 ms. An empty text
    // becomes null in a column that holds no text.
    const Case cases[] = {
        {ansi, MemValue::fromText(QStringLiteral("€ä")), MemValue::fromText(QStringLiteral("€ä"))},
        {wide, MemValue::fromText(QStringLiteral("Łukasz")), MemValue::fromText(QStringLiteral("Łukasz"))},
        {ansi, MemValue::fromInt(-12), MemValue::fromText(QStringLiteral("-12"))},
        {integer, MemValue::fromText(QStringLiteral(" 12 ")), MemValue::fromInt(12)},
        {integer, MemValue::fromBool(true), MemValue::fromInt(-1)},
        {small, MemValue::fromInt(32767), MemValue::fromInt(32767)},
        {integer, MemValue::fromInt(40000), MemValue::fromInt(40000)},
        {boolean, MemValue::fromText(QStringLiteral("True")), MemValue::fromBool(true)},
        {boolean, MemValue::fromInt(0), MemValue::fromBool(false)},
        {date, MemValue::fromText(QStringLiteral("1.2.2010")), MemValue::fromDate(QDate(2010, 2, 1))},
        {time, MemValue::fromText(QStringLiteral("8:15")), MemValue::fromTimeMs((8 * 60 + 15) * 60000)},
        // An empty text clears a column that holds no text.
        {integer, MemValue::fromText(QString()), MemValue()},
        {date, MemValue::fromText(QString()), MemValue()},
    };
    // All cases write the same row, so each one replaces the previous value in that column.
    for (const Case& c : cases) {
        table.setValue(r, c.column, c.in);
        // `value` returns the converted cell, which must equal the expected value in both kind and
        // content.
        EXPECT_EQ(table.value(r, c.column), c.expected) << c.in.toText().toStdString();
    }
}

// Nothing is cut or mapped to "?" on the way in: a value the column cannot hold is
// refused with the field's message and the cell keeps what it held.
TEST_F(MemTableTest, AValueTheColumnCannotHoldIsRefusedWithTheFieldsMessage) {
    // The row is filled first so that the "cell keeps what it held" check compares against real
    // values; date and time stay null.
    const int r = table.appendRow();
    table.setText(r, ansi, QStringLiteral("Ma"));
    table.setText(r, wide, QStringLiteral("Nowak"));
    table.setInt(r, small, 4);
    struct Case {
        int column;
        MemValue in;
        const char* message;
    };
    // When a text does not parse, the message is the parse error, then CR LF, then the range rule
    // of the field.
    const Case cases[] = {
        {ansi, MemValue::fromText(QStringLiteral("Łódź")),
         "Das Zeichen \"Ł\" kann im Feld \"Kurzform\" nicht gespeichert werden."},
        {ansi, MemValue::fromText(QStringLiteral("Mathematik")),
         "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
        {ansi, MemValue::fromInt(123456), "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
        {wide, MemValue::fromText(QStringLiteral("Łukasz Nowak")),
         "Im Feld \"Name\" sind höchstens 6 Zeichen möglich."},
        {small, MemValue::fromInt(40000), "Im Feld \"Stunden\" sind nur Zahlen von -32768 bis 32767 möglich."},
        {small, MemValue::fromText(QStringLiteral("-32769")),
         "Im Feld \"Stunden\" sind nur Zahlen von -32768 bis 32767 möglich."},
        {small, MemValue::fromText(QStringLiteral("vier")),
         "\"vier\" ist keine ganze Zahl.\r\nIm Feld \"Stunden\" sind nur Zahlen von -32768 bis 32767 möglich."},
        {date, MemValue::fromText(QStringLiteral("31.02.2010")),
         "\"31.02.2010\" ist im Feld \"Datum\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
        {time, MemValue::fromText(QStringLiteral("25:70")),
         "\"25:70\" ist im Feld \"Beginn\" keine gültige Uhrzeit.\r\nBitte die Uhrzeit als hh:mm eingeben."},
    };
    for (const Case& c : cases) {
        // Snapshot taken before the write, to be compared after the refusal.
        const MemValue vorher = table.value(r, c.column);
        QString meldung;
        try {
            table.setValue(r, c.column, c.in);
        } catch (const Fehler& f) {
            // If nothing is thrown, the message stays empty and the comparison below fails.
            meldung = f.text();
        }
        EXPECT_EQ(meldung, QString::fromUtf8(c.message)) << c.in.toText().toStdString();
        // `columnValueError` gives the same message without writing, so a caller can check a value
        // first.
        EXPECT_EQ(meldung, columnValueError(table.column(c.column), c.in));
        EXPECT_EQ(table.value(r, c.column), vorher) << c.in.toText().toStdString();
    }
}

// Limits set for a column (a record's field) hold instead of the column's own, and a
// value as a stored table held it is kept whole.
TEST_F(MemTableTest, ColumnLimitsNarrowWhatEntersButNotWhatAStoredTableHeld) {
    // The limits carry an empty name, a width of 3 and only the ANSI character set, which is
    // narrower than the column's size of 6.
    TFeldGrenzen kurz = TFeldGrenzen::Text(QString(), 3, TFeldZeichen::Ansi);
    kurz.Pflicht = true;
    table.setColumnLimits(wide, kurz);
    // Limits set with an empty name take the column's name, which the messages then use.
    EXPECT_EQ(table.column(wide).limits.Name, QStringLiteral("Name"));
    table.setColumnLimits(integer, TFeldGrenzen::Zahl(QStringLiteral("Note"), 0, 6));
    const int r = table.appendRow();
    EXPECT_THROW(table.setText(r, wide, QStringLiteral("Abcd")), Fehler);
    // The column holds wide text, but the ANSI limit still refuses a character outside that set.
    EXPECT_THROW(table.setText(r, wide, QStringLiteral("Ő")), Fehler);
    // An empty key is the editor's to refuse: code paths fill a row's key last.
    EXPECT_NO_THROW(table.setText(r, wide, QStringLiteral(" ")));
    // 7 is refused because the limits allow 0 to 6, even though an Int32 column could hold it.
    EXPECT_THROW(table.setInt(r, integer, 7), Fehler);
    table.setText(r, wide, QStringLiteral("Abc"));
    table.setInt(r, integer, 6);
    EXPECT_EQ(table.asText(r, wide), QStringLiteral("Abc"));
    EXPECT_EQ(table.asInt(r, integer), 6);

    // `setStoredValue` skips both the limits and the column size: 12 characters land in a column
    // of width 6, and 10 in a column of width 5.
    table.setStoredValue(r, wide, MemValue::fromText(QStringLiteral("Łukasz Nowak")));
    table.setStoredValue(r, ansi, MemValue::fromText(QStringLiteral("Mathematik")));
    // A stored text is still converted to the column's kind, so "9" reads back as the number 9.
    table.setStoredValue(r, integer, MemValue::fromText(QStringLiteral("9")));
    EXPECT_EQ(table.asText(r, wide), QStringLiteral("Łukasz Nowak"));
    EXPECT_EQ(table.asText(r, ansi), QStringLiteral("Mathematik"));
    EXPECT_EQ(table.value(r, integer), MemValue::fromInt(9));
    // Only conversion is enforced on the stored path: a text that is no date still throws.
    EXPECT_THROW(table.setStoredValue(r, date, MemValue::fromText(QStringLiteral("kein Datum"))), Fehler);

    // What a caller that shortens on purpose keeps of a text.
    EXPECT_EQ(columnKeptText(table.column(wide), QStringLiteral("Łódź")), QStringLiteral("?ód"));
    // The short text column has no limits set, so its own size of 5 cuts "Mathematik" to "Mathe".
    EXPECT_EQ(columnKeptText(table.column(ansi), QStringLiteral("Mathematik")), QStringLiteral("Mathe"));

    // Rows taken from a table read with the same columns keep this table's limits.
    MemTable gelesen(QStringLiteral("Gelesen"));
    // The copy gets the same columns but none of the limits set above.
    for (const MemColumn& c : table.columns())
        gelesen.addColumn(c.name, c.kind, c.size, c.required);
    // Six characters fit the copy's column size of 6, though this table's limit for the column is
    // 3.
    gelesen.setStoredValue(gelesen.appendRow(), wide, MemValue::fromText(QStringLiteral("Abcdef")));
    // The table held one row before; afterwards the count is still 1 and row 0 holds the adopted
    // text, so the rows are replaced, not added.
    table.adoptRows(std::move(gelesen));
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.asText(0, wide), QStringLiteral("Abcdef"));
    // The adopted rows bring no limits of their own, so this table's width of 3 stays and refuses
    // the next write.
    EXPECT_EQ(table.column(wide).limits.Breite, 3);
    EXPECT_THROW(table.setText(0, wide, QStringLiteral("Abcd")), Fehler);
}

TEST_F(MemTableTest, AValueThatDoesNotConvertIsRefusedAndTheCellKept) {
    const int r = table.appendRow();
    table.setInt(r, integer, 3);
    EXPECT_THROW(table.setText(r, integer, QStringLiteral("drei")), Fehler);
    EXPECT_THROW(table.setText(r, date, QStringLiteral("31.02.2010")), Fehler);
    EXPECT_THROW(table.setText(r, boolean, QStringLiteral("vielleicht")), Fehler);
    // A date is refused by a number column instead of being turned into some number.
    EXPECT_THROW(table.setDate(r, integer, QDate(2020, 1, 1)), Fehler);
    EXPECT_EQ(table.asInt(r, integer), 3);
    // The refused date left the cell null.
    EXPECT_TRUE(table.isNull(r, date));
}

TEST_F(MemTableTest, ValuesReadAsTextTheWayTheFieldsShowThem) {
    const int r = table.appendRow();
    table.setBool(r, boolean, true);
    table.setDate(r, date, QDate(2025, 6, 12));
    // (8·3600 + 5·60 + 7)·1000 = 29,107,000 ms, shown as 08:05:07 with leading zeros.
    table.setTimeMs(r, time, (8 * 3600 + 5 * 60 + 7) * 1000);
    table.setInt(r, integer, -4);
    EXPECT_EQ(table.asText(r, boolean), QStringLiteral("True"));
    EXPECT_EQ(table.asText(r, date), QStringLiteral("12.06.2025"));
    EXPECT_EQ(table.asText(r, time), QStringLiteral("08:05:07"));
    EXPECT_EQ(table.asText(r, integer), QStringLiteral("-4"));
    EXPECT_EQ(table.value(r, time).toTime(), QTime(8, 5, 7));
    // A time outside one day has no time of day but keeps its milliseconds.
    table.setTimeMs(r, time, -1000);
    EXPECT_FALSE(table.value(r, time).toTime().isValid());
    EXPECT_EQ(table.asTimeMs(r, time), -1000);
}

TEST_F(MemTableTest, RowsAreAppendedInsertedAndDeletedInPlaceWithUniqueIds) {
    rowWithKeys({"A", "B", "C"});
    // `insertRow` returns the index of the new empty row; the rows after it move down by one.
    const int inserted = table.insertRow(1);
    table.setText(inserted, ansi, QStringLiteral("X"));
    EXPECT_EQ(keys(), (QStringList{"A", "X", "B", "C"}));
    // With four rows, index 99 appends at index 4.
    EXPECT_EQ(table.insertRow(99), 4); // beyond the end appends
    table.deleteRow(4);
    table.deleteRow(0);
    // An index past the end is ignored without an error.
    table.deleteRow(17); // nothing there
    EXPECT_EQ(keys(), (QStringList{"X", "B", "C"}));
    // Only rows 1 and 2 remain after "X", and both go, so a span reaching past the end stops at
    // the end.
    table.deleteRows(1, 5);
    EXPECT_EQ(keys(), (QStringList{"X"}));

    // `rowId` differs for every row, including rows added after deletions.
    QSet<qint64> ids;
    rowWithKeys({"D", "E"});
    for (int r = 0; r < table.rowCount(); ++r)
        ids.insert(table.rowId(r));
    EXPECT_EQ(ids.size(), table.rowCount());

    // `clear` drops the rows but keeps the columns, and the next row's id starts again at 0.
    table.clear();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.columnCount(), 7);
    EXPECT_EQ(table.rowId(table.appendRow()), 0);
}

TEST_F(MemTableTest, SortIsStableWithNullFirstAndHonoursDirectionAndCase) {
    // The null entry gets no text; the number column records each row's place in the insert order.
    const char* names[] = {"b", "A", nullptr, "a", "B"};
    for (int i = 0; i < 5; ++i) {
        const int r = table.appendRow();
        if (names[i])
            table.setText(r, ansi, QString::fromLatin1(names[i]));
        table.setInt(r, integer, i);
    }
    // A key is {column, descending, ignore case}. Ignoring case, "A"(1) and "a"(3) are equal, and
    // stability keeps their insert order.
    table.sort({{ansi, false, true}});
    EXPECT_EQ(keys(), (QStringList{"<null>", "A", "a", "b", "B"}));
    // With case counted, capitals sort before lowercase letters.
    table.sort({{ansi, false, false}});
    EXPECT_EQ(keys(), (QStringList{"<null>", "A", "B", "a", "b"}));
    // Descending puts null last. "B"(4) and "b"(0) are equal ignoring case, so the second key,
    // number descending, puts 4 before 0; then come "a"(3) and "A"(1).
    table.sort({{ansi, true, true}, {integer, true, false}});
    EXPECT_EQ(keys(), (QStringList{"B", "b", "a", "A", "<null>"}));
}

TEST_F(MemTableTest, LocateFindsTheFirstMatchFromARow) {
    // Rows are MA, De, ma, DE. Only row 2 gets a number; the others stay null in that column.
    rowWithKeys({"MA", "De", "ma", "DE"});
    table.setInt(2, integer, 5);
    struct Case {
        MemValue value;
        unsigned options;
        int from;
        int expected;
    };
    // `from` is included in the search. "de" from row 2 skips "ma" and finds row 3. `PartialKey`
    // matches a prefix, so "m" from row 1 finds "ma", while without it "m" finds nothing.
    const Case cases[] = {
        {MemValue::fromText(QStringLiteral("DE")), 0, 0, 3},
        {MemValue::fromText(QStringLiteral("de")), MemTable::CaseInsensitive, 0, 1},
        {MemValue::fromText(QStringLiteral("de")), MemTable::CaseInsensitive, 2, 3},
        {MemValue::fromText(QStringLiteral("m")), MemTable::PartialKey | MemTable::CaseInsensitive, 1, 2},
        {MemValue::fromText(QStringLiteral("m")), 0, 0, -1},
        // A longer text than the column holds does not find its cut form.
        {MemValue::fromText(QStringLiteral("MAXXXX")), 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.locate(ansi, c.value, c.options, c.from), c.expected) << c.value.toText().toStdString();

    // The search value is converted to the column's kind first, so the text "5" finds the number 5
    // in row 2.
    EXPECT_EQ(table.locate(integer, MemValue::fromText(QStringLiteral("5"))), 2);
    // A text that does not convert finds nothing; it does not throw.
    EXPECT_EQ(table.locate(integer, MemValue::fromText(QStringLiteral("fünf"))), -1);
    EXPECT_EQ(table.locate(integer, MemValue()), 0); // null finds the first null
}

namespace {

// Supervision-like rows: number and time range are the key together, the day is
// required; a short form keyed table beside it.
MemTable UrteilsTabelle() {
    // Nr, Datum and ZeitNr are required. Three rows are filled below, while Kurz, Geburt and Id
    // stay empty for the typed-value cases.
    MemTable t(QStringLiteral("Aufsichten"));
    const int nr = t.addColumn(QStringLiteral("Nr"), FieldKind::Int16, 0, true);
    const int datum = t.addColumn(QStringLiteral("Datum"), FieldKind::Date, 0, true);
    const int zeit = t.addColumn(QStringLiteral("ZeitNr"), FieldKind::Int16, 0, true);
    const int kurz = t.addColumn(QStringLiteral("Kurz"), FieldKind::AnsiString, 5);
    const int geburt = t.addColumn(QStringLiteral("Geburt"), FieldKind::AnsiString, 10);
    const int id = t.addColumn(QStringLiteral("Id"), FieldKind::AnsiString, 50);
    // `MitAuswahl` narrows Nr to 1 to 10 for typed values, but a text that is no number still gets
    // the full Int16 range message.
    t.setColumnLimits(nr, TFeldGrenzen::Zahl(QStringLiteral("Nr"), -32768, 32767).MitAuswahl(1, 10));
    // Two columns marked as unique keys form one combined key, so a duplicate message names both.
    t.setColumnUniqueKey(nr);
    t.setColumnUniqueKey(zeit);
    TFeldGrenzen k = TFeldGrenzen::Text(QStringLiteral("Kurz"), 5, TFeldZeichen::Ansi);
    // As a key, Kurz refuses leading or trailing blanks but accepts inner ones and an empty text.
    k.Schluessel = true;
    t.setColumnLimits(kurz, k);
    TFeldGrenzen g = TFeldGrenzen::Text(QStringLiteral("Geburt"), 10, TFeldZeichen::Ansi);
    // A birth-date text must be a real date with two-digit day and month; the cases refuse
    // "1.2.2010" and a year in the 1700s.
    g.Geburtsdatum = true;
    t.setColumnLimits(geburt, g);
    TFeldGrenzen i = TFeldGrenzen::Text(QStringLiteral("Id"), 50, TFeldZeichen::Ansi);
    i.GenauZiffern = 4;
    t.setColumnLimits(id, i);
    // The rows are (Nr 1, 1 May, ZeitNr 1), (1, 1 May, 2) and (2, 2 May, 1).
    for (const auto& [n, tag, z] : {std::tuple{1, 1, 1}, {1, 1, 2}, {2, 2, 1}}) {
        const int r = t.appendRow();
        t.setInt(r, nr, n);
        t.setDate(r, datum, QDate(2026, 5, tag));
        t.setInt(r, zeit, z);
    }
    return t;
}

struct UrteilsFall {
    int zeile; // 3: a row appended with nothing filled
    const char* spalte;
    const char* text;
    const char* meldung; // empty: taken
};

} // namespace

TEST(TypedValueJudgement, ATypedValueIsJudgedWholeKeysOfEveryKindIncluded) {
    const UrteilsFall faelle[] = {
        {0, "Nr", "", "Bitte das Feld \"Nr\" ausfüllen."},
        {0, "Nr", "  ", "Bitte das Feld \"Nr\" ausfüllen."},
        {0, "Datum", "", "Bitte das Feld \"Datum\" ausfüllen."},
        {0, "ZeitNr", "2", "Nr 1, ZeitNr 2 bereits vorhanden!"},
        {0, "Nr", "2", "Nr 2, ZeitNr 1 bereits vorhanden!"},
        {0, "Nr", "3", ""},
        {0, "Nr", "0", "Im Feld \"Nr\" sind nur die Werte 1 bis 10 möglich."},
        {0, "Nr", "x", "\"x\" ist keine ganze Zahl.\r\nIm Feld \"Nr\" sind nur Zahlen von -32768 bis 32767 möglich."},
        {0, "Datum", "31.02.2026",
         "\"31.02.2026\" ist im Feld \"Datum\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
        {3, "Nr", "1", ""}, // the key is judged when it is whole
        {0, "Kurz", "", ""},
        {0, "Kurz", "MA ", "Im Feld \"Kurz\" sind Leerzeichen am Anfang oder Ende nicht möglich."},
        {0, "Kurz", "M A", ""},
        {0, "Geburt", "31.02.2010",
         "\"31.02.2010\" ist im Feld \"Geburt\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
        {0, "Geburt", "1.2.2010",
         "\"1.2.2010\" ist im Feld \"Geburt\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
        {0, "Geburt", "01.02.1799",
         "\"01.02.1799\" ist im Feld \"Geburt\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
        {0, "Geburt", "01.02.2010", ""},
        {0, "Id", "123", "Im Feld \"Id\" sind nur genau 4 Ziffern möglich."},
        {0, "Id", "12a4", "Im Feld \"Id\" sind nur genau 4 Ziffern möglich."},
        {0, "Id", "1234", ""},
    };
    MemTable t = UrteilsTabelle();
    // Row 3 has all cells null; its key stays incomplete, so Nr 1 typed there collides with
    // nothing.
    t.appendRow();
    // Row 0 is (1, 1). Typing ZeitNr 2 would copy row 1's key, and Nr 2 would copy row 2's, while
    // Nr 3 is free.
    for (const UrteilsFall& f : faelle) {
        SCOPED_TRACE(std::string(f.spalte) + " \"" + f.text + "\"");
        const int spalte = t.indexOf(QString::fromLatin1(f.spalte));
        // Stops the test on a misspelled column name instead of judging column -1.
        ASSERT_GE(spalte, 0);
        // An empty result means the text would be taken; it is compared as UTF-8 bytes with the
        // expected text.
        EXPECT_EQ(t.typedValueError(f.zeile, spalte, QString::fromUtf8(f.text)).toStdString(), f.meldung);
    }
}

// Letters beyond a to z too: the opening takes "dä" and "DÄ" for one key and renames one.
TEST(TypedValueJudgement, TextKeysCompareTheLettersWithoutCaseAsTheOpeningDoes) {
    MemTable t(QStringLiteral("Faecher"));
    const int kurz = t.addColumn(QStringLiteral("Kurzform"), FieldKind::AnsiString, 5, true);
    t.setColumnUniqueKey(kurz);
    for (const char* k : {"MA", "DÄ"})
        t.setText(t.appendRow(), kurz, QString::fromUtf8(k));
    // Typing "ma" in row 1 meets row 0's "MA" ignoring case, and the message repeats the text as
    // it was typed.
    EXPECT_EQ(t.typedValueError(1, kurz, QStringLiteral("ma")), QStringLiteral("Kurzform ma bereits vorhanden!"));
    EXPECT_EQ(t.typedValueError(0, kurz, QStringLiteral("MA")), QString()) << "a row is not its own double";
    // "dä" meets "DÄ", so case is ignored for umlauts as well.
    EXPECT_EQ(t.typedValueError(0, kurz, QStringLiteral("dä")), QStringLiteral("Kurzform dä bereits vorhanden!"));
    // A blank counts as unfilled for a required key.
    EXPECT_EQ(t.typedValueError(0, kurz, QStringLiteral(" ")),
              QStringLiteral("Bitte das Feld \"Kurzform\" ausfüllen."));
}

TEST(TypedValueJudgement, ARowAddedByHandNamesItsFirstUnfilledRequiredField) {
    MemTable t = UrteilsTabelle();
    const int neu = t.appendRow();
    // Row 0 has Nr, Datum and ZeitNr, its only required columns, filled, so -1.
    EXPECT_EQ(t.firstUnfilledRequired(0), -1);
    EXPECT_EQ(t.firstUnfilledRequired(neu), t.indexOf(QStringLiteral("Nr")));
    t.setInt(neu, t.indexOf(QStringLiteral("Nr")), 4);
    // With Nr filled, the next required column in column order, Datum, is named.
    EXPECT_EQ(t.firstUnfilledRequired(neu), t.indexOf(QStringLiteral("Datum")));
}
