#pragma once
// A bomb's blast: a circle that grows by one in scale every physics step from `taille` and
// switches its collider off on its first touch of a fighter's part, its growth held for the
// 199 steps after. A solid contact stops it on the fighters' layers (8, 11); a trigger contact
// also on the untouchable layer (20).
//
// A blast is used again by its bomb's next throw: each time it is switched on it starts as it
// was built (collider on, not stopped, its first size and pause), or the second blast of a bomb
// would have no collider and would grow on from where the first one stopped.

#include "engine/core/Component.h"

namespace eng {
class CircleCollider;
}

namespace game {

class explosion : public eng::Component {
public:
    static constexpr int kHoldAfterTouch = 200;   // timeToReset at a fighter's touch

    eng::CircleCollider* collision = nullptr;   // the blast's own collider
    bool STOP = false;       // a fighter was touched: further touches are ignored
    int timeToReset = 1;     // growth pause in physics steps
    float taille = 1;        // the scale given at the next growth step

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onTriggerEnter(const eng::Collision& c) override;
    void onCollisionEnter(const eng::Collision& c) override;

private:
    void stop();
    // The blast as it was built, given back at every start.
    float firstTaille_ = 1;
    int firstPause_ = 1;
    eng::Vec3 firstScale_{1, 1, 1};
};

} // namespace game
