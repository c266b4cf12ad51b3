/*
 * Times a leap and a slam from one counter, Cooldown. symbolStep reports the step that fires,
 * powerHit then sets the counter to 270, and leapAndSlam, run after it in the same physics step,
 * picks the phase from the value. The trigger callbacks lead to landing, which reads the same
 * counter and uses Impact to allow one shock per power hit.
 */
#include "game/weapons/melee/Hache.h"

#include "engine/core/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void Hache::start() { symbolStart(); }

void Hache::paintSymbols(eng::Color c) {
    ready::paint(symboleUlt, c);
    ready::paint(symboleUlt1, c);
    ready::paint(symboleUlt2, c);
}

void Hache::fixedUpdate() {
    // 1-4. Counters, steering of the arm, input, arming.
    if (symbolStep()) powerHit();   // 5. The power hit.
    leapAndSlam();
}

void Hache::powerHit() {
    Cooldown = kCooldown;
    object().setLayer(object().layer() == layers::BlueWeapon ? layers::BlueSpecialWeapon : layers::RedSpecialWeapon);
    if (Corps) Corps->setConstraints(Corps->constraints() | eng::FreezeRotation);
    paintSymbols(ready::White);
    Impact = false;
    powerFired();
}

void Hache::leapAndSlam() {
    const float dt = stepLength();
    // The firing step counts too: 270 down to 251 gives 20 leaping steps, 250 matches neither
    // branch, and 249 down to 211 gives 39 slamming steps.
    if (Cooldown > kLeapAbove) {
        if (Corps) Corps->addForce({Power.x * leapForward * dt, leapUp * dt}, eng::ForceMode::Impulse);
    } else if (Cooldown > kSlamAbove && Cooldown < kLeapAbove) {
        if (Corps) Corps->addForce({Power.x * slamForward * dt, slamDown * dt}, eng::ForceMode::Impulse);
        if (rb) rb->addForce({0, axeSlamDown * dt}, eng::ForceMode::Impulse);
    }
    if (Cooldown == kRestoreAt) {
        object().setLayer(object().layer() == layers::BlueSpecialWeapon ? layers::BlueWeapon : layers::RedWeapon);
        if (Corps) Corps->setConstraints(Corps->constraints() & ~unsigned(eng::FreezeRotation));
    }
}

// The first touch of the ground after the leap's first 25 steps makes the shock, once.
void Hache::landing(const eng::Collision& c) {
    // While an earlier shock is still out Impact stays false, so a later contact within the window
    // can still make one.
    if (Impact || !Montagne || Montagne->activeSelf()) return;
    if (Cooldown < kImpactFrom || Cooldown > kImpactUntil) return;
    if (!c.gameObject || !(c.gameObject->compareTag(tags::Ground) || c.gameObject->compareTag(tags::Bounce))) return;
    playOneShot(source, PowerAbility);
    placePower(Montagne, transform());
    Impact = true;
}

} // namespace game
