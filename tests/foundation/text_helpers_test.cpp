/*
 * Tests the text helpers: taking the n-th field of a delimited line, splitting text into a list
 * with optional quote handling and trimming, formatting numbers with zero left empty, trimming,
 * and unifying line breaks. Most checks are table-driven, either as parameterised gtest suites or
 * as loops over case arrays, each case giving the input and the expected result.
 */
#include "foundation/text/text_helpers.h"

#include <gtest/gtest.h>

namespace {

struct FeldFall {
    int nr;
    const char* trenner;
    const char* zeile;
    const char* erwartet;
};

class TextHelpersFeldAusZeile : public ::testing::TestWithParam<FeldFall> {};

TEST_P(TextHelpersFeldAusZeile, GivesTheField) {
    const FeldFall& f = GetParam();
    // Fields are counted from 1, and a field is the text between delimiters.
    EXPECT_EQ(FeldAusZeile(f.nr, QString::fromUtf8(f.trenner), QString::fromUtf8(f.zeile)),
              QString::fromUtf8(f.erwartet));
}

// One outer pair of quotes is removed, but quotes do not protect a delimiter. So field 3 of
// x;"a;b";c is b, and ""x"" loses only its outer pair.
INSTANTIATE_TEST_SUITE_P(TextHelpers, TextHelpersFeldAusZeile,
                         ::testing::Values(FeldFall{2, ";", "a;b;c", "b"}, // middle field
                                           FeldFall{3, ";", "a;b;c", "c"}, // last field, no closing delimiter
                                           FeldFall{4, ";", "a;b;c", ""},  // beyond the fields
                                           FeldFall{2, ";", ";b;c", "b"},  // empty first field
                                           FeldFall{1, ";", ";b;c", ""},   //
                                           FeldFall{2, ";", "a;;c", ""},   // empty middle field
                                           FeldFall{1, ";", "\"Müller, Anna\";c", "Müller, Anna"}, // quotes removed
                                           FeldFall{2, ";", "x;\"a;b\";c", "a"},    // quotes do not group
                                           FeldFall{3, ";", "x;\"a;b\";c", "b"},    //
                                           FeldFall{1, ";", "\"\"x\"\"", "\"x\""},  // one pair only
                                           FeldFall{1, ";", "\"", ""},              // a lone quote
                                           FeldFall{1, ";", "", ""},                // empty line
                                           FeldFall{0, ";", "a;b", ""},             // no field 0
                                           FeldFall{1, ",", "a;b", "a;b"},          // other delimiter
                                           FeldFall{2, "\t", "a\t b \tc", " b "})); // blanks stay       // blanks stay

struct ZerlegenFall {
    const char* text;
    char trenner;
    bool quotes;
    bool trimmen;
    QStringList erwartet;
};

class TextHelpersTextZerlegen : public ::testing::TestWithParam<ZerlegenFall> {};

TEST_P(TextHelpersTextZerlegen, SplitsIntoTheList) {
    const ZerlegenFall& f = GetParam();
    // The list starts with an entry so the test shows that TextZerlegen replaces the contents
    // instead of appending.
    QStringList liste{QStringLiteral("alt")}; // cleared first
    TextZerlegen(liste, QString::fromUtf8(f.text), QLatin1Char(f.trenner), f.quotes, f.trimmen);
    EXPECT_EQ(liste, f.erwartet);
}

// A trailing delimiter adds no empty item, a lone delimiter gives one empty item, and empty text
// gives none. Trimming removes blanks and control characters such as tab and 0x01. Quotes are
// removed before trimming, so ' a ' becomes a. With quotes off, the quote characters stay and the
// delimiter inside them splits.
INSTANTIATE_TEST_SUITE_P(TextHelpers, TextHelpersTextZerlegen,
                         ::testing::Values(ZerlegenFall{"a,'b,c',d", ',', true, false, {"a", "b,c", "d"}},
                                           ZerlegenFall{"a,'b,c',d", ',', false, false, {"a", "'b", "c'", "d"}},
                                           // Either quote character closes what either opened.
                                           ZerlegenFall{"\"x;'y\";z", ';', true, false, {"x;y;z"}},
                                           ZerlegenFall{"a;;b", ';', false, false, {"a", "", "b"}},
                                           ZerlegenFall{"a;b;", ';', false, false, {"a", "b"}},
                                           ZerlegenFall{";", ';', false, false, {""}},
                                           ZerlegenFall{"", ';', false, false, {}},
                                           ZerlegenFall{" a ;\tb\x01", ';', false, true, {"a", "b"}},
                                           ZerlegenFall{" a ; b ", ';', false, false, {" a ", " b "}},
                                           ZerlegenFall{"' a ', b", ',', true, true, {"a", "b"}}));

TEST(TextHelpers, ZahlOhneNullLeavesZeroEmpty) {
    // Zero gives an empty string; any other number gives its decimal digits, with the sign for
    // negatives.
    EXPECT_EQ(ZahlOhneNull(0), QString());
    EXPECT_EQ(ZahlOhneNull(7), QStringLiteral("7"));
    EXPECT_EQ(ZahlOhneNull(-12), QStringLiteral("-12"));
}

TEST(TextHelpers, TrimmingTakesControlCharactersButNotOtherSpaces) {
    // Blanks and control characters such as tab, CR, LF and 0x1F are cut from both ends, while the
    // blank inside stays.
    EXPECT_EQ(TextBeschneiden(QStringLiteral("\t\r\n a b \x1F")), QStringLiteral("a b"));
    // A no-break space is text, as in the classic trim.
    EXPECT_EQ(TextBeschneiden(QStringLiteral(" \u00A0x\u00A0 ")), QStringLiteral("\u00A0x\u00A0"));
}

TEST(TextHelpers, EachPairOrLoneBreakBecomesOneLineFeed) {
    const struct {
        const char* text;
        const char* erwartet;
    } faelle[] = {
        {"a\n\rb", "a\nb"},       {"a\r\nb", "a\nb"},       {"a\rb\nc", "a\nb\nc"},
        {"a\n\r\n\rb", "a\n\nb"}, {"a\r\n\r\nb", "a\n\nb"}, {"a\n\n\rb", "a\n\nb"},
        {"a\r\rb", "a\n\nb"},     {"a\nb", "a\nb"},         {"\n\r", "\n"},
    };
    // On failure the input is printed percent-encoded so its control characters can be seen.
    for (const auto& f : faelle)
        EXPECT_EQ(ZeilenumbruecheVereinheitlichen(QString::fromLatin1(f.text)), QString::fromLatin1(f.erwartet))
            << QByteArray(f.text).toPercentEncoding().constData();
}

} // namespace
