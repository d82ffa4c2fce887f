#pragma once
// The one seeded source of chance (--seed). Same seed, same calls: same numbers.
#include <cstdint>

namespace sf {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();                         // 64 random bits
    int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
    float Range(float minInclusive, float maxInclusive);
    float Value();                           // [0, 1], both ends included

private:
    uint64_t s[4]{};
};

}  // namespace sf
