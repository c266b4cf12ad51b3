/*
 * The step count and a contact both end in replace(), which swaps the two objects at one position.
 */
#include "game/match/AppTimerController.h"

#include "engine/core/SceneObject.h"

namespace game {

void AppTimerController::fixedUpdate() {
    time += 1;
    if (time >= 30) replace();
}

void AppTimerController::onCollisionEnter(const eng::Collision&) {
    replace();
    time = 0;
}

void AppTimerController::replace() {
    object().setActive(false);
    if (!ObjectApparaitre) return;
    // Switched off first so that a replacement still active is enabled afresh.
    ObjectApparaitre->setActive(false);
    ObjectApparaitre->transform().setPosition(transform().position());
    ObjectApparaitre->setActive(true);
}

} // namespace game
