#include "game/weapons/shooters/Shuriken.h"

#include "engine/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"

namespace game {

void Shuriken::start() {
    frameStart(true);
    collider_ = getComponent<eng::Collider>();
    ghost_.prepare(PlayerParent);
}

void Shuriken::fixedUpdate() {
    // 1. Steering with the previous step's aim, then the counters.
    steer();
    countSteps();

    // 2. Aim and power vector.
    readDirection();
    keepPower();

    // 3. The signs, switched in the step the cool-down reaches 0; arming from then on.
    if (Cooldown <= 0) {
        if (Cooldown == 0) {
            if (NumberShuriken < kThrows) {
                if (symboleUlt) symboleUlt->setEnabled(true);
            } else {
                setActive(FireCooldownIndic, true);
            }
        }
        arm();
    }

    // 4. The end of the fire dash.
    if (FireCooldown > 0) {
        FireCooldown -= 1;
        if (FireCooldown == kDashEndsAt) endDash();
    }

    // 5. The power hit: a throw, or the fire dash after three.
    if (takeRelease()) {
        Cooldown = kThrowCooldown;
        if (NumberShuriken < kThrows) throwStar();
        else fireDash();
    }
}

void Shuriken::throwStar() {
    playOneShot(source, PowerAbility);
    powerFired();
    if (symboleUlt) symboleUlt->setEnabled(false);
    // A star still flying is taken back and thrown again from the weapon, at rest first.
    if (placePower(Montagne, transform(), kStarTurn, Restart::Yes)) {
        if (auto* star = Montagne->getComponent<eng::RigidBody>()) {
            star->addForce(Power * kThrowImpulse, eng::ForceMode::Impulse);
            star->addTorque(float(runtime().random().range(kSpinMin, kSpinMax)));
        }
    }
    NumberShuriken += 1;
}

void Shuriken::fireDash() {
    playOneShot(source, PowerAbilityUltime);
    powerFired();
    setActive(FireCooldownIndic, false);
    FireCooldown = kDashSteps;
    manimentBeforeDash_ = maniment;
    maniment *= kDashSteering;
    Cooldown = kDashCooldown;
    restart(fire);
    if (collider_) collider_->setEnabled(false);
    // Unseen and untouchable until the dash ends (endDash() gives back what was changed).
    ghost_.begin(kDashSteps, 0);
    if (rb) rb->addForce(Power * kDashImpulse, eng::ForceMode::Impulse);
    NumberShuriken = 0;
}

void Shuriken::endDash() {
    // The steering the weapon had before the dash (dividing the multiplied value back need not
    // give it exactly).
    maniment = manimentBeforeDash_;
    setActive(fire, false);
    ghost_.end();
    if (collider_) collider_->setEnabled(true);
}

void Shuriken::onDisable() {
    // Switched off mid-dash (the round ended): the fighter is given back at once.
    if (FireCooldown > kDashEndsAt) {
        FireCooldown = 0;
        endDash();
    }
}

} // namespace game
