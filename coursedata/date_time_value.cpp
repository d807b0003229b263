#include "coursedata/date_time_value.h"

#include <cmath>

namespace {
const qint64 kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();
}

TDateTime DateToDateTime(const QDate& date) {
    return date.isValid() ? TDateTime(date.toJulianDay() - kEpochJulianDay) : 0.0;
}

QDate DateTimeToDate(TDateTime value) {
    // A negative day number keeps its time as a positive fraction: its day is the
    // whole part towards zero.
    return QDate::fromJulianDay(kEpochJulianDay + qint64(std::trunc(value)));
}

TDateTime TimeMsToDateTime(int msecs) {
    return TDateTime(msecs) / TDateTime(MSecsPerDay);
}

int DateTimeToTimeMs(TDateTime value) {
    const double fraction = std::fabs(value - std::trunc(value));
    const std::int64_t ms = std::llround(fraction * double(MSecsPerDay));
    return int(ms >= MSecsPerDay ? MSecsPerDay - 1 : ms);
}

std::int64_t DateTimeToMs(TDateTime value) {
    return std::llround(value * double(MSecsPerDay));
}
