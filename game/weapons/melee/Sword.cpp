/*
 * Charges a gauge on a timer and spends it on a dash along the last aim. fixedUpdate hands the
 * previous step's aim to the legs, takes the input, then runs the dash or betweenDashes depending
 * on RecupHit. A release is handled last, so its dash first moves the blade in the next step. The
 * timer's recupstate and the dash share Propulsion and push it in opposite directions.
 */
#include "game/weapons/melee/Sword.h"

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/GameContext.h"
#include "game/fighters/Jambe.h"

namespace game {

void Sword::start() {
    frameStart(false);
    runtime().scheduler().invokeRepeating(this, kRefillFirstDelay, kRefillPeriod, [this] { recupstate(); });
    if (SwordCharge) Base = SwordCharge->startColor;
    if (Jambe1) Jambecode1 = Jambe1->getComponent<Jambe>();
    if (Jambe2) Jambecode2 = Jambe2->getComponent<Jambe>();
}

void Sword::showGauge() {
    if (SwordCharge) SwordCharge->setPosition(1, {0, Propulsion, 0});
}

void Sword::recupstate() {
    // From 0, twelve ticks reach about -3.6, beyond full; the next tick puts it back to -3.4.
    if (Propulsion > kGaugeFull) Propulsion -= kGaugeRefillStep;
    else Propulsion = kGaugeFull;
    showGauge();
}

void Sword::dashMove() {
    if (rbSword) rbSword->movePosition(rbSword->position() + Powerhit * (speed2 * stepLength()));
}

void Sword::fixedUpdate() {
    // 1. The legs swing with the aim.
    if (Jambecode1) Jambecode1->WeaponMoove = Powerhit;
    if (Jambecode2) Jambecode2->WeaponMoove = Powerhit;

    // 2-4. Input, locked to the dash direction while the dash runs.
    eng::Vec2 v = RecupHit > kDashLockedAbove ? Powerhit * 0.5f : readInput();
    // During the lock v is half of Powerhit, so doubling it gives the same aim back; a Powerhit
    // cleared by an empty gauge likewise stays zero until the lock ends.
    if (!v.isZero()) Powerhit = v * 2.0f;
    direction = normalise(v);

    // 5-6. Arming.
    arm();
    timeFirsAtt += 1;

    // 7-8. Refill.
    if (Propulsion <= kGaugeFull && zeroAtteintGaz) {
        zeroAtteintGaz = false;
        // The line has been black since the dash began; Base was saved in start, before a dash
        // could recolour it.
        if (SwordCharge) SwordCharge->startColor = Base;
    }
    if (zeroAtteintGaz && refillHoldsPower()) Powerhit = {};

    // 9. The dash.
    if (RecupHit > 0) {
        RecupHit -= 1;
        if (Propulsion <= 0) {
            Propulsion += kGaugeDashStep;
            showGauge();
            dashMove();
        } else {
            Powerhit = {};
            Propulsion = 0;
            setActive(Gaz, false);
            zeroAtteintGaz = true;
        }
    } else {
        betweenDashes();
    }

    // 10. Release: a dash with a full gauge; a release with a gauge not full is lost.
    if (directionChosen) {
        showGauge();
        if (Propulsion <= kGaugeFull && timeFirsAtt > kArmingSteps) {
            playOneShot(source, PowerAbility);
            RecupHit = kDashSteps;
            powerFired();
            setActive(Gaz, true);
            if (SwordCharge) SwordCharge->startColor = eng::Color::black();
        }
        directionChosen = false;
    }
}

} // namespace game
