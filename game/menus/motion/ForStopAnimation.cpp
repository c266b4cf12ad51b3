/*
 * Switches the object's Animator on at each enable and off on request; without one, neither call
 * does anything.
 */
#include "game/menus/motion/ForStopAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void ForStopAnimation::onEnable() {
    if (auto* a = getComponent<eng::Animator>()) a->setEnabled(true);
}

void ForStopAnimation::stopAnima() {
    if (auto* a = getComponent<eng::Animator>()) a->setEnabled(false);
}

} // namespace game
