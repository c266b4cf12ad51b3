#pragma once
// A moving platform (or a train): a pause of timePauseMax steps, then time1Max steps at Moove1,
// time2Max steps at Moove2, the pause again, and so on. The velocities are in the object's own
// axes. With a kinematic body the body is given the velocity (so what stands on it is carried
// by friction, as on a real lift); without one the object is moved.

#include "engine/core/Component.h"

namespace eng {
class RigidBody;
}

namespace game {

class MovibleObject : public eng::Component {
public:
    enum State { Leg1 = 1, Leg2 = 2, Pause = 3 };

    eng::Vec2 Moove1;
    int time1Max = 100, time1Actual = 0;
    eng::Vec2 Moove2;
    int time2Max = 100, time2Actual = 0;
    int timePauseMax = 50, timePauseActual = 0;
    int state = Pause;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    void restart();
    void moveBy(eng::Vec2 velocity);
    eng::RigidBody* rb_ = nullptr;
};

} // namespace game
