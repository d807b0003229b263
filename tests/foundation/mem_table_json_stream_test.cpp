/*
 * Checks that the one-pass reader, MemTableJson::LoadStreaming, reads every table text exactly as
 * the tree reader does, which first parses the whole document. The cursor tests show how members
 * are walked by name, how a string is read raw and decoded later, and that skipValue accepts and
 * refuses, with the same message, exactly what JsonValue::parse does, depth limit included. The
 * streaming tests load the same texts both ways and compare them with sameTable(). They also
 * require that LoadStreaming returns an empty optional whenever the tree reader refuses a text, or
 * whenever it meets a layout it leaves to the tree reader; LoadFromStream still reads those
 * layouts.
 */
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/data/json_cursor.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/mem_table_json_stream.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Every column kind, nulls, texts that need escaping, a slash in a name.
MemTable sampleTable() {
    // Seven columns, one of each kind; the Int16 key column is the only one created as required.
    MemTable t(QStringLiteral("SePruefungen"));
    t.addColumn(QStringLiteral("Leiste"), FieldKind::Int16, 0, true);
    t.addColumn(QStringLiteral("Raum/Alt"), FieldKind::AnsiString, 10);
    t.addColumn(QStringLiteral("Schueler"), FieldKind::WideString, 100);
    t.addColumn(QStringLiteral("Punkte"), FieldKind::Int32);
    t.addColumn(QStringLiteral("Bestanden"), FieldKind::Boolean);
    t.addColumn(QStringLiteral("Datum"), FieldKind::Date);
    t.addColumn(QStringLiteral("Beginn"), FieldKind::Time);
    // Six rows, so every column gets both values and gaps: column 1 is set only on even rows,
    // column 4 is null in row 5 and column 5 is null in row 1.
    for (int r = 0; r < 6; ++r) {
        t.appendRow();
        // Values from -2 to 3, so the key column holds negatives, zero and positives.
        t.setInt(r, 0, r - 2);
        if (r % 2 == 0)
            t.setText(r, 1, QStringLiteral("R%1/\"%2\"").arg(r).arg(r * 3));
        // Row 3 holds a character outside the basic plane, a tab and a backslash, so the writer
        // must escape some characters and encode a surrogate pair.
        t.setText(r, 2, r == 3 ? QStringLiteral("Łukasz \U0001F600\t\\") : QStringLiteral("Müller, Anna %1").arg(r));
        // Row 4 holds the lowest 32-bit integer, written as an expression because the literal
        // 2147483648 does not fit an int.
        t.setInt(r, 3, r == 4 ? -2147483647 - 1 : r * 1000);
        if (r != 5)
            t.setBool(r, 4, r % 3 == 0);
        if (r != 1)
            t.setDate(r, 5, QDate(2025, 6, 2 + r));
        // Row 2 gets a negative time. Every other row gets (7*60 + r*15) minutes plus r
        // milliseconds; row 1, for example, gets 435*60000 + 1 = 26100001 ms, so a non-zero
        // millisecond part is carried too.
        t.setTimeMs(r, 6, r == 2 ? -90500 : (7 * 60 + r * 15) * 60000 + r);
    }
    return t;
}

// The text of the platform itself: byte-order mark, blanks, a changed row with
// "Current" before "Original", a deleted row, a null value object, a member of
// another letter case and one with an escaped name, a column of unknown kind,
// tables and members that are passed over.
const QByteArray kPlatformText = "\xEF\xBB\xBF"
                                 R"({ "Extra": [1, {"FDBS": 0}],
 "FDBS": { "Version": 16, "Manager": { "Locale": 1031, "TableList": [
  { "class": "Table", "TabID": 0, "ColumnList": [
     {"class": "Column", "Name": "Kurzform", "DataType": "AnsiString", "Size": 3, "OInKey": true},
     {"class": "Column", "Name": "Gehalt", "DataType": "Currency", "Precision": 19, "AllowNull": true},
     {"class": "Column", "Name": "Seit", "DataType": "Date", "AllowNull": true},
     {"class": "Column", "Name": "Beginn", "DataType": "Time", "AllowNull": true},
     {"class": "Column", "Name": "Stunden", "DataType": "Int16", "AllowNull": true}],
    "ConstraintList": [{"class": "UniqueConstraint", "Fields": "Kurzform"}], "ViewList": [],
    "RowList": [
     {"RowID": 0, "Original": {"Kurzform": "M\u00dcLLER", "Gehalt": 1234.5, "Seit": "20200801", "Beginn": "-000130.5"}},
     {"RowID": 1, "Current": {"kurzform": "SZ", "\u0053tunden": 12, "Extra": {"a": [1]}},
      "Original": {"Kurzform": "ALT", "Stunden": "kaputt"}, "RowState": "Modified"},
     {"RowState": "Deleted", "RowID": 2, "Original": {"Kurzform": "WEG", "Seit": "20251301"}},
     {"RowID": 3, "Current": null, "Original": {"Gehalt": "frei", "Seit": "", "Stunden": null, "Stunden": 7}},
     {"RowID": 4, "Original": {"Kurzform": "A", "Kurzform": "B"}, "Original": {"Kurzform": "C"}}],
    "Name": "SeLehrer" },
  { "class": "Table", "Name": "Zweite", "ColumnList": 5 }],
 "RelationList": [] } }, "FDBS": 1 })";

