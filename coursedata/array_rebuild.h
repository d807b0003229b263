#pragma once

#include "coursedata/one_based_array.h"
#include "foundation/data/mem_table.h"
#include "foundation/text/exchange_sort.h"

#include <QString>

#include <algorithm>
#include <numeric>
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
// greater(a, b) tells that key a is greater (a strict order: equal keys are neither).
// The exchange sort asks about every pair of records, so it runs on each key's rank
// among the keys (keys that are equal share one), which answers every pair as greater()
// does: greater() is asked only to rank them, keyOf() once per record. The records are
// then moved once into their places, which gives exactly the order of swapping the
// records themselves at every step.
template <typename Rec, int Cap, typename KeyOf, typename Greater>
void RecordsSortieren(OneBased<Rec, Cap>& arr, int anz, KeyOf&& keyOf, Greater&& greater) {
    if (anz < 2)
        return;
    using Key = decltype(keyOf(arr[1]));
    std::vector<Key> keys;
    keys.reserve(std::size_t(anz));
    for (int i = 1; i <= anz; ++i)
        keys.push_back(keyOf(arr[i]));
    std::vector<int> aufsteigend(static_cast<std::size_t>(anz));
    std::iota(aufsteigend.begin(), aufsteigend.end(), 0);
    std::sort(aufsteigend.begin(), aufsteigend.end(),
              [&](int a, int b) { return greater(keys[std::size_t(b)], keys[std::size_t(a)]); });
    // rank[i] and from[i] for the record at place i, counted from 1 as the array.
    std::vector<int> rank(std::size_t(anz) + 1);
    std::vector<int> from(std::size_t(anz) + 1);
    int stufe = 0;
    for (std::size_t k = 0; k < aufsteigend.size(); ++k) {
        const std::size_t i = std::size_t(aufsteigend[k]);
        if (k > 0 && greater(keys[i], keys[std::size_t(aufsteigend[k - 1])]))
            ++stufe;
        rank[i + 1] = stufe;
    }
    std::iota(from.begin(), from.end(), 0);
    ExchangeSort(
        1, anz, [&](int i, int j) { return rank[std::size_t(i)] > rank[std::size_t(j)]; },
        [&](int i, int j) {
            using std::swap;
            swap(rank[std::size_t(i)], rank[std::size_t(j)]);
            swap(from[std::size_t(i)], from[std::size_t(j)]);
        });
    std::vector<Rec> sorted;
    sorted.reserve(std::size_t(anz));
    for (int i = 1; i <= anz; ++i)
        sorted.push_back(std::move(arr[from[std::size_t(i)]]));
    for (int i = 1; i <= anz; ++i)
        arr[i] = std::move(sorted[std::size_t(i) - 1]);
}
