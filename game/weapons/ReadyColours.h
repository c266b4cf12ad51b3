#pragma once
// The colours a weapon shows its power hit's state with: the ready colour of each side while
// it may arm, and what it turns to after firing. A weapon paints its own indicator (its symbol,
// its sprite, its trail) with paint(), which leaves a missing renderer alone.

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game::ready {

inline constexpr eng::Color Blue{0, 1, 1, 1};     // ready, blue side
inline constexpr eng::Color Red{1, 1, 0, 1};      // ready, red side
inline constexpr eng::Color White{1, 1, 1, 1};    // fired (most weapons)
inline constexpr eng::Color Black{0, 0, 0, 1};    // fired (the others)
inline constexpr eng::Color Grey{0.7f, 0.7f, 0.7f, 1};   // the yoyo's indicator after firing
inline constexpr eng::Color Faded{1, 1, 1, 0.3f};        // the katana's symbol while it blazes

// The ready colour of a side.
inline constexpr eng::Color of(bool red) { return red ? Red : Blue; }

inline void paint(eng::SpriteRenderer* indicator, eng::Color c) {
    if (indicator) indicator->color = c;
}

// A trail's colour over lifetime: `c` from birth, fading out as the trail's own end colour does.
inline void paint(eng::ParticleSystem* trail, eng::Color c) {
    if (!trail) return;
    trail->startColor = c;
    trail->endColor = c.withAlpha(trail->endColor.a);
}

} // namespace game::ready
