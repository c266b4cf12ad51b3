/*
 * Compares the hinge with the hook's isGrab and acts only when they differ, so each throw or
 * return is handled once.
 */
#include "game/weapons/space/GrappinHold.h"

#include <cmath>

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/weapons/space/grappin.h"

namespace game {

void GrappinHold::fixedUpdate() {
    if (!hook || !hold) return;
    const bool inHand = hook->isGrab;
    if (hold->enabled() == inHand) return;
    auto* own = getComponent<eng::RigidBody>();
    if (!inHand && own) {
        // Let go claw first, along the throw.
        const eng::Vec2 v = own->velocity();
        if (!v.normalized().isZero()) {
            // Less 90 because the claw points up at angle 0: a throw straight up gives 0, one to
            // the right -90.
            transform().setAngle(std::atan2(v.y, v.x) * eng::kRad2Deg - 90);
            own->setAngularVelocity(0);
        }
    }
    if (inHand) {
        // Back at the grip, moving as the hand moves.
        if (eng::RigidBody* hand = hold->connectedBody()) {
            const eng::Vec2 at = hold->worldConnectedAnchor();
            transform().setPosition({at.x, at.y, transform().position().z});
            if (own) own->setVelocity(hand->velocity());
        }
    }
    // Last, so the hinge closes on a hook already at its anchor.
    hold->setEnabled(inHand);
}

} // namespace game
