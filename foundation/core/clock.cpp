#include "foundation/core/clock.h"

namespace {
Clock g_system;
Clock* g_current = &g_system;
} // namespace

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

Clock& Clock::instance()
{
    return *g_current;
}

void Clock::install(Clock* clock)
{
    g_current = clock ? clock : &g_system;
}
