/*
 * Sets the texture offset from total game time instead of adding per frame, so uneven frames cause
 * no drift.
 */
#include "game/arenas/ParalexEffect.h"

#include "engine/Runtime.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ParalexEffect::start() { rend = getComponent<eng::SpriteRenderer>(); }

void ParalexEffect::update() {
    if (!rend) return;
    rend->shape.setTextureOffset(runtime().clock().time() * double(Speed), 0.0);
}

} // namespace game
