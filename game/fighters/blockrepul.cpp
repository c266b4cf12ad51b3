/*
 * A contact restarts the colour at full green, and the physics steps lower it by 0.05 until about
 * 0.1, so a faint green stays.
 */
#include "game/fighters/blockrepul.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void blockrepul::start() { Bloc = getComponent<eng::SpriteRenderer>(); }

void blockrepul::onCollisionEnter(const eng::Collision&) {
    colorIntensity = 1;
    if (Bloc) Bloc->color = {0, 1, 0, 1};
}

void blockrepul::fixedUpdate() {
    if (colorIntensity <= 0.1f) return;
    colorIntensity -= 0.05f;
    if (Bloc) Bloc->color = {0, colorIntensity, 0, 1};
}

} // namespace game
