/*
 * Converts the plan's day numbers with fractions to and from whole seconds. Adding minutes,
 * comparing days and reading times of day then avoid the drift of fractional sums.
 */
#include "exams/plan_times.h"

#include "foundation/text/german_format.h"

#include <cmath>

namespace {
constexpr std::int64_t SekundenProTag = 24 * 60 * 60;
}

std::int64_t ZeitSekunden(TDateTime aZeit) {
    // Rounded to the nearest second: 0.375 days gives 32400 seconds, 09:00.
    return std::llround(aZeit * double(SekundenProTag));
}

TDateTime SekundenZeit(std::int64_t aSekunden) {
    return TDateTime(aSekunden) / TDateTime(SekundenProTag);
}

TDateTime ZeitPlusMinuten(TDateTime aZeit, int aMinuten) {
    return SekundenZeit(ZeitSekunden(aZeit) + std::int64_t(aMinuten) * 60);
}

std::int64_t TagNummer(TDateTime aDatum) {
    // The whole part towards zero, as a negative day number keeps its time as a
    // positive fraction.
    return ZeitSekunden(aDatum) / SekundenProTag;
}

QTime ZeitAlsUhrzeit(TDateTime aZeit) {
    // The C++ remainder keeps the sign of the dividend, so a negative rest is moved into 0..86399.
    std::int64_t s = ZeitSekunden(aZeit) % SekundenProTag;
    if (s < 0)
        s += SekundenProTag;
    return QTime::fromMSecsSinceStartOfDay(int(s * 1000));
}

TDateTime UhrzeitAlsZeit(const QTime& aZeit) {
    // Milliseconds are dropped; an invalid time gives 0, the plan's "none".
    return aZeit.isValid() ? SekundenZeit(aZeit.msecsSinceStartOfDay() / 1000) : 0.0;
}

QString ZeitText(TDateTime aZeit) {
    return GermanFormat::formatTimeShort(ZeitAlsUhrzeit(aZeit));
}
