/*
 * Tests the ini helper functions. KodierungErmitteln detects from the bytes whether ini content is
 * ANSI, UTF-8 or UTF-8 with a byte-order mark, and text is encoded and decoded in that encoding.
 * Quoted text, switches and integers are then read and written by section and key. Each file test
 * writes test.ini into the ProgramFolderTest folder through ini(), works on it at path() and
 * compares the exact bytes on disk. The cases fix how quotes are added and stripped, that names
 * match regardless of case, that defaults come back for a missing file, section or key, that
 * writing keeps the file's encoding, and that names or values which would break the line structure
 * are refused before the file changes.
 */
#include "foundation/core/error.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/text/ansi_codec.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

namespace {

// A QByteArray built from a C string stops at the first zero byte; none of the samples here
// contains one, so each keeps all its bytes.
QByteArray bytesOf(const char* text) {
    return QByteArray(text);
}

// ---- encoding detection

struct KodierungFall {
    const char* name;
    QByteArray bytes;
    // The encoding KodierungErmitteln must report for these bytes; name becomes the test's suffix.
    TextEncoding erwartet;
};

class IniHelpersEncoding : public ::testing::TestWithParam<KodierungFall> {};

TEST_P(IniHelpersEncoding, IsDetectedFromTheBytes) {
    EXPECT_EQ(KodierungErmitteln(GetParam().bytes), GetParam().erwartet);
}

// The cases fix the rules. Empty or pure seven-bit text counts as UTF-8. A byte-order mark gives
// Utf8Bom only when the rest is valid UTF-8, and a mark alone is enough. Any invalid or cut-off
// sequence, stray continuation byte or lead byte without its followers makes the whole text ANSI,
// while valid four-byte sequences are UTF-8. The lambda turns each case's name into the test name,
// so the names must stay unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(
    IniHelpers, IniHelpersEncoding,
    ::testing::Values(KodierungFall{"empty", QByteArray(), TextEncoding::Utf8},
                      KodierungFall{"sevenBit", bytesOf("[A]\r\nx=1\r\n"), TextEncoding::Utf8},
                      KodierungFall{"ansiUmlaut", bytesOf("Name=M\xFCller"), TextEncoding::Ansi},
                      KodierungFall{"utf8Umlaut", bytesOf("Name=M\xC3\xBCller"), TextEncoding::Utf8},
                      KodierungFall{"utf8WithBom", bytesOf("\xEF\xBB\xBFName=M\xC3\xBCller"), TextEncoding::Utf8Bom},
                      KodierungFall{"bomAlone", bytesOf("\xEF\xBB\xBF"), TextEncoding::Utf8Bom},
                      KodierungFall{"bomThenAnsi", bytesOf("\xEF\xBB\xBFName=M\xFCller"), TextEncoding::Ansi},
                      KodierungFall{"truncatedTwoByte", bytesOf("Name=M\xC3\xBCller\xC3"), TextEncoding::Ansi},
                      KodierungFall{"truncatedThreeByte", bytesOf("Preis=5\xE2\x82"), TextEncoding::Ansi},
                      KodierungFall{"fourByte", bytesOf("a\xF0\x9F\x98\x80"), TextEncoding::Utf8},
                      KodierungFall{"strayContinuation", bytesOf("a\x80z"), TextEncoding::Ansi},
                      KodierungFall{"leadWithoutContinuation", bytesOf("\xC3z"), TextEncoding::Ansi},
                      KodierungFall{"fiveByteLead", bytesOf("\xF8\x88\x80\x80\x80"), TextEncoding::Ansi},
                      // Overlong forms, surrogates and values beyond U+10FFFF are no UTF-8.
                      KodierungFall{"overlong", bytesOf("\xC0\xAF"), TextEncoding::Ansi},
                      KodierungFall{"surrogate", bytesOf("\xED\xA0\x80"), TextEncoding::Ansi},
                      KodierungFall{"beyondU10FFFF", bytesOf("\xF4\x90\x80\x80"), TextEncoding::Ansi},
                      KodierungFall{"leadF5", bytesOf("\xF5\x80\x80\x80"), TextEncoding::Ansi},
                      KodierungFall{"highestAfterBom", bytesOf("\xEF\xBB\xBF\xF4\x8F\xBF\xBF"), TextEncoding::Utf8Bom}),
    [](const auto& info) { return std::string(info.param.name); });