::testing::AssertionResult sameTable(const MemTable& a, const MemTable& b) {
    if (a.name() != b.name())
        return ::testing::AssertionFailure() << "name " << a.name().toStdString() << " vs " << b.name().toStdString();
    if (a.columnCount() != b.columnCount() || a.rowCount() != b.rowCount())
        return ::testing::AssertionFailure()
               << "size " << a.columnCount() << "x" << a.rowCount() << " vs " << b.columnCount() << "x" << b.rowCount();
    for (int c = 0; c < a.columnCount(); ++c) {
        // Columns must agree in name, kind, size and required flag; only the index of the first
        // column that differs is reported.
        const MemColumn &x = a.column(c), &y = b.column(c);
        if (x.name != y.name || x.kind != y.kind || x.size != y.size || x.required != y.required)
            return ::testing::AssertionFailure() << "column " << c;
    }
    for (int r = 0; r < a.rowCount(); ++r) {
        if (a.rowId(r) != b.rowId(r))
            return ::testing::AssertionFailure() << "row id " << r;
        for (int c = 0; c < a.columnCount(); ++c) {
            // Compares the stored values; the texts are used only to make the failure message
            // readable.
            if (a.value(r, c) != b.value(r, c))
                return ::testing::AssertionFailure()
                       << "row " << r << ", column " << c << ": " << a.asText(r, c).toStdString() << " vs "
                       << b.asText(r, c).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

// Turns the tree reader's Fehler into an empty optional, so the fuzz test can compare refusals
// with the empty result of LoadStreaming. Other exceptions still propagate.
std::optional<MemTable> throughTree(const QByteArray& text) {
    try {
        return MemTableJson::LoadThroughTree(text);
    } catch (const Fehler&) {
        return std::nullopt;
    }
}

// Up to four random changes: flipped bits, cuts, removed or inserted bytes, tokens.
QByteArray damaged(QByteArray text, RandomGenerator& random) {
    // Besides structural characters and escapes, the tokens include whole members that the reader
    // looks for, so some damaged texts stay valid JSON but change which rows or values are read.
    static const QByteArray tokens[] = {"{",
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
                                        "\\u0041",
                                        "\xFF",
                                        "\xC3",
                                        "\"Current\":{},",
                                        "\"Current\":null,",
                                        "\"RowState\":\"Deleted\",",
                                        "\"Original\":[],",
                                        "\"RowList\":[],",
                                        "[[[",
                                        "\"Gehalt\":[1],",
                                        "\"kurzform\":\"x\","};
    // One to four changes per text. The loop stops early once a cut has emptied the text, since no
    // position would be left to change.
    const int changes = random.between(1, 4);
    for (int k = 0; k < changes && !text.isEmpty(); ++k) {
        const int at = random.below(int(text.size()));
        switch (random.below(5)) {
        case 0:
            // The mask is 1 to 255 and never 0, so the byte always changes.
            text[at] = char(text[at] ^ char(random.between(1, 255)));
            break;
        case 1:
            text.truncate(at);
            break;
        case 2:
            // A stretch longer than the rest of the text removes up to the end.
            text.remove(at, random.between(1, 40));
            break;
        case 3:
            for (int n = random.between(1, 8); n > 0; --n)
                text.insert(at, char(random.below(256)));
            break;
        default:
            text.insert(at, tokens[random.below(int(std::size(tokens)))]);
            break;
        }
    }
    return text;
}

} // namespace

// ---------------------------------------------------------------- cursor

TEST(OrderedJsonCursor, WalksMembersByNameAndGivesRawStrings) {
    // The first name is spelled with an escape, so the cursor must report the decoded name "ab"
    // and still flag it as escaped. Only "s" and "t" have escaped string values.
    const QByteArray text = R"( {"a\u0062":-12,"x":[1,{"y":"z"},[]],"s":"q\"\u00e4","t":"pl\u00e4in","u":"\u00fc\/"} )";
    // Empty braces give the default limits.
    JsonCursor c(text, {});
    c.beginDocument();
    c.beginObject();
    QStringList names;
    while (c.nextMember()) {
        names << c.name();
        if (c.nameIs("ab")) {
            EXPECT_TRUE(c.nameEscaped());
            const JsonCursor::Number n = c.readNumber();
            EXPECT_TRUE(n.integer);
            EXPECT_EQ(n.whole, -12);
        } else if (c.nameIs("s")) {
            EXPECT_FALSE(c.nameEscaped());
            // The raw string is the bytes between the quotes, still undecoded; decode() turns them
            // into text only when asked to.
            const JsonCursor::RawString raw = c.readRawString();
            EXPECT_TRUE(raw.escaped);
            EXPECT_EQ(std::string(raw.data, std::size_t(raw.size)), R"(q\"\u00e4)");
            EXPECT_EQ(JsonCursor::decode(raw), QStringLiteral("q\"ä"));
        } else if (c.nameIs("t")) {
            EXPECT_EQ(c.readString(), QStringLiteral("pläin"));
        } else {
            // Members that are not read ("x" with its nested array, and "u") must be skipped
            // whole, or the next nextMember() would start inside them.
            c.skipValue();
        }
    }
    c.endDocument();
    EXPECT_EQ(names, (QStringList{"ab", "x", "s", "t", "u"}));
}

