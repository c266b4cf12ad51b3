#pragma once
// A sprite that fades in and, unless OneTime, out again.

#include "engine/core/Component.h"

namespace game {

class transitionInScene : public eng::Component {
public:
    float Transparent = 0;
    float SpeedTrans = 0.05f;
    bool Transition = false;
    bool OneTime = false;
protected:
    void start() override { Transition = OneTime; }
    void onEnable() override { Transition = true; }
    void fixedUpdate() override;
};

} // namespace game
