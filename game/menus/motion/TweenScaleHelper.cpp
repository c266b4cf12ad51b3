/*
 * Builds a tween from the public fields at each enable or PlayTween() call, so values set before
 * that count.
 */
#include "game/menus/motion/TweenScaleHelper.h"

#include "engine/Runtime.h"
#include "engine/tween/TweenHash.h"

namespace game {

void TweenScaleHelper::PlayTween() {
    eng::TweenHash h{{"x", EndPoint.x},       {"y", EndPoint.y}, {"time", time},
                     {"easetype", EaseType}, {"delay", delay}, {"looptype", loopType}};
    // toTransform alone decides the direction; both calls take the same hash.
    if (toTransform == ToTransform::ScaleFrom) runtime().tweens().scaleFrom(&object(), h);
    else runtime().tweens().scaleTo(&object(), h);
}

} // namespace game
