/*
 * Keeps one global Clock pointer, starting at a system clock that reads local time, which install
 * replaces and nullptr resets.
 */
#include "foundation/core/clock.h"

namespace {
Clock g_systemClock;
Clock* g_currentClock = &g_systemClock;
} // namespace

QDateTime Clock::now() const {
    return QDateTime::currentDateTime();
}

Clock& Clock::instance() {
    return *g_currentClock;
}

void Clock::install(Clock* clock) {
    g_currentClock = clock ? clock : &g_systemClock;
}
