/*
 * Shrinks the object evenly each step once touched, then switches it off.
 */
#include "game/arenas/hazards/chutebloc.h"

#include "engine/core/SceneObject.h"

namespace game {

void chutebloc::onCollisionEnter(const eng::Collision&) {
    // Later contacts find a non-zero scale and do not restart it.
    if (time == 0) time = kStartScale;
}

void chutebloc::fixedUpdate() {
    if (time <= 0) return;
    transform().setLocalScale({time, time, time});
    time -= kShrink;
    if (time < kGone) object().setActive(false);
}

} // namespace game