TEST(OrderedJsonCursor, SkippingAcceptsAndRefusesExactlyWhatParsingDoesWithTheSameMessage) {
    // Skipping is the cheap road through the parts of a text nobody reads; it must
    // not let through what reading would refuse, nor refuse what reading takes.
    const QByteArray valid = MemTableJson::SaveToStream(sampleTable());
    // Half the texts come from the written sample and half from the platform's text, so both
    // member orders get damaged.
    RandomGenerator random(4711);
    int refused = 0;
    for (int i = 0; i < 4000; ++i) {
        const QByteArray text = i % 2 ? damaged(valid, random) : damaged(kPlatformText, random);
        QString parseError;
        try {
            JsonValue::parse(text);
        } catch (const Fehler& e) {
            parseError = e.text();
        }
        QString skipError;
        try {
            JsonCursor c(text, {});
            c.beginDocument();
            // Skips the whole document without building values, which is the path the streaming
            // reader uses for parts it does not need.
            c.skipValue();
            c.endDocument();
        } catch (const Fehler& e) {
            skipError = e.text();
        }
        // Both messages are empty when both sides accept a text, so this one comparison covers
        // agreement on accepting, on refusing and on the wording.
        ASSERT_EQ(skipError, parseError) << text.toStdString();
        refused += parseError.isEmpty() ? 0 : 1;
    }
    // Of 4000 texts, more than 1000 and fewer than 3900 must be refused, so both outcomes are
    // compared many times.
    EXPECT_GT(refused, 1000);
    EXPECT_LT(refused, 3900);
}

TEST(OrderedJsonCursor, DepthIsLimitedAlsoWhenSkipping) {
    JsonValue::Limits limits;
    // The literals nest three or four levels deep. The test does not fix where the limit falls; it
    // only requires skipping to refuse exactly the texts that parse refuses.
    limits.maxDepth = 3;
    for (const char* literal : {"[[[1]]]", "[[[[1]]]]", "{\"a\":[{}]}", "{\"a\":[{\"b\":[]}]}"}) {
        SCOPED_TRACE(literal);
        const QByteArray text(literal);
        bool parsed = true;
        try {
            JsonValue::parse(text, limits);
        } catch (const Fehler&) {
            parsed = false;
        }
        JsonCursor c(text, limits);
        c.beginDocument();
        if (parsed)
            EXPECT_NO_THROW(c.skipValue());
        else
            EXPECT_THROW(c.skipValue(), Fehler);
    }
}

// ---------------------------------------------------------------- streaming reader

