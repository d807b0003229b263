/*
 * Tests an order-keeping JSON value type and its writer. Parsing must keep member order, duplicate
 * names, exact 64-bit integers and escapes, and must turn every malformed text, over-deep nesting
 * or over-large input into a Fehler whose text names line and column. Writing covers string
 * escaping under the option flags, compact and exact numbers, and the comma and colon placement of
 * the streaming writer. Editing covers insert, remove, append, rename, the defaulting conversions
 * and deep, order-sensitive equality.
 */
#include "foundation/core/error.h"
#include "foundation/data/ordered_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Converts to std::string so that gtest prints both sides readably when a comparison fails.
std::string jsonBytes(const QByteArray& b) {
    return b.toStdString();
}

std::string text(const QString& s) {
    return s.toStdString();
}

// Parses and expects a Fehler; returns its text.
QString parseError(const QByteArray& input, const JsonValue::Limits& limits = {}) {
    try {
        JsonValue::parse(input, limits);
    } catch (const Fehler& e) {
        return e.text();
    }
    // Reached only when parse returns normally; the non-fatal failure plus an empty result also
    // makes the caller's startsWith, contains or isEmpty check fail.
    ADD_FAILURE() << "no Fehler for: " << input.left(80).toStdString();
    return {};
}

} // namespace

// ---------------------------------------------------------------- parsing

TEST(OrderedJsonParse, ObjectsKeepTheirMembersInFileOrderAndWriteThemBackSo) {
    // The input has no blanks, so writing it back must reproduce it byte for byte, which proves
    // that member order survives both directions.
    const QByteArray input = R"({"zeta":1,"alpha":{"y":true,"b":null,"x":[3,"c"]},"mid":"m"})";
    const JsonValue v = JsonValue::parse(input);
    ASSERT_TRUE(v.isObject());
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(text(v.keyAt(0)), "zeta");
    EXPECT_EQ(text(v.keyAt(1)), "alpha");
    EXPECT_EQ(text(v.keyAt(2)), "mid");
    EXPECT_EQ(text(v.value(u"alpha").keyAt(0)), "y");
    EXPECT_EQ(jsonBytes(v.toJson()), jsonBytes(input));
}

TEST(OrderedJsonParse, NumbersKeepIntegersExactAndOtherNumbersAsDoubles) {
    struct Case {
        const char* input;
        bool integer;
        std::int64_t whole;
        double real;
    };
    // Any value that fits in int64 stays an exact integer; 9223372036854775808 is INT64_MAX + 1
    // and falls back to a double, while a fraction or an exponent always gives a double.
    const Case cases[] = {
        {"0", true, 0, 0},
        {"-0", true, 0, 0},
        {"16", true, 16, 0},
        {"9007199254740993", true, 9007199254740993LL, 0}, // 2^53 + 1: a double would lose the 1
        {"9223372036854775807", true, INT64_MAX, 0},
        {"-9223372036854775808", true, INT64_MIN, 0},
        {"9223372036854775808", false, 0, 9223372036854775808.0}, // beyond 64 bits
        {"1.5", false, 0, 1.5},
        {"-2.5e2", false, 0, -250.0},
        {"1E3", false, 0, 1000.0},
        {"1e-400", false, 0, 0.0}, // underflow reads as zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const JsonValue v = JsonValue::parse(QByteArray(c.input));
        // Only the field that matches the expected kind is checked; the other is zero and ignored.
        EXPECT_EQ(v.isInteger(), c.integer);
        if (c.integer)
            EXPECT_EQ(v.toInt64(), c.whole);
        else
            EXPECT_DOUBLE_EQ(v.toDouble(), c.real);
    }
}

TEST(OrderedJsonParse, StringEscapesByteOrderMarkAndBlanks) {
    // The input starts with a UTF-8 byte order mark and blanks and ends with a blank, all of which
    // must be skipped; the array has five strings, among them a lone low surrogate and an escaped
    // NUL.
    const QByteArray input = "\xEF\xBB\xBF \r\n\t[\"a\\/b\\\"\\\\\\b\\f\\n\\r\\t\", \"\\u00e4\\u00C4\\uD83D\\uDE00\","
                             " \"\xC3\xBC\", \"\\uDC00x\", \"nul\\u0000end\"] ";
    const JsonValue v = JsonValue::parse(input);
    ASSERT_EQ(v.size(), 5);
    EXPECT_EQ(v.at(0).toString(), QStringLiteral("a/b\"\\\b\f\n\r\t"));
    EXPECT_EQ(v.at(1).toString(), QStringLiteral("äÄ\U0001F600"));
    EXPECT_EQ(v.at(2).toString(), QStringLiteral("ü"));
    // An unpaired surrogate is kept as it came; the writer replaces it.
    EXPECT_EQ(v.at(3).toString(), QString(QChar(0xDC00)) + QLatin1Char('x'));
    // n, u, l, NUL, e, n, d: the escaped NUL stays inside the string, giving 7 characters.
    EXPECT_EQ(v.at(4).toString().size(), 7);
    // Indexing past the end gives a null value rather than failing.
    EXPECT_TRUE(v.at(5).isNull()); // outside the array
}

