#pragma once

#include <utility>

// The exchange sort that the suite's data rules spell out: for i from first to last,
// for j from i+1 to last, when element i is greater than element j the two are
// swapped. Records with equal keys end in the order this exact procedure gives, which
// is part of the behaviour; it is therefore never replaced by std::sort or
// std::stable_sort.
//
// greater(i, j) tells whether the element at i is greater than the one at j; swap(i, j)
// exchanges them. Indices are whatever the caller uses (the record arrays count from 1).
template <typename Greater, typename Swap> void ExchangeSort(int first, int last, Greater&& greater, Swap&& swap) {
    for (int i = first; i <= last; ++i) {
        for (int j = i + 1; j <= last; ++j) {
            if (greater(i, j))
                swap(i, j);
        }
    }
}

// The same on the elements first..last of an indexable array, with a comparison of
// two elements.
template <typename Array, typename GreaterElement>
void ExchangeSortArray(Array& array, int first, int last, GreaterElement&& greater) {
    ExchangeSort(
        first, last, [&](int i, int j) { return greater(array[i], array[j]); },
        [&](int i, int j) {
            using std::swap;
            swap(array[i], array[j]);
        });
}