// HatUtf8Bom wants all three mark bytes at the very start; two of them, or the mark after another
// byte, do not count.
TEST(IniHelpers, BomAndValidityFromAnIndex) {
    EXPECT_TRUE(HatUtf8Bom(bytesOf("\xEF\xBB\xBF")));
    EXPECT_FALSE(HatUtf8Bom(bytesOf("\xEF\xBB")));
    EXPECT_FALSE(HatUtf8Bom(bytesOf("x\xEF\xBB\xBF")));
    // The bytes before the start are not looked at.
    EXPECT_TRUE(IstGueltigesUtf8(bytesOf("\xFF\xFF\xC3\xA4"), 2));
    EXPECT_FALSE(IstGueltigesUtf8(bytesOf("\xFF\xFF\xC3\xA4"), 1));
    // A start index equal to the size leaves nothing to check, and an empty tail counts as valid.
    EXPECT_TRUE(IstGueltigesUtf8(bytesOf("ab"), 2));
}

TEST(IniHelpers, TextIsDecodedAndEncodedInItsEncoding) {
    // Every character of this text has a one-byte ANSI form, so the ANSI result has as many bytes
    // as the text has characters, 9.
    const QString text = QStringLiteral("Größe=€ 5");
    // The literal is split before the 'e' because that letter would otherwise be read as one more
    // hex digit of the preceding escape.
    EXPECT_EQ(TextKodieren(text, TextEncoding::Ansi), bytesOf("Gr\xF6\xDF"
                                                              "e=\x80 5"));
    EXPECT_EQ(TextKodieren(text, TextEncoding::Utf8), text.toUtf8());
    // Utf8Bom gives the UTF-8 bytes with the three-byte mark in front, and each of the three
    // encodings decodes its own output back to the same text.
    EXPECT_EQ(TextKodieren(text, TextEncoding::Utf8Bom), bytesOf("\xEF\xBB\xBF") + text.toUtf8());
    for (TextEncoding e : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf8Bom})
        EXPECT_EQ(TextDekodieren(TextKodieren(text, e), e), text);
    // A byte-order mark in front of text that is no UTF-8 does not spoil the first line.
    EXPECT_EQ(TextDekodieren(bytesOf("\xEF\xBB\xBF[A]\xE4"), TextEncoding::Ansi), QStringLiteral("[A]ä"));
}

// ---- quoted ini values

class IniHelpersFile : public ProgramFolderTest {
protected:
    // Writes the given bytes as test.ini in the folder and returns its path.
    QString ini(const QByteArray& content) { return folder->writeFile(QStringLiteral("test.ini"), content); }
    QString path() const { return folder->root() + QStringLiteral("/test.ini"); }
};

struct QuoteFall {
    const char* geschrieben;
    const char* gespeichert; // the line in the file
    // What IniTextLesen returns for that line.
    const char* gelesen;
};

class IniHelpersQuoting : public IniHelpersFile, public ::testing::WithParamInterface<QuoteFall> {};

// The file does not exist before the write, so the expected bytes are the whole new file: the
// section header and the key line, both ending in CRLF.
TEST_P(IniHelpersQuoting, WritesBetweenQuotesAndReadsBack) {
    const QuoteFall& f = GetParam();
    IniTextSchreiben(path(), QStringLiteral("Daten"), QStringLiteral("Wert"), QString::fromUtf8(f.geschrieben));
    EXPECT_EQ(readFileBytes(path()), QByteArray("[Daten]\r\nWert=") + f.gespeichert + "\r\n");
    EXPECT_EQ(IniTextLesen(path(), QStringLiteral("Daten"), QStringLiteral("Wert"), QStringLiteral("vorgabe")),
              QString::fromUtf8(f.gelesen));
}

