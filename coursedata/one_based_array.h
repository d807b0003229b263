#pragma once

#include <QtGlobal>

#include <algorithm>

// A fixed array with the indices 1..N, as the records and record arrays count.
// Element 0 exists and is never used by the suite's code, so a loop "for i := 1 to n"
// reads the same as everywhere else. Nothing is sized by a count: elements beyond
// the used ones keep whatever they held.
template <typename T, int N> struct OneBased {
    static_assert(N > 0);
    static constexpr int Capacity = N;

    T item[N + 1] = {};

    T& operator[](int i) {
        Q_ASSERT_X(i >= 0 && i <= N, "OneBased", "index out of range");
        return item[i];
    }
    const T& operator[](int i) const {
        Q_ASSERT_X(i >= 0 && i <= N, "OneBased", "index out of range");
        return item[i];
    }
    static constexpr int low() { return 1; }
    static constexpr int high() { return N; }

    // Elements 1..N; element 0 is left out.
    bool operator==(const OneBased& other) const { return std::equal(item + 1, item + N + 1, other.item + 1); }
};
