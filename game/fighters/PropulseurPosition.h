#pragma once
// Spawn lifter: a body placed inside the ground is pushed out upwards, 0.5 units per physics
// step while its trigger overlaps ground or a bounce surface, during its first 200 steps.

#include "engine/core/Component.h"

namespace game {

class PropulseurPosition : public eng::Component {
public:
    int time = 200;

    void onTriggerEnter(const eng::Collision& c) override { lift(c); }
    void onTriggerStay(const eng::Collision& c) override { lift(c); }

protected:
    void start() override { time = 200; }
    void fixedUpdate() override;

private:
    void lift(const eng::Collision& c);
};

} // namespace game
