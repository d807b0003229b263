/*
 * Tests the German date, time and number formats against fixed cases. Dates and times are also
 * checked against Qt's own formatting, over thousands of days and every minute of a day. The last
 * part checks that compareNames and the name sort key put names in the same order.
 */
#include "foundation/text/german_format.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace GermanFormat;

TEST(GermanFormat, DatesAreWrittenWithTwoDigitsAndReadWithOneOrTwo) {
    EXPECT_EQ(formatDate(QDate(2010, 2, 1)), QStringLiteral("01.02.2010"));
    EXPECT_EQ(formatDate(QDate()), QString());

    struct Case {
        const char* text;
        QDate expected;
    };
    // Day and month take one or two digits and the year exactly four, with blanks allowed around
    // the text. Impossible dates, other layouts, two-digit years, trailing text and three-digit
    // days all give an invalid date.
    const Case cases[] = {
        {"1.2.2010", QDate(2010, 2, 1)},
        {"01.02.2010", QDate(2010, 2, 1)},
        {" 31.12.1999 ", QDate(1999, 12, 31)},
        {"29.2.2024", QDate(2024, 2, 29)},
        {"29.2.2023", QDate()},
        {"31.02.2010", QDate()},
        {"1.2.10", QDate()},
        {"2010-02-01", QDate()},
        {"1.2.2010x", QDate()},
        {"", QDate()},
        {"001.2.2010", QDate()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDate(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(GermanFormat, DatesWithTheirWeekdayWithAndWithoutTheYear) {
    // The short weekday, a comma and a blank, then the date. The false flag leaves out the year
    // but keeps the dot after the month.
    EXPECT_EQ(formatDateWithWeekday(QDate(2026, 3, 2)), QStringLiteral("Mo, 02.03.2026"));
    EXPECT_EQ(formatDateWithWeekday(QDate(2026, 3, 8), false), QStringLiteral("So, 08.03."));
    EXPECT_EQ(formatDateWithWeekday(QDate(1899, 12, 30)), QStringLiteral("Sa, 30.12.1899"));
    EXPECT_EQ(formatDateWithWeekday(QDate()), QString());
    EXPECT_EQ(formatDateWithWeekday(QDate(), false), QString());
}

TEST(GermanFormat, TimesWeekdaysAndNumbers) {
    EXPECT_EQ(formatTime(QTime(8, 5, 0)), QStringLiteral("08:05:00"));
    EXPECT_EQ(formatTimeShort(QTime(8, 5, 0)), QStringLiteral("08:05"));
    EXPECT_EQ(parseTime(QStringLiteral("8:15")), QTime(8, 15));
    EXPECT_EQ(parseTime(QStringLiteral("13:45:30")), QTime(13, 45, 30));
    EXPECT_FALSE(parseTime(QStringLiteral("25:00")).isValid());
    EXPECT_FALSE(parseTime(QStringLiteral("8.15")).isValid());

    QStringList shortNames, longNames;
    // 0 and 8 lie outside 1 to 7, the range of QDate::dayOfWeek, and give empty names.
    for (int d = 0; d <= 8; ++d) {
        shortNames << weekdayShort(d);
        longNames << weekdayLong(d);
    }
    EXPECT_EQ(shortNames, (QStringList{"", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So", ""}));
    EXPECT_EQ(longNames[3], QStringLiteral("Mittwoch"));
    EXPECT_EQ(weekdayShort(QDate(2025, 6, 12).dayOfWeek()), QStringLiteral("Do"));

    EXPECT_EQ(formatNumber(2.5, 2), QStringLiteral("2,50"));
    // A comma as decimal mark and no thousands separator.
    EXPECT_EQ(formatNumber(-1234.5, 1), QStringLiteral("-1234,5"));
    bool ok = false;
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral(" 2,75 "), &ok), 2.75);
    EXPECT_TRUE(ok);
    // A decimal point is read as well. ok turns false for more than one comma, an exponent,
    // infinity, an empty text or a word.
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("3.5"), &ok), 3.5);
    EXPECT_TRUE(ok);
    for (const char* bad : {"1,2,3", "1e5", "inf", "", "zwei"}) {
        parseNumber(QString::fromLatin1(bad), &ok);
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(GermanFormat, NamesSortAsGermanReadersExpectAndKeysAgree) {
    // Umlauts sort with their base letter, not after "z" as their code would.
    const QStringList ordered = {"Mueller", "Muller", "Müller", "Müllers", "Özdemir", "Zander"};
    EXPECT_LT(compareNames(QStringLiteral("MullerAnna"), QStringLiteral("MüllerAnna")), 0);
    // Case-sensitive: two names that differ only in case are not equal.
    EXPECT_NE(compareNames(QStringLiteral("von Berg"), QStringLiteral("Von Berg")), 0);
    EXPECT_EQ(compareNames(QStringLiteral("Weber"), QStringLiteral("Weber")), 0);

    // Each name in the list must compare as smaller than the one after it.
    for (qsizetype i = 1; i < ordered.size(); ++i)
        EXPECT_LT(compareNames(ordered[i - 1], ordered[i]), 0) << ordered[i].toStdString();
    // For every pair, comparing the sort keys must give the same sign as compareNames, so the keys
    // can be sorted or stored in place of calling it.
    for (const QString& a : ordered) {
        for (const QString& b : ordered) {
            const int direct = compareNames(a, b);
            const int keyed = nameSortKey(a).compare(nameSortKey(b));
            EXPECT_EQ(direct < 0, keyed < 0) << a.toStdString() << " " << b.toStdString();
            EXPECT_EQ(direct == 0, keyed == 0) << a.toStdString() << " " << b.toStdString();
        }
    }
}

TEST(DateTimeDigits, DatesAndTimesReadAsQtWritesThem) {
    // Every day of several years across the edges of four-digit years, and every
    // minute of a day.
    const QDate anfaenge[] = {QDate(999, 12, 1), QDate(1000, 1, 1),  QDate(1899, 12, 1), QDate(2000, 1, 1),
                              QDate(2024, 1, 1), QDate(9999, 11, 1), QDate(-44, 3, 1)};
    int tage = 0;
    for (const QDate& anfang : anfaenge) {
        // The isValid check ends a run early if a day falls outside what QDate holds. Seven runs
        // of at most 400 days give at most 2800, so the count checked below shows that few runs
        // were cut short.
        for (QDate d = anfang; d < anfang.addDays(400) && d.isValid(); d = d.addDays(1), ++tage) {
            ASSERT_EQ(formatDate(d), d.toString(QStringLiteral("dd.MM.yyyy")));
            ASSERT_EQ(formatDateWithWeekday(d, false), weekdayShort(d.dayOfWeek()) + ", " + d.toString("dd.MM."));
            ASSERT_EQ(formatDateWithWeekday(d, true), weekdayShort(d.dayOfWeek()) + ", " + d.toString("dd.MM.yyyy"));
        }
    }
    EXPECT_GT(tage, 2500);
    for (int m = 0; m < 24 * 60; ++m) {
        // Seconds vary with m % 7, so a short time that kept its seconds would not match "hh:mm".
        const QTime t(m / 60, m % 60, m % 7);
        ASSERT_EQ(formatTimeShort(t), t.toString(QStringLiteral("hh:mm")));
    }
    EXPECT_EQ(formatDate(QDate()), QString());
    EXPECT_EQ(formatDateWithWeekday(QDate(), false), QString());
    EXPECT_EQ(formatTimeShort(QTime()), QString());
}
