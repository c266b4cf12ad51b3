/*
 * Each physics step measures the tip's speed against the arm and, when it climbs past crackSpeed,
 * restarts the flash and plays the sound.
 */
#include "game/weapons/melee/WhipCrack.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/melee/fouet.h"

namespace game {

void WhipCrack::start() {
    if (whip && whip->Bras) arm_ = whip->Bras->getComponent<eng::RigidBody>();
    if (!source && whip) source = whip->source;
    // Starting at the full count lets the first crack come without a wait.
    sinceCrack_ = rearmSteps;
}

float WhipCrack::tipSpeed() const {
    if (!whip || !whip->rb) return 0;
    eng::Vec2 v = whip->rb->stepVelocity();
    if (arm_) v -= arm_->stepVelocity();
    return v.magnitude();
}

void WhipCrack::fixedUpdate() {
    if (sinceCrack_ < rearmSteps) sinceCrack_ += 1;
    const float speed = tipSpeed();
    const bool fast = speed >= crackSpeed;
    const bool rising = fast && !wasFast_;
    wasFast_ = fast;
    // wasFast_ is already updated here, so a rise during the cool-down is spent: the tip must drop
    // below crackSpeed and rise again.
    if (!rising || sinceCrack_ < rearmSteps || !whip || whip->Cooldown > 0) return;

    sinceCrack_ = 0;
    cracks += 1;
    if (flash) {
        const eng::Vec2 v = whip->rb->stepVelocity();
        const float along = std::atan2(v.y, v.x) * eng::kRad2Deg - 90;
        placePower(flash, whip->transform(), along - whip->transform().angle(), Restart::Yes);
    }
    playOneShot(source, sound);
}

} // namespace game
