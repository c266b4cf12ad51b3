#pragma once
// A thrown weapon that flies point first (the thrown spear): while it flies faster than
// `minSpeed`, each physics step turns its +y a share (`follow`) of the way into its velocity.
// Once it has struck something and slowed down it tumbles as it falls.

#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/physics/RigidBody.h"

namespace game {

class PointFirst : public eng::Component {
public:
    float minSpeed = 6;     // units per second
    float follow = 0.35f;   // share of the turn made in one step

protected:
    void start() override { body_ = getComponent<eng::RigidBody>(); }
    void fixedUpdate() override {
        if (!body_) return;
        const eng::Vec2 v = body_->velocity();
        if (v.sqrMagnitude() < minSpeed * minSpeed) return;
        // The angle of +y along v, in degrees, and the shortest turn to it.
        const float target = std::atan2(-v.x, v.y) * 57.2957795f;
        float turn = std::remainder(target - body_->rotation(), 360.0f);
        const float dt = runtime().clock().fixedDeltaTime();
        body_->setAngularVelocity(turn * follow / dt);
    }

private:
    eng::RigidBody* body_ = nullptr;
};

} // namespace game
