#pragma once

#include <QDate>
#include <QTime>

#include <cstdint>

// The records keep dates and times as day numbers with fractions: days since
// 30 December 1899, a time of day being the fraction of a day. They are compared in
// whole milliseconds, never as raw doubles.
using TDateTime = double;

constexpr std::int64_t MSecsPerDay = 24 * 60 * 60 * 1000;

// The day number of a date (0 for an invalid one) and back (the day part only).
TDateTime DateToDateTime(const QDate& date);
QDate DateTimeToDate(TDateTime value);
// The fraction of a time of day given in milliseconds, and back: the time part of
// a value rounded to whole milliseconds (always 0 .. MSecsPerDay-1).
TDateTime TimeMsToDateTime(int msecs);
int DateTimeToTimeMs(TDateTime value);
// The whole value in milliseconds since the epoch of the day numbers, for comparisons.
std::int64_t DateTimeToMs(TDateTime value);
// Equality in whole milliseconds.
inline bool SameDateTime(TDateTime a, TDateTime b) {
    return DateTimeToMs(a) == DateTimeToMs(b);
}
