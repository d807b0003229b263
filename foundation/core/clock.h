#pragma once

#include <QDate>
#include <QDateTime>

// Today and now, replaceable by tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    QDate today() const { return now().date(); }

    static Clock& instance();
    // Takes no ownership; nullptr restores the system clock.
    static void install(Clock* clock);
};
