/*
 * The first matching trigger contact claims the pick-up, hides it and enlarges the objects that
 * carry a rigid body under the fighter's root.
 */
#include "game/fighters/ColideResetJump.h"

#include "engine/core/Collision.h"
#include "engine/physics/RigidBody.h"

namespace game {

void ColideResetJump::onTriggerEnter(const eng::Collision& c) {
    if (!c.gameObject || !mutation) return;
    int layer = c.gameObject->layer();
    if (layer != 9 && layer != 11) return;
    // Cleared before growing, so a second part entering cannot apply the growth again.
    mutation = false;
    Stickman = c.gameObject;
    Bigger();
}

void ColideResetJump::Bigger() {
    object().setActive(false);
    if (!Stickman) return;
    // The part's direct parent is taken as the fighter; a part without one is searched by itself.
    eng::SceneObject* fighter = Stickman->parent() ? Stickman->parent() : Stickman;
    fighter->forEachComponentInChildren<eng::RigidBody>([](eng::RigidBody& body) {
        eng::Transform& t = body.transform();
        eng::Vec3 s = t.localScale();
        t.setLocalScale({s.x * 1.3f, s.y * 1.3f, s.z});
    });
}

} // namespace game
