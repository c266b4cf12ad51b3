#include "game/match/roundGo.h"

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"

namespace game {

void roundGo::start() {
    sens = runtime().random().range(-5, 5);
    if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::fixedUpdate() {
    bool turning = time >= 150;
    time += 1;
    if (!turning) return;
    // A body turns through the solver so that what it meets is pushed, not teleported.
    if (auto* body = getComponent<eng::RigidBody>()) body->moveRotation(body->rotation() + turnSpeed);
    else transform().rotate(turnSpeed);
}

} // namespace game
