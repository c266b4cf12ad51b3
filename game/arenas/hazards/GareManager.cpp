/*
 * Recolours each alarm every frame from its own train's position; a pair with either object
 * missing is skipped.
 */
#include "game/arenas/hazards/GareManager.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"

namespace game {

eng::Color GareManager::lightFor(const eng::SceneObject* train) {
    // The absolute value covers both sides of the centre; exactly 80 still warns.
    return std::fabs(train->transform().position().x) > kNear ? kClear : kWarning;
}

void GareManager::update() {
    auto light = [](eng::SceneObject* train, eng::SceneObject* alarm) {
        if (!train || !alarm) return;
        if (auto* s = alarm->getComponent<eng::SpriteRenderer>()) s->color = lightFor(train);
    };
    light(Train1, AlarmeHaut);
    light(Train2, AlarmeBas);
}

} // namespace game