// An unquoted value is wrapped in quotes, and a value with a quote at only one end gets the
// missing one. A value already in quotes, or a lone quote, is stored as it is. Reading strips one
// outer pair, so a value written in quotes reads back without them.
INSTANTIATE_TEST_SUITE_P(IniHelpers, IniHelpersQuoting,
                         ::testing::Values(QuoteFall{"abc", "\"abc\"", "abc"},
                                           QuoteFall{"\"abc\"", "\"abc\"", "abc"}, // stored unchanged
                                           QuoteFall{"\"", "\"", "\""},            // a lone quote stays
                                           QuoteFall{"", "", ""},                  // empty, not the default
                                           QuoteFall{"\"abc", "\"abc\"", "abc"}, QuoteFall{"abc\"", "\"abc\"", "abc"},
                                           QuoteFall{" a b ", "\" a b \"", " a b "}, // blanks kept by the quotes
                                           QuoteFall{"a\"b", "\"a\"b\"", "a\"b"},
                                           // a backslash may belong to a password: it stays
                                           QuoteFall{"Pa\\wort", "\"Pa\\wort\"", "Pa\\wort"}));

// Section "a" finds [A] and key "OHNE" finds Ohne, so names match regardless of case. Only one
// outer pair is stripped, which makes "x"y" read as x"y. A missing key in an existing section
// returns the default with its outer quotes stripped, just like a stored value.
TEST_F(IniHelpersFile, ReadingRemovesOnlyTheOuterPairAndTreatsTheDefaultAlike) {
    ini("[A]\r\nDrei=\"x\"y\"\r\nEins=\"\r\nOhne=abc\r\n");
    const auto lesen = [&](const char* key, const char* def) {
        return IniTextLesen(path(), QStringLiteral("a"), QString::fromUtf8(key), QString::fromUtf8(def));
    };
    EXPECT_EQ(lesen("Drei", ""), QStringLiteral("x\"y"));
    EXPECT_EQ(lesen("Eins", ""), QStringLiteral("\""));
    EXPECT_EQ(lesen("OHNE", ""), QStringLiteral("abc"));
    EXPECT_EQ(lesen("Fehlt", "\"vorgabe\""), QStringLiteral("vorgabe"));
    // Without the section the default comes back as it is.
    EXPECT_EQ(IniTextLesen(path(), QStringLiteral("B"), QStringLiteral("Drei"), QStringLiteral("\"d\"")),
              QStringLiteral("\"d\""));
}

// Neither text nor switch reading needs the file to exist; a missing file gives back the default.
TEST_F(IniHelpersFile, DefaultWithoutFileOrSection) {
    const QString def = QStringLiteral("vorgabe");
    EXPECT_EQ(IniTextLesen(path(), QStringLiteral("A"), QStringLiteral("Wert"), def), def);
    EXPECT_TRUE(IniSchalterLesen(path(), QStringLiteral("A"), QStringLiteral("An"), true));
    // Another section holding the key does not count.
    ini("[Andere]\r\nWert=\"x\"\r\nAn=0\r\n");
    EXPECT_EQ(IniTextLesen(path(), QStringLiteral("A"), QStringLiteral("Wert"), def), def);
    EXPECT_TRUE(IniSchalterLesen(path(), QStringLiteral("A"), QStringLiteral("An"), true));
    // A folder where the file should be cannot be read as one.
    const QString dir = folder->makeFolder(QStringLiteral("ordner.ini"));
    // A path that names a folder gives the default instead of an error.
    EXPECT_EQ(IniTextLesen(dir, QStringLiteral("A"), QStringLiteral("Wert"), def), def);
}

