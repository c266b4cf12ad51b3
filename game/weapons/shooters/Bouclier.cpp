#include "game/weapons/shooters/Bouclier.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

namespace {
eng::RigidBody* bodyOf(eng::SceneObject* o) { return o ? o->getComponent<eng::RigidBody>() : nullptr; }
} // namespace

void Bouclier::start() {
    frameStart(true);
    bodies_[0] = rb;
    bodies_[1] = bodyOf(Bras);
    bodies_[2] = bodyOf(avantBras);
    bodies_[3] = bodyOf(Corps);
    drawPower();
}

// A power drawn for the next hit, shown by the sign.
void Bouclier::drawPower() {
    Power = runtime().random().range(0, 2);
    const eng::Color charge = IsBlue ? kChargeReadyBlue : kChargeReadyRed;
    ready::paint(ImageIsReady, Power == ShockWavePower ? kWaveReady : charge);
}

void Bouclier::fireShockWave() {
    if (eng::SceneObject* wave = placePower(Shockwave, transform(), kFaceFrame + kWaveTurn, Restart::Yes))
        impulseInOwnFrame(wave->getComponent<eng::RigidBody>(), kWaveImpulse);
    playOneShot(source, ShockWave);
}

void Bouclier::startCharge() {
    playOneShot(source, PowerAbility);
    yoyoPower = kHoldSteps;
    if (!charged_) {
        scaleBefore_ = transform().localScale();
        dragBefore_ = rb ? rb->linearDrag() : 0;
        charged_ = true;
    }
    transform().setLocalScale(scaleBefore_ * kGrowth);
    if (rb) rb->setLinearDrag(kChargeDrag);
}

void Bouclier::endChargeLook() {
    if (!charged_) return;
    charged_ = false;
    transform().setLocalScale(scaleBefore_);
    if (rb) rb->setLinearDrag(dragBefore_);
}

void Bouclier::fixedUpdate() {
    // 1. Counters.
    timeFirsAtt += 1;
    yoyoPower -= 1;
    Cooldown -= 1;

    // 2. Steering with the previous step's aim.
    if (rb) rb->addForce(YoyoMoove * (maniment * stepLength()));

    // 3. Aim.
    readDirection();
    YoyoMoove = direction;

    // 4. The charge direction, locked for the 50 steps after a power hit; arming.
    if (!YoyoMoove.isZero() && Cooldown < kChargeUntil) YoyoPower = YoyoMoove;
    arm(Cooldown <= 0);

    // 5. The power hit.
    if (takeRelease()) {
        if (Power == ShockWavePower) fireShockWave();
        else startCharge();
        ready::paint(ImageIsReady, kCooling);
        Cooldown = kRecovery;
        powerFired();
        if (Power == ShockWavePower) return;
    } else if (Power == ShieldCharge && Cooldown == kShrinkAt) {
        endChargeLook();
    }

    if (Power == ShieldCharge) {
        // 6. The charge's hold ends (only what it froze).
        if (yoyoPower <= 0) hold_.release();
        // 7. The charge: the four rotations held, the shield driven along the locked aim.
        if (Cooldown > kChargeUntil) {
            for (eng::RigidBody* body : bodies_) hold_.add(body, eng::FreezeRotation);
            if (rb) rb->movePosition(rb->position() + YoyoPower * (kChargeSpeed * stepLength()));
        }
    }

    // 8. A new power when the cool-down is over.
    if (Cooldown == 0) drawPower();
}

} // namespace game
