#pragma once
// The arenas' art draws its own numbers: the same pictures and decor every run from a seed per
// arena, and the game's own random generator (which a fight's replay depends on) untouched.

#include <cstdint>

namespace content::arenas {

struct ArtRandom {
    uint32_t s;
    explicit ArtRandom(uint32_t seed) : s(seed * 2654435761u + 0x9e3779b9u) {
        if (s == 0) s = 1;
    }
    float next() {   // [0, 1)
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s >> 8) / 16777216.0f;
    }
    float range(float a, float b) { return a + (b - a) * next(); }
    bool chance(float p) { return next() < p; }
};

} // namespace content::arenas
