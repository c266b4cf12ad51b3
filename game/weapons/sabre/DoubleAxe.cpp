/*
 * Runs an axe made of a head and a jointed handle, with a throw, a rage and a wind as its powers.
 * powerHit only starts a power and draws the next; rageStep, windStep and returnStep then carry it
 * through, guided by the flags rage, Wind and Return and by the value of Cooldown. A thrown axe is
 * pulled back by returnStep, put in the hand and switched off by catchAxe, and brought back by
 * ActivateAxe through a timed call. The order in fixedUpdate matters, since arming and painting
 * come before the release is taken.
 */
#include "game/weapons/sabre/DoubleAxe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Collision.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/KnockBack.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

namespace {

constexpr eng::Color kThrowColour{1, 0, 0, 1};
constexpr eng::Color kRageColour{1, 0, 1, 1};
constexpr eng::Color kWindColour{0, 1, 0, 1};

eng::Vec3 at(eng::Vec2 p) { return {p.x, p.y, 0}; }

} // namespace

void DoubleAxe::start() {
    // 1. The hits of the head and the handle.
    lameChar = getComponent<WeaponCollisionManager>();
    if (Manche) handleHits_ = Manche->getComponent<WeaponCollisionManager>();
    // 2. The first power, shown.
    PowerChoice = runtime().random().range(0, 3);
    paintChoice();
    // 3. The common start.
    frameStart(true);
    rbSword = rb;
    // 4. The head's push.
    setKnockBack(KnockBack, KnockBackTaille, 1035, 1.1f);
}

void DoubleAxe::paintChoice() {
    ready::paint(IndicColor, PowerChoice == Throwing ? kThrowColour : PowerChoice == Rage ? kRageColour : kWindColour);
}

void DoubleAxe::setDamage(float head, float handle) {
    if (lameChar) lameChar->DAMAGE = head;
    if (handleHits_) handleHits_->DAMAGE = handle;
}

// The two delayed calls are counters: 0 means nothing is pending, and a counter set to n during
// one step fires n steps later.
void DoubleAxe::fixedUpdate() {
    // The design's delayed calls, in steps.
    if (returnIn_ > 0 && --returnIn_ == 0) ReturnAxe();
    if (shockIn_ > 0 && --shockIn_ == 0) colide();
    // 1. Counters: the recovery waits while the axe is out.
    if (!Throw) --Cooldown;
    ++timeFirsAtt;
    // 2. Raw input and the power vector.
    const eng::Vec2 v = RecupHit >= 30 ? Powerhit * 0.5f : readInput();
    // Powerhit is twice the input, so the halving above gives the held aim back unchanged while
    // RecupHit is 30 or more. A zero input leaves the last aim in place, and a release without
    // input still has a direction.
    if (!v.isZero()) Powerhit = v * 2.0f;
    direction = normalise(v);
    // 3. Arming, and the indicator shows the coming power.
    if (Cooldown <= 0) {
        arm(true);
        paintChoice();
    }
    // 4. Steering.
    if (!rage) steer(rbSword, maniment);
    // 5. The power hit.
    if (takeRelease()) powerHit();
    // 6-8. The running power.
    rageStep();
    windStep();
    returnStep();
    // 9. No shock wave but from a thrown axe.
    if (electricChocWave && electricChocWave->enabled() && !Throw) electricChocWave->setEnabled(false);
}

void DoubleAxe::powerHit() {
    if (PowerChoice == Throwing) {
        Throw = true;
        // The joint must let go before the impulse, or the head would drag the handle and arm
        // along.
        if (jointArme) jointArme->setEnabled(false);
        if (rbSword) rbSword->addForce(Powerhit * kThrowImpulse, eng::ForceMode::Impulse);
        returnIn_ = kReturnAfterSteps;
        returnSteps_ = 0;
        Cooldown = kThrowCooldown;
        // These values last until ActivateAxe sets the held ones again.
        setDamage(kThrownHead, kThrownHandle);
        playOneShot(source, PowerAbility);
    } else if (PowerChoice == WindPower) {
        Wind = true;
        Cooldown = kWindCooldown;
        windPower = 0;
        if (WindParam) WindParam->forceMagnitude = 0;
        if (Vent) {
            // The added 90 degrees lays the object's -y along the aim: an aim to the right gives
            // an angle of 90, an aim straight up gives 180.
            Vent->transform().setAngle(std::atan2(Powerhit.y, Powerhit.x) * eng::kRad2Deg + 90);
            Vent->transform().setPosition(transform().position());
            Vent->setActive(true);
        }
        playOneShot(source, PowerWind);
    } else {
        Cooldown = kRageCooldown;
        rage = true;
    }
    powerFired();
    // The next power: never a second wind.
    PowerChoice = runtime().random().range(0, PowerChoice == WindPower ? 2 : 3);
    directionChosen = false;
    // Painted last, so white stays until Cooldown is back at 0 and fixedUpdate shows the newly
    // drawn power.
    ready::paint(IndicColor, ready::White);
}

