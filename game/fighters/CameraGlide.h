#pragma once
// The glide the fight camera and the camera follower share. With gain g towards target (tx, ty)
// from (cx, cy):
//   xpos = (delay + (tx - cx)) * g,  ypos = (ty - cy) * g
// then a move by (xpos * dt, ypos * dt): the speed falls as the target is approached.

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace game {

inline void glide(eng::Transform& t, eng::Vec2 target, float delay, float gainX, float gainY, float dt, float& xpos,
           float& ypos) {
    eng::Vec3 c = t.position();
    xpos = (delay + (target.x - c.x)) * gainX;
    ypos = (target.y - c.y) * gainY;
    t.translate({xpos * dt, 0, 0}, eng::Space::World);
    t.translate({0, ypos * dt, 0}, eng::Space::World);
}

} // namespace game