TEST(MemTableJsonStream, ReadsTheWrittenAndThePlatformsTextAsTheTreeReaderDoes) {
    // The written sample, a table with neither columns nor rows, and the platform's text.
    const QByteArray texts[] = {
        MemTableJson::SaveToStream(sampleTable()),
        MemTableJson::SaveToStream(MemTable(QStringLiteral("Leer"))),
        kPlatformText,
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.left(60).toStdString());
        const std::optional<MemTable> streamed = MemTableJson::LoadStreaming(text);
        // These layouts are ones the one pass must read itself rather than return nothing for.
        ASSERT_TRUE(streamed.has_value()) << "left to the tree";
        EXPECT_TRUE(sameTable(*streamed, MemTableJson::LoadThroughTree(text)));
    }

    // What the rules give for the platform's text, spelled out once.
    const MemTable t = *MemTableJson::LoadStreaming(kPlatformText);
    // The name comes from "Name" after the RowList. The second table in the list is not read: its
    // ColumnList is not even an array, yet loading succeeds.
    EXPECT_EQ(t.name(), QStringLiteral("SeLehrer"));
    // Five rows are listed; RowID 2 is marked Deleted and left out.
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.asText(0, 0), QStringLiteral("MÜLLER")); // kept whole: a reader cuts nothing
    EXPECT_EQ(t.asText(0, 1), QStringLiteral("1234.5")); // unknown kind: as text
    // "-000130.5" means minus 1 min 30.5 s, which is -90500 ms.
    EXPECT_EQ(t.asTimeMs(0, 3), -90500);
    EXPECT_EQ(t.asText(1, 0), QStringLiteral("SZ")); // "Current", by name without case
    EXPECT_EQ(t.asInt(1, 4), 12);                    // escaped name
    // Row 2 is RowID 3. Its "Current" is null, so the "Original" object is read.
    EXPECT_TRUE(t.isNull(2, 2));                     // an empty date is null
    EXPECT_EQ(t.asInt(2, 4), 7);                     // the later member of a name wins
    EXPECT_EQ(t.asText(3, 0), QStringLiteral("B"));  // the first "Original" counts
}

TEST(MemTableJsonStream, LeavesUnusualLayoutsToTheTreeReaderWhichReadsThem) {
    struct Case {
        const char* what;
        QByteArray text;
    };
    const Case cases[] = {
        {"rows before the columns", R"({"FDBS":{"Manager":{"TableList":[{"Name":"T","RowList":[{"Original":{"W":5}}],)"
                                    R"("ColumnList":[{"Name":"W","DataType":"Int32"}]}]}}})"},
        {"an array as the value of a column of unknown kind",
         R"({"FDBS":{"Manager":{"TableList":[{"Name":"T","ColumnList":[{"Name":"W","DataType":"Blob"}],)"
         R"("RowList":[{"Original":{"W":[1,{"a":"b"}]}}]}]}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty optional here means the one pass declines; it is not an error.
        EXPECT_FALSE(MemTableJson::LoadStreaming(c.text).has_value());
        // LoadFromStream still reads both layouts, each to a table with one row that matches the
        // tree reader.
        const MemTable t = MemTableJson::LoadFromStream(c.text);
        ASSERT_EQ(t.rowCount(), 1);
        EXPECT_TRUE(sameTable(t, MemTableJson::LoadThroughTree(c.text)));
    }
}

TEST(MemTableJsonStream, DamagedTextsAreReadAlikeOrLeftToTheTreeReader) {
    // Whatever the one pass reads, the tree reader reads to the same table; whatever
    // the tree reader refuses, the one pass leaves alone.
    const QByteArray bases[] = {MemTableJson::SaveToStream(sampleTable()), kPlatformText};
    RandomGenerator random(20250612);
    int bothRead = 0;
    int onlyTree = 0;
    for (int i = 0; i < 6000; ++i) {
        // Alternates between the two bases, as the skipping test does.
        const QByteArray text = damaged(bases[i % 2], random);
        const std::optional<MemTable> tree = throughTree(text);
        const std::optional<MemTable> streamed = MemTableJson::LoadStreaming(text);
        if (streamed) {
            // The one pass must never accept a text that the tree reader refuses.
            ASSERT_TRUE(tree.has_value()) << "read a text the tree reader refuses: " << text.toStdString();
            ASSERT_TRUE(sameTable(*streamed, *tree)) << text.toStdString();
            ++bothRead;
        } else if (tree) {
            ++onlyTree;
        }
    }
    // The pass must really read the damaged texts that are still tables, not leave
    // them all to the tree reader.
    EXPECT_GT(bothRead, 300);
    // With 400 texts read both ways, for example, fewer than 40 may be left to the tree reader
    // alone.
    EXPECT_LT(onlyTree, bothRead / 10);
}
