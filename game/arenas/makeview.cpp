/*
 * Each step writes the current size as the scale, then changes it by a fixed amount whose sign
 * turns beyond either limit.
 */
#include "game/arenas/makeview.h"

#include "engine/core/SceneObject.h"

namespace game {

void makeview::start() {
    taille = normaltaille = transform().localScale().x;
    Maxtaille = normaltaille * 1.1f;
    Mintaille = normaltaille / 1.1f;
}

void makeview::fixedUpdate() {
    transform().setLocalScale({taille, newButtonGrwo ? taille * 0.5f + 0.1f : taille, taille});
    taille += grow ? normaltaille / 150 : -normaltaille / 150;
    // Tested after the change, so the size passes a limit by less than one step.
    if (taille > Maxtaille) grow = false;
    else if (taille < Mintaille) grow = true;
}

} // namespace game
