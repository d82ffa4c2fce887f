#pragma once
#include <array>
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
    // The whole generator state: a source set to a state it gave draws what it drew after.
    using State = std::array<uint64_t, 4>;
    State GetState() const { return {s[0], s[1], s[2], s[3]}; }
    void SetState(const State& state) { for (int i = 0; i < 4; ++i) s[i] = state[i]; }

private:
    uint64_t s[4]{};
};

}  // namespace sf