void DoubleAxe::rageStep() {
    if (!rage) return;
    // The swing winds up against the aim above 130, coasts for the single step at 130, drives
    // forward from 129 to 111 and punches at 110. With Powerhit at (2, 0), each body is pushed
    // back with 400, then forward with 1000.
    if (Cooldown > 130) {
        if (manche) manche->addForce(Powerhit * -200.0f);
        if (rbSword) rbSword->addForce(Powerhit * -200.0f);
    } else if (Cooldown > 110 && Cooldown < 130) {
        if (manche) manche->addForce(Powerhit * 500.0f);
        if (rbSword) rbSword->addForce(Powerhit * 500.0f);
    } else if (Cooldown == 110) {
        placePower(axePunch, transform(), 0, Restart::Yes);
        rage = false;
        playOneShot(source, PowerPunch, 0.6f);
    }
}

void DoubleAxe::windStep() {
    if (!Wind) return;
    // The wind builds up by 1 a step but stays without force until it passes -40. Counted from 234
    // down, it stands at -70 when Cooldown is 165, a force of -10, and peaks at -32 when Cooldown
    // is 11.
    if (Cooldown < 235) windPower -= 1;
    if (windPower < -40 && WindParam) WindParam->forceMagnitude = windPower / 7;
    if (Cooldown == 10) {
        windPower = 0;
        if (WindParam) WindParam->forceMagnitude = 0;
        Wind = false;
        if (Vent) Vent->setActive(false);
    }
}

void DoubleAxe::returnStep() {
    if (!Return || !rbSword || !bras) return;
    const eng::Vec2 hand = bras->position().xy();
    const eng::Vec2 offset = hand - rbSword->position();
    const float s = offset.sqrMagnitude();
    // The pull is the offset times its squared length, capped at 3: 1 unit away gives a force of
    // 1, 2 units away gives 6. Near the hand it fades quickly.
    Distance = std::min(s, 3.0f);
    rbSword->addForce(offset * Distance);
    const eng::Vec2 vel = rbSword->velocity();
    // Speeds over 100 are cut by a third, and within about 31.6 units of the hand the velocity
    // also loses some 9% each step, so that the axe settles instead of circling the hand.
    if (vel.sqrMagnitude() > 10000) rbSword->setVelocity(vel / 1.5f);
    if (s < 1000) rbSword->setVelocity(rbSword->velocity() / 1.1f);
    ++returnSteps_;
    // The step limit brings the axe home even when something blocks its way and it never gets
    // close.
    if (s < kCatchSqr || returnSteps_ >= returnTimeout) catchAxe();
}

void DoubleAxe::catchAxe() {
    // Clearing Throw also lets the recovery count again in fixedUpdate.
    Throw = Return = false;
    returnIn_ = 0;
    if (Manche) Manche->setActive(false);
    // The limits stay off while the parts are moved by hand; ActivateAxe restores them.
    if (jointArme) jointArme->setUseLimits(false);
    object().setActive(false);
    // The axe goes back whole into the hand, turned as the head flew.
    if (jointArme && bras) {
        eng::Transform& handle = jointArme->transform();
        handle.setPosition(bras->position());
        // A head flying at 30 degrees puts the handle at 210, and the head then takes the same
        // 210, so the two line up. The handle has to be posed first, because headOnHandle is a
        // point in its axes.
        handle.setAngle(transform().angle() + 180);
        transform().setPosition(handle.transformPoint(at(headOnHandle)));
        transform().setAngle(handle.angle());
        jointArme->setEnabled(true);
    }
    // A timed call: the axe itself is off until then.
    runtime().scheduler().invoke(this, kActivateAfter, [this] { ActivateAxe(); });
}

void DoubleAxe::ActivateAxe() {
    setDamage(kHeldHead, kHeldHandle);
    if (Manche) Manche->setActive(true);
    object().setActive(true);
    if (jointArme) {
        jointArme->setEnabled(true);
        jointArme->setUseLimits(true);
    }
    // Drops the speed left from the flight, which would otherwise jerk the arm on the first step.
    for (eng::RigidBody* body : {rbSword, manche})
        if (body) {
            body->setVelocity({});
            body->setAngularVelocity(0);
        }
    if (jointArme && manche) {
        const float angle = jointArme->jointAngle();
        // Beyond 40 degrees either way, the handle is turned back by the excess over 30: an angle
        // of 50 turns it by -20, one of -50 by 20.
        if (angle > 40) manche->transform().rotate(-(angle - 30));
        else if (angle < -40) manche->transform().rotate(-(angle + 30));
    }
    if (jointLame && rbSword) rbSword->transform().rotate(-jointLame->jointAngle());
}

void DoubleAxe::colide() {
    if (electricChocWave) electricChocWave->setEnabled(false);
}

// The thrown axe's first contact strikes the shock wave.
void DoubleAxe::onCollisionEnter(const eng::Collision&) {
    // Contacts in the hand or on the way back do nothing, and neither does one made while a wave
    // is on or its effect still shows.
    if (!Throw || Return || !electricChocWave || electricChocWave->enabled()) return;
    if (ElectricWaveEffect && ElectricWaveEffect->activeSelf()) return;
    electricChocWave->setEnabled(true);
    placePower(ElectricWaveEffect, transform());
    shockIn_ = kShockSteps;
}

} // namespace game
