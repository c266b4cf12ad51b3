#pragma once
// The growth power-up: the first fighter part (blue weapon layer 9 or red body layer 11) that
// enters its trigger makes that whole fighter 30 % larger, once.

#include "engine/core/Component.h"

namespace game {

class ColideResetJump : public eng::Component {
public:
    bool mutation = true;                 // still available
    eng::SceneObject* Stickman = nullptr; // the part that took it

    void onTriggerEnter(const eng::Collision& c) override;
    void Bigger();
};

} // namespace game
