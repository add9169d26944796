#include "engine/Random.h"

namespace crypta {

int Random::Range(int minInclusive, int maxExclusive)
{
    if(maxExclusive <= minInclusive)
        return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits;
    do
        bits = generator();
    while(bits >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(bits % span));
}

float Random::Range(float minInclusive, float maxInclusive)
{
    // 24 random bits over 2^24 steps, so both 0 and 1 are reachable, then scale into the range.
    uint32_t bits = static_cast<uint32_t>(generator() >> 40);
    float unit = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    float value = minInclusive + (maxInclusive - minInclusive) * unit;
    if(value > maxInclusive)
        value = maxInclusive;
    return value;
}

} // namespace crypta
