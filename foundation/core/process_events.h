#pragma once

#include <functional>

// Long loops in logic call this now and then so that a window stays responsive;
// windows pass QCoreApplication::processEvents, tests pass nothing or a counter.
using ProcessEventsFn = std::function<void()>;

inline void processEventsIfSet(const ProcessEventsFn& fn) {
    if (fn)
        fn();
}

// Progress of a long loop: done of total; returns false when the user cancelled.
using ProgressFn = std::function<bool(int done, int total)>;
