/*
 * Runs the hand's three powers off one countdown. fixedUpdate lets frameStep do the shared work,
 * starts the drawn power on a release, then calls flame() and flight(), which act at set values of
 * Cooldown. Since firePower draws the next power at once, StatePower no longer names the running
 * one; flametrow and Flight carry that instead.
 */
#include "game/weapons/powers/IronHand.h"

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/fighters/PlayerDirection.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void IronHand::start() {
    frameStart(true);
    if (!DirIronHand) DirIronHand = sideDriver();
    drawPower();
    ready::paint(Indic, kIndicator[size_t(StatePower)]);
}

void IronHand::drawPower() { StatePower = runtime().random().range(0, kPowerCount); }

void IronHand::paintReady() { ready::paint(Indic, kIndicator[size_t(StatePower)].withAlpha(kReadyAlpha)); }

// Clears the rotation bit alone, so whatever other constraints the body has stay in force.
void IronHand::freeRotation() {
    if (rb) rb->setConstraints(rb->constraints() & ~unsigned(eng::FreezeRotation));
}

void IronHand::fixedUpdate() {
    // Counters, steering with the last aim, the aim, arming and the indicator while ready.
    if (frameStep({Steering::BeforeReading, true, false, true})) firePower();
    flame();
    flight();
}

void IronHand::firePower() {
    Cooldown = kPowerCooldown;
    const float palm = sideTurn(PlayerOneOrTwo, kPalmTurn);
    switch (StatePower) {
    case kFlame:
        placePower(Flamme, transform(), palm, Restart::Yes);
        flametrow = true;
        playOneShot(source, PowerAbilityFire);
        if (rb) rb->setConstraints(rb->constraints() | eng::FreezeRotation);
        break;
    case kFlight:
        FlightDir = DirIronHand ? -DirIronHand->direction : eng::Vec2{};
        placePower(Propulsion, transform(), palm, Restart::Yes);
        Flight = true;
        // Replaces the 140 set above. flight() runs later in this same step, so the jet pushes
        // from 100 down to 21, which makes 80 steps, and is switched off at 20.
        Cooldown = kFlightCooldown;
        playOneShot(source, PowerAbilityFly);
        break;
    case kLaser:
        if (placePower(Laser, transform(), 0, Restart::Yes))
            if (auto* body = Laser->getComponent<eng::RigidBody>())
                body->addForce(Power * kLaserImpulse, eng::ForceMode::Impulse);
        playOneShot(source, PowerAbilityLaser);
        break;
    default: break;
    }
    powerFired();
    ready::paint(Indic, kSpent);
    drawPower();
}

// The flame: a fireball every 15 steps from 135 down to 45; at 30 it goes out.
void IronHand::flame() {
    if (Cooldown == kFlameOutAt) {
        flametrow = false;
        setActive(FlammeEffect, false);
        setActive(Flamme, false);
        return;
    }
    // The cool-downs of the flight and the laser pass multiples of 15 as well; flametrow keeps
    // them from throwing fireballs.
    if (Cooldown > kFlameOutAt && Cooldown % kFlameBeat == 0 && flametrow) {
        if (placePower(FlammeEffect, transform(), sideTurn(PlayerOneOrTwo, kPalmTurn), Restart::Yes))
            impulseInOwnFrame(FlammeEffect->getComponent<eng::RigidBody>(), kFireballImpulse);
    }
    if (flametrow && Cooldown == kFlameHoldUntil) freeRotation();
}

// The flight: the jet pushes the torso against the vertical aim, 80 steps.
void IronHand::flight() {
    if (!Flight) return;
    if (Cooldown >= kFlightUntil) {
        // The factor is -405: a Power.y of -1 pushes the torso up with 405, and an upward aim
        // pushes it down.
        if (Corps) Corps->addForce({0, Power.y * kFlightForce});
    } else if (Cooldown == kFlightOffAt) {
        setActive(Propulsion, false);
        Flight = false;
    }
}

} // namespace game
