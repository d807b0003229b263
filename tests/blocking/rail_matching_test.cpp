// The quick matching the distributability test tries before the search over two-rail
// sets: it must answer exactly whether every set can get a rail of its own.
#include "blocking/assignment_search.h"

#include "foundation/core/random_generator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Brute-force reference: gives set q each rail bit in mengen[q] not yet in belegt, and recurses
// with that bit added. It answers true once every set has a rail (q reaches the end, so an empty
// list is true) and false when no choice works.
bool rohZuordenbar(const std::vector<std::uint32_t>& mengen, std::size_t q, std::uint32_t belegt) {
    if (q == mengen.size())
        return true;
    // Visits the free rail bits lowest first: r &= r - 1 clears the lowest set bit. For example,
    // mengen[q] = 0b0110 with belegt = 0b0010 leaves r = 0b0100, a single try.
    for (std::uint32_t r = mengen[q] & ~belegt; r; r &= r - 1) {
        // Two's-complement trick that isolates the lowest set bit: for r = 0b0110, ~r + 1 =
        // ...1010, so bit = 0b0010.
        const std::uint32_t bit = r & (~r + 1);
        if (rohZuordenbar(mengen, q + 1, belegt | bit))
            return true;
    }
    return false;
}

struct ZuordnungsFall {
    const char* name;
    std::vector<std::uint32_t> mengen;
    bool erwartet;
};

TEST(SchienenZuordnung, FixedCases) {
    const ZuordnungsFall faelle[] = {
        {"no set", {}, true},
        {"an empty set", {0b1, 0}, false},
        {"the first choice must move", {0b11, 0b01}, true},
        {"a chain of moves", {0b0011, 0b0110, 0b1100, 0b0001}, true},
        {"three sets on two rails", {0b011, 0b011, 0b011}, false},
        {"two sets on one rail beside free ones", {0b1, 0b1, 0b1110}, false},
        {"one set per rail", {0b100, 0b010, 0b001}, true},
        {"rails 20 and 1", {1u << 19, 1u}, true},
    };
    for (const ZuordnungsFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // SchienenZuordenbar takes the sets as a pointer and a count; the case name in the trace
        // tells which fixed case failed.
        EXPECT_EQ(SchienenZuordenbar(f.mengen.data(), int(f.mengen.size())), f.erwartet);
    }
}

TEST(SchienenZuordnung, AgreesWithTryingEveryRail) {
    RandomGenerator rng(7);
    int moeglich = 0;
    int unmoeglich = 0;
    for (int fall = 0; fall < 3000; ++fall) {
        const int n = rng.between(1, 9);
        const int m = rng.between(1, 10);
        // Percentage chance that each rail bit is in a set, so sparse sets (often impossible) and
        // dense ones (often possible) both occur.
        const int dichte = rng.between(10, 60);
        std::vector<std::uint32_t> mengen(std::size_t(n), 0);
        for (std::uint32_t& menge : mengen) {
            for (int r = 0; r < m; ++r) {
                if (rng.between(1, 100) <= dichte)
                    menge |= 1u << r;
            }
        }
        // The exhaustive search is cheap here: at most 9 sets over 10 rails.
        const bool erwartet = rohZuordenbar(mengen, 0, 0);
        ASSERT_EQ(SchienenZuordenbar(mengen.data(), n), erwartet) << "case " << fall;
        ++(erwartet ? moeglich : unmoeglich);
    }
    // Both answers must occur often enough for the comparison to mean something.
    EXPECT_GT(moeglich, 300);
    EXPECT_GT(unmoeglich, 300);
}

} // namespace
