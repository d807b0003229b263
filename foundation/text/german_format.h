#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QDate>
#include <QString>
#include <QTime>

// The suite's regional texts, fixed to German whatever the machine is set to:
// dates "dd.MM.yyyy", times "hh:mm:ss", weekdays "Mo", "Di", ..., the decimal comma,
// and names ordered as a German user expects (case-sensitive collation).
namespace GermanFormat {

// "01.02.2010"; an invalid date gives an empty text.
QString formatDate(const QDate& date);
// Reads "d.M.yyyy" with one- or two-digit day and month and a four-digit year,
// blanks around it allowed ("1.2.2010", "01.02.2010"); an invalid date otherwise.
QDate parseDate(const QString& text);
// The day with its short weekday name, "Mo, 02.03.2026", or without the year
// "Mo, 02.03."; an invalid date gives an empty text.
QString formatDateWithWeekday(const QDate& date, bool withYear = true);

// "08:15:00" and "08:15".
QString formatTime(const QTime& time);
QString formatTimeShort(const QTime& time);
// Reads "h:mm" or "h:mm:ss"; an invalid time otherwise.
QTime parseTime(const QString& text);

// Weekday of Qt's numbering (1 Monday .. 7 Sunday): "Mo", "Di", "Mi", "Do", "Fr", "Sa",
// "So" and "Montag" .. "Sonntag"; an empty text outside 1..7.
QString weekdayShort(int dayOfWeek);
QString weekdayLong(int dayOfWeek);

// A number with the decimal comma and the given number of decimals ("2,50"), no
// thousands separators.
QString formatNumber(double value, int decimals);
// Reads a number written with the decimal comma (a point is accepted as well);
// ok (when given) tells whether the text was a number.
double parseNumber(const QString& text, bool* ok = nullptr);

// The German collator, case-sensitive. One per thread; not to be shared across threads.
const QCollator& nameCollator();
// Compares two names as the German collator orders them (<0, 0, >0).
int compareNames(const QString& a, const QString& b);
// The sort key of a name: comparing keys gives the order of compareNames, much faster
// when one name is compared many times.
QCollatorSortKey nameSortKey(const QString& name);

} // namespace GermanFormat
