#include "game/menus/motion/TweenMoveHelper.h"

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHash.h"
#include "game/SceneNames.h"

namespace game {

void TweenMoveHelper::onEnable() {
    if (!playOnce) PlayTween();
    // The tween takes its start when it starts, so the reset below is where it starts from.
    if (object().name().find(names::SelectionFrameMark) == std::string::npos && toTransform != ToTransform::MoveFrom)
        transform().setLocalPosition(startPos);
}

void TweenMoveHelper::PlayTween() {
    eng::TweenHash h{{"x", EndPoint.x}, {"y", EndPoint.y}, {"time", time},       {"islocal", islocal},
                     {"easetype", EaseType}, {"delay", delay}, {"looptype", loopType}};
    if (toTransform == ToTransform::MoveFrom) runtime().tweens().moveFrom(&object(), h);
    else runtime().tweens().moveTo(&object(), h);
}

void TweenMoveHelper::update() {
    if (playTweenForOnce) playTweenForOnce = false;
}

} // namespace game
