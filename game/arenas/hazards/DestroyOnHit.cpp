/*
 * The first contact starts a countdown, further contacts leave it running, and its end deactivates
 * the object.
 */
#include "game/arenas/hazards/DestroyOnHit.h"

#include "engine/core/SceneObject.h"

namespace game {

void DestroyOnHit::onCollisionEnter(const eng::Collision&) {
    if (left_ == 0) left_ = kDelaySteps;
}

void DestroyOnHit::fixedUpdate() {
    if (left_ == 0 || --left_ > 0) return;
    object().setActive(false);
}

} // namespace game
