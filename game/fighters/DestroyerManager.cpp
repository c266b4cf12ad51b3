/*
 * Counts physics steps since enabling and switches the object off at the limit.
 */
#include "game/fighters/DestroyerManager.h"

#include "engine/core/SceneObject.h"

namespace game {

void DestroyerManager::fixedUpdate() {
    ++time;
    if (time >= timeToDesactive) {
        time = 0;
        object().setActive(false);
    }
}

} // namespace game
