/*
 * Drives a ram through one timed stroke per enabling, its place computed from a step count and the
 * housing's pose.
 */
#include "game/weapons/powers/PistonRam.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace game {

float PistonRam::extension(int step) const {
    // With the defaults, step 3 gives 1.44, steps 5 to 13 give 2.4, step 20 gives 1.2 and step 27
    // gives 0. A phase of zero steps is never entered, so nothing divides by zero.
    if (step <= 0) return 0;
    if (step < outSteps) return reach * float(step) / float(outSteps);
    step -= outSteps;
    if (step < holdSteps) return reach;
    step -= holdSteps;
    if (step < backSteps) return reach * (1 - float(step) / float(backSteps));
    return 0;
}

void PistonRam::onEnable() {
    step_ = 0;
    if (ram) ram->transform().setLocalPosition({0, 0, 0});
}

void PistonRam::fixedUpdate() {
    if (!ram || step_ > outSteps + holdSteps + backSteps) return;
    ++step_;
    const eng::Vec2 out = -transform().up();
    ram->movePosition(transform().position().xy() + out * extension(step_));
}

} // namespace game
