#pragma once
// Slides a menu element when it is shown: to EndPoint (MoveTo) or in from EndPoint to where
// it stands (MoveFrom), after a delay, with an ease and a loop type. A move-to always starts
// from startPos, the local position the builder gives it, except on the selection frames
// named with "SelSpr", which keep the place the menu moved them to.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/GameStatics.h"

namespace game {

class TweenMoveHelper : public eng::Component {
public:
    enum class ToTransform { MoveTo = 0, MoveFrom = 1 };

    eng::EaseType EaseType = eng::EaseType::Linear;
    eng::LoopType loopType = eng::LoopType::None;
    ToTransform toTransform = ToTransform::MoveTo;
    eng::Vec3 EndPoint;          // x and y are used
    float time = 1;
    float delay = 0;
    static inline bool playTweenForOnce = true;   // cleared by the first helper that runs a frame
    static inline const ResetBetweenRuns statics_{playTweenForOnce};
    bool playOnce = false;       // true: no tween when enabled
    bool islocal = false;
    eng::Vec3 startPos;

    void PlayTween();

protected:
    void onEnable() override;
    void update() override;
};

} // namespace game
