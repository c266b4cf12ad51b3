/*
 * Evens out the object's width and height a little each physics step, then shrinks an oversized
 * square, working from its current scale.
 */
#include "game/weapons/space/solidInk.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace game {

void solidInk::onEnable() {
    const eng::Vec3 s = transform().localScale();
    xDim = s.x;
    yDim = s.y;
}

void solidInk::fixedUpdate() {
    if (transform().position().y < kOutOfPlay) {
        object().setActive(false);
        return;
    }
    const eng::Vec3 s = transform().localScale();
    const float x = s.x, y = s.y;
    if (std::fabs(std::fabs(x) - std::fabs(y)) > kSquareWithin) {
        // Both sides use the scale read above, so their sum holds: 8 by 1 becomes 6.25 by 2.75.
        if (x > y) xDim = x - kCloseShare * std::fabs(x - y);
        else if (x < y) xDim = x + kCloseShare * std::fabs(y - x);
        if (y > x) yDim = y - kCloseShare * std::fabs(y - x);
        else if (y < x) yDim = y + kCloseShare * std::fabs(x - y);
    } else if (xDim > kLargestSide) {
        // Taking both sides from xDim closes the small gap left; the last step may pass the limit,
        // 5.2 ending at 4.7.
        xDim = yDim = xDim - DimChanger;
    }
    // A block that has settled keeps its shapes as they are.
    if (xDim != x || yDim != y || s.z != 1) transform().setLocalScale({xDim, yDim, 1});
}

} // namespace game
