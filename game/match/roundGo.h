#pragma once
// Rotating scenery (saw blades, turning platforms): after 150 physics steps it turns by
// turnSpeed degrees every step, in a direction drawn at the start.

#include "engine/core/Component.h"

namespace eng {
class RigidBody;
}

namespace game {

class roundGo : public eng::Component {
public:
    eng::RigidBody* rb = nullptr;
    float turnSpeed = 2;
    int time = 0;
    int sens = 0;
protected:
    void start() override;
    void fixedUpdate() override;
};

} // namespace game
