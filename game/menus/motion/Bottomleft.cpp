/*
 * Sets the position once, at start; without a main camera the object stays put.
 */
#include "game/menus/motion/Bottomleft.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace game {

void Bottomleft::start() {
    if (eng::Camera* cam = eng::Camera::main(scene())) transform().setPosition(cam->viewportToWorldPoint({1, 0, kDepth}));
}

} // namespace game
