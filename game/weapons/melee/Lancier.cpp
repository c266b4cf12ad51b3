#include "game/weapons/melee/Lancier.h"

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void Lancier::start() {
    symbolStart();
    // The other arm swings back freely, as far as the recoil takes it.
    if (AutreBras)
        if (auto* elbow = AutreBras->object().getComponent<eng::HingeJoint>()) elbow->setUseLimits(false);
}

void Lancier::steerWeapon() {
    steer(Bras, maniment);
    steer(AutreBras, -ReculLance);
}

void Lancier::fixedUpdate() {
    // 1-4. Counters, the arms, input, arming.
    if (symbolStep()) powerHit();   // 5. The power hit.
}

void Lancier::powerHit() {
    playOneShot(source, PowerAbility);
    Cooldown = kCooldown;
    ready::paint(symboleUlt, ready::Black);
    launch(placePower(Montagne, transform(), 0, Restart::Yes), Power * kThrow);
    powerFired();
}

} // namespace game
