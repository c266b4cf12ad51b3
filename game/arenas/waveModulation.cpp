/*
 * Each step adds a random amount in the current direction to the horizontal scale.
 */
#include "game/arenas/waveModulation.h"

#include "engine/Runtime.h"

namespace game {

void waveModulation::start() { Mod = transform().localScale().x; }

void waveModulation::fixedUpdate() {
    // Turning comes before the step, so a start scale outside the band drifts back towards it.
    if (Mod > kHigh) Grow = false;
    if (Mod < kLow) Grow = true;
    eng::Random& rnd = runtime().random();
    Mod += Grow ? rnd.range(0.0f, kStep) : rnd.range(-kStep, 0.0f);
    transform().setLocalScale({Mod, transform().localScale().y, 0});
}

} // namespace game
