#include "game/weapons/melee/Boot.h"

#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/fighters/Jambe.h"
#include "game/weapons/KnockBack.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void Boot::start() {
    frameStart(true);
    if (vite) vite->revSpeed = kLegSwing;
    if (vite2) vite2->revSpeed = kLegSwing;
    setKnockBack(KnockBack, KnockBackTaille, kKnockBackForce, kKnockBackRadius);
}

void Boot::fixedUpdate() {
    // 1-6. Counters, input, the power vector and arming as the yoyo template; no steering. A
    // release clears GoOn, and the kick it fires sets it again.
    yoyoPower -= 1;
    if (frameStep({Steering::None, true, true, false})) {
        GoOn = false;
        fire();
    }

    // 7. Ready again: the kick that never touched anything is no longer live.
    if (Cooldown <= 0) {
        ready::paint(TrailYOYO, ready::of(!IsBlue));
        GoOn = false;
    }
}

void Boot::fire() {
    playOneShot(source, PowerAbility);
    yoyoPower = kYoyoPower;
    Cooldown = kCooldown;
    if (rb) rb->addForce({0, kKick}, eng::ForceMode::Impulse);
    ready::paint(TrailYOYO, ready::White);
    GoOn = true;
    powerFired();
}

void Boot::onCollisionEnter(const eng::Collision&) {
    if (!GoOn) return;
    GoOn = false;
    if (!ExplosionYoyo || ExplosionYoyo->activeSelf()) return;
    playOneShot(source, PowerAbilityExplosion);
    placePower(ExplosionYoyo, transform());
}

} // namespace game
