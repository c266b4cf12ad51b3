#pragma once
// An arrow of the bow's pool. In flight it turns with its velocity (its sprite's own
// orientation, angleRot, taken off); its first contact sticks it in the pose it met with (no
// more turning, rotation frozen) and it retires in the 7th physics step after, leaving its
// effect where it was. Later contacts of a stuck arrow do not put its retirement off.
//
// An arrow that touches nothing has no end of its own: the pool's lifetime (eng::Lifetime on
// the arrow object) retires it, so arrows shot into the void come back to the bow. One that
// falls off the arena (below `fallsOutBelow`, off an end where no abyss catches it) retires at
// once, quietly: within its lifetime a steep shot falls 60 units.

#include <limits>

#include "engine/core/Component.h"

namespace eng {
class RigidBody;
}

namespace game {

class arrow : public eng::Component {
public:
    static constexpr int kStuckCount = 8;          // TimeDestroy at the first contact
    static constexpr int kRetireAt = 1;            // TimeDestroy at which the arrow retires
    static constexpr float kDegreesPerRadian = 57.29578f;

    eng::RigidBody* rb = nullptr;
    float angleRot = 0;             // degrees taken off the flight angle: the sprite's own orientation
    bool HasTouch = false;          // stuck: no longer turns with its flight
    int TimeDestroy = 0;            // retirement countdown
    eng::SceneObject* shootExplosion = nullptr;   // the effect left where the arrow retires
    float fallsOutBelow = -std::numeric_limits<float>::infinity();   // height at which it is gone

protected:
    void start() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const eng::Collision& c) override;

private:
    void retire();
};

} // namespace game
