#pragma once

#include "coursedata/one_based_array.h"
#include "foundation/data/mem_table.h"
#include "foundation/text/exchange_sort.h"

#include <QString>

#include <utility>
#include <vector>

// The warning box of a rebuild that stops at the array's capacity: aText, the
// capacity in decimal digits and ")." (warning icon, one OK button).
void KapazitaetMelden(const QString& aText, int aKapazitaet);

// Fills records 1.. of the array from the table's rows in table order; readRow(row,
// record) fills one record. When a further row exists once the array is full, the
// limit warning is shown and the rebuild stops there: false (the caller leaves the
// array unsorted). True when every row was taken. Records beyond the count are not
// touched.
template <typename Table, typename Rec, int Cap, typename ReadRow>
bool ZeilenInArray(Table& table, OneBased<Rec, Cap>& arr, int& anz, const QString& limitText, ReadRow&& readRow) {
    anz = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (anz == Cap) {
            KapazitaetMelden(limitText, Cap);
            return false;
        }
        ++anz;
        readRow(r, arr[anz]);
    }
    return true;
}

// Sorts records 1..anz with the exchange sort by the key keyOf(record) gives, where
// greater(a, b) tells that key a is greater. The sort runs on the keys and the
// records are then moved once into their places, which gives exactly the order of
// swapping the records themselves at every step.
template <typename Rec, int Cap, typename KeyOf, typename Greater>
void RecordsSortieren(OneBased<Rec, Cap>& arr, int anz, KeyOf&& keyOf, Greater&& greater) {
    if (anz < 2)
        return;
    using Key = decltype(keyOf(arr[1]));
    std::vector<Key> keys;
    std::vector<int> from(std::size_t(anz) + 1);
    keys.reserve(std::size_t(anz) + 1);
    keys.push_back(keyOf(arr[1])); // placeholder for index 0
    for (int i = 1; i <= anz; ++i) {
        keys.push_back(keyOf(arr[i]));
        from[std::size_t(i)] = i;
    }
    ExchangeSort(
        1, anz, [&](int i, int j) { return greater(keys[std::size_t(i)], keys[std::size_t(j)]); },
        [&](int i, int j) {
            using std::swap;
            swap(keys[std::size_t(i)], keys[std::size_t(j)]);
            swap(from[std::size_t(i)], from[std::size_t(j)]);
        });
    std::vector<Rec> sorted;
    sorted.reserve(std::size_t(anz));
    for (int i = 1; i <= anz; ++i)
        sorted.push_back(std::move(arr[from[std::size_t(i)]]));
    for (int i = 1; i <= anz; ++i)
        arr[i] = std::move(sorted[std::size_t(i) - 1]);
}
