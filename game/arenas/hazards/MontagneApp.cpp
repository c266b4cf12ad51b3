/*
 * A contact moves both linked objects to this object's position, restarts them there and then
 * switches this object off.
 */
#include "game/arenas/hazards/MontagneApp.h"

#include "engine/core/SceneObject.h"

namespace game {

void MontagneApp::onCollisionEnter(const eng::Collision&) {
    if (!object().activeSelf()) return;   // used up earlier in this dispatch
    eng::Vec3 at = transform().position();
    if (Montagne) {
        // Off and on again, so that a pillar already active is enabled anew, at the new place.
        Montagne->setActive(false);
        Montagne->transform().setPosition(at);
        Montagne->setActive(true);
    }
    if (MontagneCollision) {
        MontagneCollision->setActive(false);
        MontagneCollision->transform().setPosition(at);
        if (Montagne) MontagneCollision->transform().setAngle(Montagne->transform().angle());
        MontagneCollision->setActive(true);
    }
    object().setActive(false);
}

} // namespace game
