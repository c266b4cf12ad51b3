#include "engine/core/SceneObject.h"
#include "game/fighters/BodyParts.h"

namespace game {

void DestroyerManager::fixedUpdate() {
    ++time;
    if (time >= timeToDesactive) {
        time = 0;
        object().setActive(false);
    }
}

} // namespace game
