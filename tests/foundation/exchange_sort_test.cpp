#include "foundation/text/exchange_sort.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
struct Item {
    int key;
    char tag;
};
std::string tags(const std::vector<Item>& items, int first) {
    std::string s;
    for (std::size_t i = std::size_t(first); i < items.size(); ++i)
        s += items[i].tag;
    return s;
}
} // namespace

TEST(ExchangeSort, EqualKeysEndInTheOrderOfTheSwapsNotInAStableOrder) {
    // Index 0 is the unused slot of a 1-based array and must stay where it is.
    std::vector<Item> items = {{0, '-'}, {2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    std::vector<Item> stable(items.begin() + 1, items.end());
    std::stable_sort(stable.begin(), stable.end(), [](const Item& x, const Item& y) { return x.key < y.key; });
    ASSERT_EQ(tags(stable, 0), "bdac");

    ExchangeSortArray(items, 1, 4, [](const Item& x, const Item& y) { return x.key > y.key; });
    // i=1: a>b swap (b a c d), b>d no; i=2: a>c no, a>d swap (b d c a); i=3: c>a no.
    EXPECT_EQ(tags(items, 1), "bdca");
    EXPECT_EQ(items[0].tag, '-');
}

TEST(ExchangeSort, SortsAscendingAndTouchesOnlyTheRangeGiven) {
    std::vector<int> v = {9, 5, 3, 8, 1, 7, 0};
    ExchangeSortArray(v, 1, 4, [](int x, int y) { return x > y; });
    EXPECT_EQ(v, (std::vector<int>{9, 1, 3, 5, 8, 7, 0}));

    int compares = 0;
    ExchangeSort(
        1, 0, [&](int, int) { return ++compares, true; }, [](int, int) {});
    EXPECT_EQ(compares, 0); // an empty range
    ExchangeSort(
        1, 5, [&](int, int) { return ++compares, false; }, [](int, int) {});
    EXPECT_EQ(compares, 10); // every pair i<j once
}
