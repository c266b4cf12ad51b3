#include "game/weapons/melee/IceCream.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

eng::Color IceCream::readyColour() const { return PlayerOneOrTwo ? eng::Color{1, 0, 0, 1} : ready::Blue; }

void IceCream::start() {
    symbolStart();
    drawStatePower();
}

void IceCream::drawStatePower() { StatePower = runtime().random().range(0, kPowers); }

void IceCream::fixedUpdate() {
    // 1-4. Counters, steering, input, arming.
    if (symbolStep()) powerHit();   // 5. The power hit.
}

// The scoop leaves at rest (a scoop still out is taken back first), so every throw has the
// same strength.
void IceCream::powerHit() {
    playOneShot(source, PowerAbility);
    Cooldown = kCooldown;
    if (eng::SceneObject* scoop = placePower(Montagne, transform(), kTurn, Restart::Yes))
        if (auto* body = scoop->getComponent<eng::RigidBody>()) {
            body->setVelocity({});
            impulseInOwnFrame(body, kThrow);
        }
    drawStatePower();
    ready::paint(symboleUlt, ready::White);
    powerFired();
}

} // namespace game
