#pragma once
// The pickaxe's piston once put down: its housing stays where it was put and its ram strikes
// out along the housing's -y (the way the pick pointed, the piston being turned half round),
// `reach` units in `outSteps`, holds there `holdSteps`, and goes back in `backSteps`. The ram is
// a kinematic body moved by code: it shoves what it meets and its hits strike at the speed of
// the stroke. Each time the piston is put down the stroke starts again.

#include "engine/core/Component.h"

namespace eng {
class RigidBody;
}

namespace game {

class PistonRam : public eng::Component {
public:
    eng::RigidBody* ram = nullptr;
    float reach = 2.4f;
    int outSteps = 5;
    int holdSteps = 8;
    int backSteps = 14;

    // How far out the ram is `step` steps into the stroke.
    float extension(int step) const;
    int stepsIn() const { return step_; }

protected:
    void onEnable() override;
    void fixedUpdate() override;

private:
    int step_ = 0;
};

} // namespace game
