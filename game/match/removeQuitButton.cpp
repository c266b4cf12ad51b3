/*
 * Switches its own object off when IndiCQuit is null or inactive.
 */
#include "game/match/removeQuitButton.h"

#include "engine/core/SceneObject.h"

namespace game {

void removeQuitButton::update() {
    if (!IndiCQuit || !IndiCQuit->activeInHierarchy()) object().setActive(false);
}

} // namespace game
