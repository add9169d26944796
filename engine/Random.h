#pragma once
// The engine-wide random source: seedable, with the integer and float ranges the game's rules are written in.

#include <cstdint>
#include <random>

namespace crypta {

// Deterministic for a given seed on every platform (the ranges are computed here, not by the standard library's
// distributions, whose results differ between library implementations).
class Random {
public:
    explicit Random(uint64_t seed = 5489u) { Seed(seed); }

    void Seed(uint64_t seed) { generator.seed(seed); }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive], both ends reachable.
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.f, 1.f); }
    // 64 raw random bits.
    uint64_t Bits() { return generator(); }

private:
    std::mt19937_64 generator;
};

} // namespace crypta