// The lookup uses DATEN and name against [Daten] and Name, so case does not matter here either.
// The same text in each of the three encodings reads back the same, because the encoding is
// detected from the bytes before decoding.
TEST_F(IniHelpersFile, UmlautsAreReadInTheEncodingOfTheFile) {
    const QString text = QStringLiteral("[Daten]\r\nName=\"Jürgen Weiß\"\r\n");
    struct Fall {
        QByteArray bytes;
        QString erwartet;
    };
    const Fall faelle[] = {
        {TextKodieren(text, TextEncoding::Ansi), QStringLiteral("Jürgen Weiß")},
        {TextKodieren(text, TextEncoding::Utf8), QStringLiteral("Jürgen Weiß")},
        {TextKodieren(text, TextEncoding::Utf8Bom), QStringLiteral("Jürgen Weiß")},
        // Cut in the middle of a sequence: read as ANSI, so the UTF-8 umlauts show as two characters.
        {text.toUtf8() + "Rest=\xC3", QStringLiteral("J\u00C3\u00BCrgen Wei\u00C3\u0178")},
    };
    for (const Fall& f : faelle) {
        ini(f.bytes);
        EXPECT_EQ(IniTextLesen(path(), QStringLiteral("DATEN"), QStringLiteral("name"), QString()), f.erwartet);
    }
}

TEST_F(IniHelpersFile, WritingKeepsTheEncodingOfTheFile) {
    const QString vorher = QStringLiteral("; Einstellungen\r\n[A]\r\nAlt=\"Bär\"\r\n");
    const QString nachher = QStringLiteral("; Einstellungen\r\n[A]\r\nAlt=\"Bär\"\r\nNeu=\"Öl\"\r\n");
    // For each encoding, the new key goes after the last line of its section and the comment line
    // stays. The whole file is written back in the encoding it had, byte for byte.
    for (TextEncoding e : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf8Bom}) {
        ini(TextKodieren(vorher, e));
        IniTextSchreiben(path(), QStringLiteral("A"), QStringLiteral("Neu"), QStringLiteral("Öl"));
        EXPECT_EQ(readFileBytes(path()), TextKodieren(nachher, e)) << int(e);
        EXPECT_EQ(IniTextLesen(path(), QStringLiteral("A"), QStringLiteral("Alt"), QString()), QStringLiteral("Bär"));
    }
    // A new file is ANSI.
    QFile::remove(path());
    IniTextSchreiben(path(), QStringLiteral("A"), QStringLiteral("Neu"), QStringLiteral("Öl"));
    // The expected bytes hold the ANSI form of the value, with the quotes the writer adds.
    EXPECT_EQ(readFileBytes(path()), bytesOf("[A]\r\nNeu=\"\xD6l\"\r\n"));
}

TEST_F(IniHelpersFile, SwitchesAndIntegers) {
    // Integers are written without quotes. The first write creates the file, and the second key
    // follows the first.
    IniZahlSchreiben(path(), QStringLiteral("A"), QStringLiteral("Minus"), -5);
    IniZahlSchreiben(path(), QStringLiteral("A"), QStringLiteral("Null"), 0);
    EXPECT_EQ(readFileBytes(path()), bytesOf("[A]\r\nMinus=-5\r\nNull=0\r\n"));
    ini("[A]\r\nEins=1\r\nNull=0\r\nMinus=-3\r\nHex=$10\r\nText=ja\r\nLeer=\r\n");
    struct Fall {
        const char* key;
        bool vorgabe;
        bool erwartet;
    };
    // A switch is true for any nonzero integer, including -3 and the hex form $10, and false for
    // 0. Text that is no integer, an empty value and a missing key all give the default.
    for (const Fall& f : {Fall{"Eins", false, true}, Fall{"Null", true, false}, Fall{"Minus", false, true},
                          Fall{"Hex", false, true}, Fall{"Text", true, true}, Fall{"Text", false, false},
                          Fall{"Leer", true, true}, Fall{"Fehlt", true, true}, Fall{"Fehlt", false, false}}) {
        EXPECT_EQ(IniSchalterLesen(path(), QStringLiteral("A"), QString::fromUtf8(f.key), f.vorgabe), f.erwartet)
            << f.key;
    }
}

