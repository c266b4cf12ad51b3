/*
 * Checks every frame; an object without a particle system is switched off too.
 */
#include "game/fighters/ParticleAutoDisable.h"

#include "engine/render/ParticleSystem.h"

namespace game {

void ParticleAutoDisable::update() {
    auto* ps = getComponent<eng::ParticleSystem>();
    if (!ps || !ps->isPlaying()) object().setActive(false);
}

} // namespace game
