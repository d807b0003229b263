#pragma once

#include <cstdint>

// The suite's seedable random numbers (xoshiro256** seeded through splitmix64)
// with its own bounded draw, so that a seed gives the same numbers with every
// standard library. Cryptographic randomness stays with OpenSSL.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    void seed(std::uint64_t seed);
    std::uint64_t seedValue() const { return m_seed; }

    std::uint64_t next();
    // Uniform in 0 .. bound-1; 0 when bound is not positive.
    int below(int bound);
    // Uniform in low .. high, both included.
    int between(int low, int high);

    // The process-wide generator, seeded once per run from the system's entropy.
    static RandomGenerator& global();
    // A fresh seed from the system's entropy.
    static std::uint64_t entropySeed();

private:
    std::uint64_t m_seed = 0;
    std::uint64_t m_state[4] = {};
};
