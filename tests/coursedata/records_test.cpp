/*
 * Tests the fixed-width text fields of the records, the one-based record arrays, and day-number
 * date values. Text is stored as Windows-1252 bytes: a character with no such byte becomes "?",
 * and text longer than the field is cut without notice. Comparison works on unsigned bytes, a
 * shorter prefix sorts first, and fields of different widths can be compared. Day numbers hold the
 * date in the whole part and the time in the fraction, and times convert back to whole
 * milliseconds. Case folding of short forms changes only the letters A to Z.
 */
#include "coursedata/date_time_value.h"
#include "coursedata/records.h"

#include <gtest/gtest.h>

#include <memory>

TEST(RecordsShortString, TextIsMappedToWindows1252AndCutSilently) {
    struct Case {
        QString in;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("Mathematik"), QByteArray("Mathe")},
        {QStringLiteral("Ästh"), QByteArray("\xC4sth")},
        {QStringLiteral("€"), QByteArray("\x80")},
        {QStringLiteral("Łódź!"), QByteArray("?\xF3"
                                             "d?!")},
        // A character beyond the basic plane is one "?", not two.
        {QStringLiteral("a\U0001F600bcdef"), QByteArray("a?bcd")},
        {QString(), QByteArray()},
    };
    for (const Case& c : cases) {
        // StrKurzFa holds 5 bytes, as "Mathematik" cut to "Mathe" shows.
        const StrKurzFa s = c.in;
        EXPECT_EQ(s.bytes(), c.bytes) << c.in.toStdString();
        // length() counts the stored bytes, not the characters of the input.
        EXPECT_EQ(s.length(), c.bytes.size());
    }
    // A one-byte field keeps only the first character.
    const ShortString<1> g = QStringLiteral("weiblich");
    EXPECT_EQ(g.toString(), QStringLiteral("w"));
    // A wider short string assigned to a narrower one keeps its first bytes.
    const StrKurzKl klasse = QStringLiteral("10abcdefgh");
    const ShortString<5> merkmal = klasse;
    EXPECT_EQ(merkmal.toString(), QStringLiteral("10abc"));
    // klasse still holds all 10 bytes, so it differs from its 5-byte cut.
    EXPECT_FALSE(merkmal == klasse);
}

TEST(RecordsShortString, ComparesBytesUnsignedWithTheShorterPrefixFirst) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    const Case cases[] = {
        {"MA1", "ma1", true}, // upper case before lower case
        {"MA", "MA1", true},  // prefix first
        {"Z", "Ä", true},     // byte 0xC4 counts unsigned
        {"DE", "DE", false},  {"ma1", "MA1", false},
    };
    for (const Case& c : cases) {
        // Traced: 'M' sorts before 'm' because its byte is smaller. 'Z' sorts before 'Ä' because
        // 0xC4 is read as unsigned and would otherwise be negative.
        const StrKurzKu a = c.a, b = c.b;
        EXPECT_EQ(a < b, c.less) << c.a << " " << c.b;
    }
    // Two fields of different widths compare equal when their contents match.
    EXPECT_TRUE(StrKurzKu("DE") == StrKurzFa("DE"));
}

TEST(RecordsArrays, AreOneBasedAtFullCapacityAndStartEmpty) {
    // Every array has its capacity as the highest usable index, from 1 up to Capacity.
    static_assert(tArrSeFach::Capacity == 255 && tArrSeKurs::Capacity == 600 && tArrSeSchueler::Capacity == 500 &&
                  tArrSePruefungen::Capacity == 3000 && tArrSeSchiene::Capacity == 20 && tArrSePpFpa::Capacity == 300 &&
                  tArrSePpAufsichten::Capacity == 100 && tArrSeKlasse::Capacity == 255 &&
                  tArrSeLehrer::Capacity == 255);
    auto rails = std::make_unique<tArrSeSchiene>();
    (*rails)[20].siKurs[20] = "KU1";
    (*rails)[20].siStunden[20] = 3;
    EXPECT_EQ((*rails)[20].siKurs[20].toString(), QStringLiteral("KU1"));
    // A fresh array's elements equal a default record, and element 0 exists even though it is not
    // used.
    EXPECT_TRUE((*rails)[1] == tRecSeSchiene());
    EXPECT_TRUE((*rails)[0] == tRecSeSchiene());
    // The unused element 0 plays no part in comparing two arrays.
    tArrKommissionLehrer a, b;
    a[0] = "X";
    // a differs only in element 0, which the comparison ignores; index 6 counts.
    EXPECT_TRUE(a == b);
    a[6] = "X";
    EXPECT_FALSE(a == b);
}

TEST(RecordsDateTime, DayNumbersAndTimesConvertExactlyToWholeMilliseconds) {
    // Day 0 is the epoch of the day numbers, and an invalid QDate also gives 0.
    EXPECT_EQ(DateToDateTime(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(DateToDateTime(QDate(2025, 6, 12)), 45820.0);
    // The fraction .75 is a time of day and does not move the date.
    EXPECT_EQ(DateTimeToDate(45820.75), QDate(2025, 6, 12));
    EXPECT_EQ(DateToDateTime(QDate()), 0.0);

    // 8:20 is no exact binary fraction; it must not come back as 8:19:59.999.
    const int eightTwenty = (8 * 60 + 20) * 60000;
    // Traced: 8:20 is 500 minutes, which is 30,000,000 ms or 500/1440 of a day. Both directions
    // round to that exact millisecond count.
    EXPECT_EQ(DateTimeToTimeMs(TimeMsToDateTime(eightTwenty)), eightTwenty);
    EXPECT_EQ(DateTimeToTimeMs(500.0 / 1440.0), eightTwenty);
    // A negative day number keeps its time as a positive fraction.
    EXPECT_EQ(DateTimeToDate(-1.25), QDate(1899, 12, 29));
    // For -1.25, the date is the day before day 0. The fraction .25 counts forward as 6 hours.
    EXPECT_EQ(DateTimeToTimeMs(-1.25), 6 * 3600 * 1000);
    EXPECT_TRUE(SameDateTime(500.0 / 1440.0, TimeMsToDateTime(eightTwenty)));
    // A difference of one millisecond already makes two values unequal.
    EXPECT_FALSE(SameDateTime(0.5, 0.5 + 1.0 / MSecsPerDay));
}

TEST(RecordsShortString, CaseFoldingOfShortFormsTouchesOnlyAToZ) {
    const struct {
        const char* a;
        const char* b;
        bool cs;
        bool equal;
    } cases[] = {
        {"de", "DE", false, true},   {"de", "DE", true, false}, {"ä", "Ä", false, false}, {"ß", "SS", false, false},
        {"10a", "10A", false, true}, {"ı", "I", false, false},  {"DE", "DE", true, true},
    };
    // Without the case flag, only ASCII letters fold. "ä"/"Ä", "ß"/"SS" and dotless "ı"/"I" stay
    // unequal.
    for (const auto& c : cases)
        EXPECT_EQ(KurzformenGleich(QString::fromUtf8(c.a), QString::fromUtf8(c.b), c.cs), c.equal) << c.a << " " << c.b;
    // Only a-z are raised, so "ä" stays lower case.
    EXPECT_EQ(KurzformGross(QStringLiteral("mä-1z")), QStringLiteral("Mä-1Z"));
}
