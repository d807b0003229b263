#pragma once

#include "coursedata/date_time_value.h"

#include <QTime>

#include <cstdint>

// The plan keeps days and times of day as day numbers with fractions, as the
// examination tables do; every sum and comparison of them runs in whole seconds.

// The value in whole seconds (a time of day: seconds since midnight; a start that ran
// past midnight stays above one day).
std::int64_t ZeitSekunden(TDateTime aZeit);
TDateTime SekundenZeit(std::int64_t aSekunden);
TDateTime ZeitPlusMinuten(TDateTime aZeit, int aMinuten);
// 0 stands for "none" wherever the plan keeps a start or a preset.
inline bool ZeitGesetzt(TDateTime aZeit) {
    return ZeitSekunden(aZeit) != 0;
}
// The whole day of a date value.
std::int64_t TagNummer(TDateTime aDatum);
inline bool GleicherTag(TDateTime a, TDateTime b) {
    return TagNummer(a) == TagNummer(b);
}
// The time of day of a value (hours and minutes past midnight of its day), and back.
QTime ZeitAlsUhrzeit(TDateTime aZeit);
TDateTime UhrzeitAlsZeit(const QTime& aZeit);
// "hh:mm" of the time of day.
QString ZeitText(TDateTime aZeit);
