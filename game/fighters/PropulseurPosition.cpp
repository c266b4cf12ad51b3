/*
 * Counts time down to -4 and stops there; lift acts only while it is at least 1, along the world's
 * vertical whatever the body's rotation.
 */
#include "game/fighters/PropulseurPosition.h"

#include "engine/core/Collision.h"
#include "game/Layers.h"

namespace game {

void PropulseurPosition::fixedUpdate() {
    if (time >= -3) --time;
}

void PropulseurPosition::lift(const eng::Collision& c) {
    if (!c.gameObject || time < 1) return;
    if (c.gameObject->compareTag(tags::Ground) || c.gameObject->compareTag(tags::Bounce))
        transform().translate({0, 0.5f, 0}, eng::Space::World);
}

} // namespace game
