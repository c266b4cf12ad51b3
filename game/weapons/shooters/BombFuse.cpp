/*
 * Blinks a glow at a rate that rises with the share of the fuse run.
 */
#include "game/weapons/shooters/BombFuse.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/DestroyerManager.h"

namespace game {

float BombFuse::burnt() const {
    if (!fuse || fuse->timeToDesactive <= 0) return 1;
    return std::clamp(float(fuse->time) / float(fuse->timeToDesactive), 0.0f, 1.0f);
}

void BombFuse::fixedUpdate() {
    if (!glow) return;
    const float b = burnt();
    // Adding up the phase keeps the blink continuous as the rate changes; at half the fuse, 2 + 12
    // * 0.25 gives 5 Hz.
    phase_ += (slowHz + (fastHz - slowHz) * b * b) * runtime().clock().fixedDeltaTime();
    phase_ -= std::floor(phase_);
    glow->color.a = phase_ < 0.5f ? 1.0f : dimAlpha;
}

} // namespace game
