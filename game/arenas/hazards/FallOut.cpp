/*
 * Deactivates and counts whatever enters, except objects under a fighter's root.
 */
#include "game/arenas/hazards/FallOut.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "game/SceneNames.h"

namespace game {

void FallOut::onTriggerEnter(const eng::Collision& c) {
    eng::SceneObject* o = c.bodyObject ? c.bodyObject : c.gameObject;
    // Several colliders of one object may report; once it is inactive it is not counted again.
    if (!o || !o->activeSelf()) return;
    const std::string_view root = o->transform().root().object().name();
    if (root == names::Blue.root || root == names::Red.root) return;
    o->setActive(false);
    ++caught;
}

} // namespace game
