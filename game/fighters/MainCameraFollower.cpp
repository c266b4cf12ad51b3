/*
 * Hands the target's position to glide each physics step, with gain 3 on both axes.
 */
#include "game/fighters/MainCameraFollower.h"

#include "engine/Runtime.h"
#include "game/fighters/CameraGlide.h"

namespace game {

void MainCameraFollower::fixedUpdate() {
    if (!Joueur) return;
    glide(transform(), Joueur->transform().position().xy(), delay, 3, 3, runtime().clock().fixedDeltaTime(), xpos,
          ypos);
}

} // namespace game