TEST_F(IniHelpersFile, IntegersReadWithTheirDefault) {
    // Keys are file names, as the year-group colours store them; the file is ANSI.
    ini(bytesOf("[JahrgangFarben]\r\nJahrgang B\xE4r.jx7=8388608\r\nHex=$800000\r\nMinus=-2\r\n"
                "Text=blau\r\nLeer=\r\n"));
    struct Fall {
        const char* section;
        const char* key;
        int erwartet;
    };
    for (const Fall& f :
         {Fall{"JahrgangFarben", "Jahrgang B\u00e4r.jx7", 8388608}, Fall{"jahrgangfarben", "HEX", 0x800000},
          Fall{"JahrgangFarben", "Minus", -2}, Fall{"JahrgangFarben", "Text", 7}, Fall{"JahrgangFarben", "Leer", 7},
          Fall{"JahrgangFarben", "Fehlt", 7}, Fall{"Andere", "Hex", 7}}) {
        EXPECT_EQ(IniZahlLesen(path(), QString::fromUtf8(f.section), QString::fromUtf8(f.key), 7), f.erwartet) << f.key;
    }
    // No file, or a folder in its place.
    EXPECT_EQ(IniZahlLesen(folder->root() + QStringLiteral("/fehlt.ini"), QStringLiteral("A"), QStringLiteral("k"), 3),
              3);
    EXPECT_EQ(
        IniZahlLesen(folder->makeFolder(QStringLiteral("ordner.ini")), QStringLiteral("A"), QStringLiteral("k"), 4), 4);
}

TEST_F(IniHelpersFile, RefusesWhatWouldBreakTheLines) {
    // Every case below must throw and leave these bytes untouched, which is checked once after the
    // loop.
    const QByteArray content = bytesOf("[A]\r\nx=\"1\"\r\n");
    ini(content);
    struct Fall {
        QString section, key, wert;
        bool nameFalsch; // an integer cannot break the line, a name can
    };
    // Keys holding '=', starting with '[' or with a blank and ';', and names or values holding a
    // line break would change how the file's lines are read back, so each is refused.
    const Fall faelle[] = {
        {QStringLiteral("A"), QStringLiteral("a=b"), QStringLiteral("1"), true},
        {QStringLiteral("A"), QStringLiteral("[B]"), QStringLiteral("1"), true},
        {QStringLiteral("A"), QStringLiteral(" ;x"), QStringLiteral("1"), true},
        {QStringLiteral("A"), QStringLiteral("a\nb"), QStringLiteral("1"), true},
        {QStringLiteral("A\n[B]"), QStringLiteral("x"), QStringLiteral("1"), true},
        {QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("Zeile 1\r\nZeile 2"), false},
        {QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("a\rb"), false},
    };
    for (const Fall& f : faelle) {
        EXPECT_THROW(IniTextSchreiben(path(), f.section, f.key, f.wert), Fehler) << f.key.toStdString();
        if (f.nameFalsch) {
            // Integers go through the same name checks. Their value cannot hold a line break, so
            // only the name cases are tried.
            EXPECT_THROW(IniZahlSchreiben(path(), f.section, f.key, 1), Fehler) << f.key.toStdString();
        }
    }
    EXPECT_EQ(readFileBytes(path()), content);
}

TEST_F(IniHelpersFile, AFailedWriteRaises) {
    // CI runs as root, so a file where a folder should be makes the write fail.
    const QString file = ini("[A]\r\n");
    // The first path puts x.ini under an existing file and the second under a folder that does not
    // exist; both writes must throw instead of passing silently.
    EXPECT_THROW(IniTextSchreiben(file + QStringLiteral("/x.ini"), QStringLiteral("A"), QStringLiteral("k"),
                                  QStringLiteral("v")),
                 Fehler);
    EXPECT_THROW(
        IniZahlSchreiben(folder->root() + QStringLiteral("/fehlt/x.ini"), QStringLiteral("A"), QStringLiteral("k"), 1),
        Fehler);
}

} // namespace
