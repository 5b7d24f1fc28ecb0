// ArtRandom: the seeded generator behind generated art; the same names give the same pictures.
#pragma once

#include <cstdint>
#include <string_view>

namespace investigation {

class ArtRandom {
public:
    explicit ArtRandom(uint64_t seed) : state_(seed) {}

    // A stable 64-bit hash of a text, mixed with an earlier seed.
    static uint64_t Hash(std::string_view text, uint64_t seed = 1469598103934665603ull) {
        uint64_t h = seed ^ 0x9e3779b97f4a7c15ull;
        for (unsigned char c : text) {
            h ^= c;
            h *= 1099511628211ull;
        }
        return Mix(h);
    }

    uint64_t Next() {
        state_ += 0x9e3779b97f4a7c15ull;
        return Mix(state_);
    }
    // In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // In [0, n); 0 when n is 0.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    static uint64_t Mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    uint64_t state_;
};

}  // namespace investigation
