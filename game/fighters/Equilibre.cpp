#include "game/fighters/Equilibre.h"

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"

namespace game {

void Equilibre::start() {
    rb2D = getComponent<eng::RigidBody>();
    equil = this;
}

void Equilibre::fixedUpdate() {
    if (!rb2D) return;
    if (stun < 1) rb2D->moveRotation(rb2D->rotation() + revSpeed * runtime().clock().fixedDeltaTime());
    else stun = (stun - 1) / 1.1f;
    // The quaternion's z is sin(tilt / 2): a stiff turn back that grows with the tilt.
    rot = transform().rotation().z;
    revSpeed = rot * -5000.0f;
}

} // namespace game
