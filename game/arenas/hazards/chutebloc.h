#pragma once
// A falling block: its first contact starts it shrinking from its full scale (5.48) by 0.02 a
// physics step, collider and all; below 0.05 it is gone (about 5.5 s after the touch).

#include "engine/core/Component.h"

namespace game {

class chutebloc : public eng::Component {
public:
    static constexpr float kStartScale = 5.48f;
    static constexpr float kShrink = 0.02f;
    static constexpr float kGone = 0.05f;

    float time = 0;   // current scale; 0 = not started
    bool color = false;

    void onCollisionEnter(const eng::Collision& c) override;
protected:
    void fixedUpdate() override;
};

} // namespace game
