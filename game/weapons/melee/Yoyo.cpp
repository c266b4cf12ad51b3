#include "game/weapons/melee/Yoyo.h"

#include "engine/core/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/weapons/KnockBack.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void Yoyo::start() {
    frameStart(true);
    if (!YOYO) YOYO = gameObject();
    setKnockBack(KnockBack, KnockBackTaille, kKnockBackForce, kKnockBackRadius);
}

void Yoyo::fixedUpdate() {
    // 1-6. Counters, input, the power vector and arming as the yoyo template.
    yoyoPower -= 1;
    if (frameStep({Steering::None, true, true, false})) fire();

    // 7. Frozen in place, or steered.
    holdOrSteer();

    // 8. Ready again.
    if (Cooldown <= 0) {
        ready::paint(TrailYOYO, ready::of(!IsBlue));
        ready::paint(ImageIsReady, IsBlue ? kCapBlue : kCapRed);
    }

    // 9. The brake after a clash.
    if (stopCounter > 0) {
        stopCounter -= 1;
        if (rb) rb->setVelocity(rb->velocity() / kBrake);
    }
}

void Yoyo::fire() {
    playOneShot(source, PowerAbility);
    if (YOYO) {
        placePower(ExplosionYoyo, YOYO->transform(), 0, Restart::Yes);
        placePower(ExplosionYoyoCollider, YOYO->transform(), 0, Restart::Yes);
    }
    yoyoPower = kYoyoPower;
    Cooldown = kCooldown;
    ready::paint(ImageIsReady, ready::Grey);
    powerFired();
}

// Once yoyoPower has run out the constraints are cleared, and while the 50 steps last the yoyo is
// frozen: what it ends the step with is set once, so a frozen yoyo is not let go and caught
// again within a step.
void Yoyo::holdOrSteer() {
    if (!rb) return;
    unsigned held = rb->constraints();
    if (yoyoPower <= 0) held = eng::ConstraintNone;
    if (Cooldown > kFrozenAbove) held = eng::FreezeAll;
    rb->setConstraints(held);
    if (Cooldown <= kFrozenAbove) steer(rb, speed * kSteering);
}

void Yoyo::lateUpdate() {
    if (!filDuYoyo || filDuYoyo->positionCount() < 2) return;
    if (YOYO) filDuYoyo->setPosition(0, YOYO->transform().position());
    if (Bras) filDuYoyo->setPosition(1, Bras->transform().position());
}

void Yoyo::onCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || !c.gameObject->compareTag(tags::Weapon) || !rb) return;
    rb->setVelocity(rb->velocity() / kClashBrake);
    stopCounter = kBrakeSteps;
}

} // namespace game
