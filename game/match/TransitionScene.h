#pragma once
// A full-screen black sprite that fades to opaque while enabled.

#include "engine/core/Component.h"

namespace game {

class TransitionScene : public eng::Component {
public:
    float Transparent = 0;
    float SpeedTrans = 0.05f;
    bool Transition = false;
protected:
    void onEnable() override { Transition = true; }
    void fixedUpdate() override;
};

} // namespace game
