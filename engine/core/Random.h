#pragma once
// The one seedable random generator of a run. Integer ranges exclude the maximum,
// float ranges include it. A seed makes the whole run repeat exactly.

#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { setSeed(seed); }

    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float value();
    uint32_t next();

    // Whole generator state, for saving and restoring around a replay.
    struct State { uint32_t s[4]; };
    State state() const { return {{s_[0], s_[1], s_[2], s_[3]}}; }
    void setState(const State& st) { for (int i = 0; i < 4; ++i) s_[i] = st.s[i]; }

private:
    uint64_t seed_ = 0;
    uint32_t s_[4] = {};
};

} // namespace eng
