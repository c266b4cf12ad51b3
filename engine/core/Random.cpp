/*
 * Turns a 64-bit seed into a repeatable stream of 32-bit numbers and maps them to integer and
 * float ranges. The seed is spread over four state words, and both range functions and value()
 * draw through next(). The sequence thus depends on the order and number of draws as well as on
 * the seed.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
} // namespace

void Random::setSeed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    uint64_t a = splitmix(x), b = splitmix(x);
    s_[0] = uint32_t(a);
    s_[1] = uint32_t(a >> 32);
    s_[2] = uint32_t(b);
    s_[3] = uint32_t(b >> 32);
    // A state of four zero words would yield zero forever, so one bit is forced on.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

// xoshiro128**: small, fast and the same on every platform.
uint32_t Random::next() {
    uint32_t result = rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range returns before next(), so it uses up no number.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Multiply-shift gives an unbiased-enough mapping for spans far below 2^32.
    uint64_t r = (uint64_t(next()) * span) >> 32;
    // For range(1, 7) the span is 6; a draw of 0x80000000 gives r = 3 and the result 4.
    return int(int64_t(minInclusive) + int64_t(r));
}

// Dividing by 2^32 - 1 lets the largest draw reach exactly 1.
float Random::value() { return float(double(next()) / 4294967295.0); }

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace eng
