#pragma once
// Scales a menu element in when it is shown: to EndPoint's x and y (ScaleTo), or from them to
// its own scale (ScaleFrom), after a delay, with an ease and a loop type.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class TweenScaleHelper : public eng::Component {
public:
    enum class ToTransform { ScaleTo = 0, ScaleFrom = 1 };

    eng::EaseType EaseType = eng::EaseType::Linear;
    eng::LoopType loopType = eng::LoopType::None;
    ToTransform toTransform = ToTransform::ScaleTo;
    eng::Vec3 EndPoint;   // x and y are the scale
    float time = 1;
    float delay = 0;

    void PlayTween();

protected:
    void onEnable() override { PlayTween(); }
};

} // namespace game
