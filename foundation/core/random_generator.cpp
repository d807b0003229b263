/*
 * Implements the seedable generator: splitmix64 spreads one seed over four state words, next steps
 * the xoshiro256** state, and below and between map draws onto ranges by rejection. global lazily
 * builds one generator seeded from OpenSSL's random bytes or the clock.
 */
#include "foundation/core/random_generator.h"

#include <openssl/rand.h>

#include <chrono>

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
    // Each call advances x by the constant and mixes the result, so four calls in seed give four
    // distinct words.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    this->seed(seed);
}

void RandomGenerator::seed(std::uint64_t seed) {
    m_seed = seed;
    std::uint64_t x = seed;
    // The same seed always fills the same state, so reseeding repeats the sequence.
    for (auto& s : m_state)
        s = splitmix64(x);
}

std::uint64_t RandomGenerator::next() {
    // The output is taken from state word 1 before the state is stepped.
    const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

int RandomGenerator::below(int bound) {
    if (bound <= 0)
        return 0;
    // Rejection keeps the draw unbiased: only values below the largest multiple count.
    const std::uint64_t n = static_cast<std::uint64_t>(bound);
    // limit is the largest multiple of n that fits; for bound 10 the last six values up to
    // UINT64_MAX are redrawn, so each remainder is equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n);
    std::uint64_t v;
    do {
        v = next();
    } while (v >= limit);
    return static_cast<int>(v % n);
}

int RandomGenerator::between(int low, int high) {
    if (high < low)
        return low;
    // between(1, 6) draws below(6) and adds 1.
    return low + below(high - low + 1);
}

std::uint64_t RandomGenerator::entropySeed() {
    std::uint64_t seed = 0;
    // RAND_bytes returns 1 on success; otherwise the steady clock's tick count serves as seed.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed) != 1)
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return seed;
}

RandomGenerator& RandomGenerator::global() {
    // The static local is built on first use, so the system entropy is read once per run.
    static RandomGenerator generator(entropySeed());
    return generator;
}
