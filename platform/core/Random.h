// The engine's seeded random numbers, with the range rules game code relies on.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    static void InitState(uint64_t seed);
    // Integers in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Floats in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();
    static std::mt19937_64& Generator();
};

}  // namespace platform