TEST(OrderedJsonParse, InvalidUtf8InsideAStringBecomesAReplacementCharacter) {
    // The literal is split so that the b is not taken as a third digit of the hex escape \xFF.
    const JsonValue v = JsonValue::parse(QByteArray("\"a\xFF"
                                                    "b\""));
    EXPECT_EQ(v.toString(), QStringLiteral("a\uFFFDb"));
}

TEST(OrderedJsonParse, DuplicateNamesAreKeptAndLookUpFindsTheFirst) {
    // All three members are kept, so size counts the duplicate, while value returns the first "a"
    // and a null value for an absent name.
    const JsonValue v = JsonValue::parse(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(v.size(), 3);
    EXPECT_EQ(v.value(u"a").toInt64(), 1);
    EXPECT_TRUE(v.value(u"missing").isNull());
}

TEST(OrderedJsonParseErrors, EveryMalformedTextIsAFehler) {
    // Among the cases are a byte order mark alone or cut short, trailing commas, leading zeros, a
    // sign or point with no digits, comments, surplus closing brackets, a raw tab inside a string
    // and 1e999, which overflows, whereas the underflowing 1e-400 above parses as zero.
    const char* cases[] = {
        "",      "   ",      "\xEF\xBB\xBF", "{",           "[1,]",      "{\"a\":1,}", "{\"a\" 1}",
        "{a:1}", "[1 2]",    "1 2",          "01",          "-",         "1.",         ".5",
        "+1",    "1e",       "1e+",          "NaN",         "Infinity",  "tru",        "nul",
        "'a'",   "\"abc",    "\"a\\x\"",     "\"\\u12G4\"", "\"\\u12\"", "// c\n1",    "[1]]",
        "1e999", "\"a\tb\"", "[\"\\",        "{\"a\":}",    "[,1]",      "\xEF\xBB",   "{\"a\":1 \"b\":2}",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        // Every parse error shares the same message prefix, whatever the cause.
        EXPECT_TRUE(parseError(QByteArray(c)).startsWith(QStringLiteral("Die JSON-Daten sind ungültig")));
    }
    // A raw NUL byte inside a string is a control character, not an end.
    EXPECT_FALSE(parseError(QByteArray("\"a\0b\"", 5)).isEmpty());
}

TEST(OrderedJsonParseErrors, TheMessageNamesLineAndColumn) {
    // The error is the x, the third character of the third line; line and column both count from
    // 1.
    const QString message = parseError("{\n  \"\xC3\xA4\":\n  x}");
    EXPECT_EQ(text(message), "Die JSON-Daten sind ungültig (Zeile 3, Spalte 3): unerwartetes Zeichen \"x\".");
    EXPECT_TRUE(parseError("[1,").contains(QStringLiteral("unerwartetes Ende")));
}

TEST(OrderedJsonParseErrors, DepthAndSizeAreLimited) {
    // Deep nesting must end in a Fehler, not in a stack overflow.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_TRUE(parseError(deep).contains(QStringLiteral("verschachtelt")));

    JsonValue::Limits limits;
    // With maxDepth 3, three nested arrays still parse, and a fourth level fails, counting objects
    // just as arrays.
    limits.maxDepth = 3;
    EXPECT_NO_THROW(JsonValue::parse("[[[1]]]", limits));
    EXPECT_FALSE(parseError("[[[[1]]]]", limits).isEmpty());
    EXPECT_FALSE(parseError("{\"a\":{\"b\":{\"c\":{}}}}", limits).isEmpty());

    limits = {};
    // "[1,2,3]" is 7 bytes and passes, "[1,2,3,4]" is 9 bytes and fails with the size message.
    limits.maxBytes = 8;
    EXPECT_NO_THROW(JsonValue::parse("[1,2,3]", limits));
    EXPECT_TRUE(parseError("[1,2,3,4]", limits).contains(QStringLiteral("zu groß")));
}

// ---------------------------------------------------------------- writing

TEST(OrderedJsonWrite, StringEscapes) {
    JsonWriteOptions plain;
    JsonWriteOptions noSlash;
    noSlash.escapeSlash = false;
    JsonWriteOptions ascii;
    ascii.escapeNonAscii = true;
    JsonWriteOptions nulEnds;
    nulEnds.nulEndsString = true;

    const QString pair = QStringLiteral("\U0001F600");
    struct Case {
        const char* what;
        QString input;
        JsonWriteOptions options;
        QByteArray expected;
    };
    const Case cases[] = {
        {"quote, backslash, slash", QStringLiteral("\"\\/"), plain, R"("\"\\\/")"},
        {"slash unescaped", QStringLiteral("a/b"), noSlash, R"("a/b")"},
        {"short forms", QStringLiteral("\b\t\n\f\r"), plain, R"("\b\t\n\f\r")"},
        {"other controls upper case", QString(QChar(0x01)) + QChar(0x0B) + QChar(0x1F), plain,
         R"("\u0001\u000B\u001F")"},
        {"DEL as is", QString(QChar(0x7F)), plain, "\"\x7F\""},
        {"umlaut as UTF-8", QStringLiteral("ä€"), plain, "\"\xC3\xA4\xE2\x82\xAC\""},
        {"pair as four bytes", pair, plain, "\"\xF0\x9F\x98\x80\""},
        {"unpaired high", QString(QChar(0xD83D)) + QLatin1Char('a'), plain,
         "\"\xEF\xBF\xBD"
         "a\""},
        {"unpaired low", QString(QChar(0xDE00)), plain, "\"\xEF\xBF\xBD\""},
        {"high at the end", QLatin1String("a") + QChar(0xD800), plain, "\"a\xEF\xBF\xBD\""},
        {"NUL escaped", QString(QChar(0)) + QLatin1Char('x'), plain, R"("\u0000x")"},
        {"NUL ends", QLatin1String("ab") + QChar(0) + QLatin1String("cd"), nulEnds, R"("ab")"},
        {"escaped above 127", QStringLiteral("ä") + pair, ascii, R"("\u00E4\uD83D\uDE00")"},
        {"escaped unpaired", QString(QChar(0xDC00)), ascii, R"("\uFFFD")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(jsonBytes(JsonWriter::quoted(c.input, c.options)), jsonBytes(c.expected));
    }
}

TEST(OrderedJsonWrite, EscapedTextReadsBackToTheSameCharacters) {
    // The text holds every escape class plus a trailing NUL and must parse back unchanged with
    // non-ASCII escaping both off and on.
    const QString original = QStringLiteral("a/\"\\\b\t\n\f\rÄ€\U0001F600") + QChar(0x01) + QChar(0x1F) + QChar(0);
    for (bool ascii : {false, true}) {
        JsonWriteOptions options;
        options.escapeNonAscii = ascii;
        EXPECT_EQ(JsonValue::parse(JsonWriter::quoted(original, options)).toString(), original);
    }
}

TEST(OrderedJsonWrite, NumbersAreExactAndCompact) {
    struct Case {
        JsonValue value;
        const char* expected;
    };
    // Integers are written in full, doubles in their shortest form with "e+" for large exponents,
    // and NaN or infinity, which JSON cannot express, as null.
    const Case cases[] = {
        {JsonValue(INT64_MIN), "-9223372036854775808"},
        {JsonValue(INT64_MAX), "9223372036854775807"},
        {JsonValue(-7), "-7"},
        {JsonValue(0.1), "0.1"},
        {JsonValue(-2.5), "-2.5"},
        {JsonValue(1e300), "1e+300"},
        {JsonValue(std::numeric_limits<double>::quiet_NaN()), "null"},
        {JsonValue(std::numeric_limits<double>::infinity()), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(jsonBytes(c.value.toJson()), c.expected);
    }
    // The shortest form still reads back to the same double.
    const double third = 1.0 / 3.0;
    // 1/3 has no short decimal form, so this checks that the shortest output still parses back to
    // the identical double.
    EXPECT_EQ(JsonValue::parse(JsonValue(third).toJson()).toDouble(), third);
}

TEST(OrderedJsonWrite, WriterPlacesCommasAndColonsInNestedStructures) {
    // The writer inserts commas between members and elements itself; key followed by a value
    // writes the colon, and member does both in one call.
    JsonWriter w;
    w.beginObject();
    w.member("class", "Table");
    w.key("List");
    w.beginArray();
    w.beginObject();
    w.endObject();
    w.beginArray();
    w.endArray();
    w.integer(1);
    w.null();
    w.endArray();
    w.member("n", std::int64_t(5));
    w.member("b", false);
    // A non-ASCII key with a slash comes out as UTF-8 with the slash escaped, as under the default
    // options.
    w.key(QStringLiteral("ä/"));
    w.string(u"x");
    w.endObject();
    EXPECT_EQ(jsonBytes(w.text()),
              "{\"class\":\"Table\",\"List\":[{},[],1,null],\"n\":5,\"b\":false,\"\xC3\xA4\\/\":\"x\"}");
}

// ---------------------------------------------------------------- editing

TEST(OrderedJsonValue, BuildsAUsersFileInItsFixedMemberOrder) {
    // Members come out in the order of the insert calls, not sorted.
    JsonValue benutzer = JsonValue::object();
    benutzer.insert(QStringLiteral("Name"), "Admin");
    benutzer.insert(QStringLiteral("Beschreibung"), "Administrator des Systems");
    benutzer.insert(QStringLiteral("PasswortHash"), "ABC");
    benutzer.insert(QStringLiteral("Inaktiv"), false);
    JsonValue rollen = JsonValue::array();
    rollen.append("Administrator");
    benutzer.insert(QStringLiteral("Rollen"), rollen);
    // root and liste are default-constructed and become an object on the first insert and an array
    // on the first append.
    JsonValue root;
    root.insert(QStringLiteral("Benutzer"), JsonValue::array());
    JsonValue liste;
    liste.append(benutzer);
    // The second insert for the same name leaves one "Benutzer" member, holding the filled list.
    root.insert(QStringLiteral("Benutzer"), liste); // replaces in place

    EXPECT_EQ(jsonBytes(root.toJson()), R"({"Benutzer":[{"Name":"Admin","Beschreibung":"Administrator des Systems",)"
                                        R"("PasswortHash":"ABC","Inaktiv":false,"Rollen":["Administrator"]}]})");
}

TEST(OrderedJsonValue, InsertKeepsThePlaceRemoveAndAppendMoveToTheEndRenameKeepsThePlace) {
    JsonValue role = JsonValue::parse(R"({"Stundenplanung":["Lesen"],"Selvaro":["Lesen"],"Benutzerverwaltung":[]})");
    // Inserting under an existing name replaces the value in its old position.
    role.insert(QStringLiteral("Stundenplanung"), JsonValue::parse(R"(["Lesen","Bearbeiten"])"));
    EXPECT_EQ(jsonBytes(role.toJson()),
              R"({"Stundenplanung":["Lesen","Bearbeiten"],"Selvaro":["Lesen"],"Benutzerverwaltung":[]})");

    // remove reports whether a member was removed, so the second call gives false.
    EXPECT_TRUE(role.remove(u"Selvaro"));
    EXPECT_FALSE(role.remove(u"Selvaro"));
    // appendMember always adds at the end, so the member removed above now comes last.
    role.appendMember(QStringLiteral("Selvaro"), JsonValue::array());
    EXPECT_EQ(jsonBytes(role.toJson()),
              R"({"Stundenplanung":["Lesen","Bearbeiten"],"Benutzerverwaltung":[],"Selvaro":[]})");

    // setKeyAt renames in place, and indexOf gives -1 for a name no longer present.
    role.setKeyAt(role.indexOf(u"Stundenplanung"), QStringLiteral("Plan"));
    EXPECT_EQ(text(role.keyAt(0)), "Plan");
    EXPECT_EQ(role.indexOf(u"Stundenplanung"), -1);
}

TEST(OrderedJsonValue, ConversionsGiveTheDefaultForOtherTypes) {
    // toInt64 accepts a double only when it is whole and within int64; 3.5 and 1e20 give the
    // default, as does a string holding digits.
    EXPECT_EQ(JsonValue(3.0).toInt64(-1), 3);
    EXPECT_EQ(JsonValue(3.5).toInt64(-1), -1);
    EXPECT_EQ(JsonValue(1e20).toInt64(-1), -1);
    EXPECT_EQ(JsonValue("12").toInt64(-1), -1);
    EXPECT_EQ(JsonValue(12).toString(QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_TRUE(JsonValue(1).toBool(true)); // not a Boolean: the default
    EXPECT_TRUE(JsonValue(true).toBool(false));
    EXPECT_EQ(JsonValue(7).toDouble(), 7.0);
}

TEST(OrderedJsonValue, EqualityIsDeepAndCountsMemberOrder) {
    const JsonValue a = JsonValue::parse(R"({"a":[1,{"x":null}],"b":2})");
    // Equality compares numbers by value (1 equals 1.0), counts member order, and tells null from
    // false.
    EXPECT_TRUE(a == JsonValue::parse(R"({"a":[1.0,{"x":null}],"b":2})"));
    EXPECT_FALSE(a == JsonValue::parse(R"({"b":2,"a":[1,{"x":null}]})"));
    EXPECT_FALSE(a == JsonValue::parse(R"({"a":[1,{"x":false}],"b":2})"));
    EXPECT_FALSE(JsonValue() == JsonValue(false));
}
