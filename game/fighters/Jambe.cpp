#include "game/fighters/Jambe.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/fighters/PlayerDirection.h"

namespace game {
namespace {

// The leg rules measure a hinge from the part it hangs on: the angle of the connected part
// relative to the jointed one, the opposite sign of HingeJoint::jointAngle(). A leg swung
// forward (counter-clockwise, to the right) reads negative; a knee bent the human way while
// walking right reads positive. Limits are given and kept the same way.
float legAngle(const eng::HingeJoint& h) { return -h.jointAngle(); }

void setLegLimits(eng::HingeJoint& h, float min, float max) {
    h.setLimits({-max, -min});
}

eng::JointLimits legLimits(const eng::HingeJoint& h) {
    eng::JointLimits l = h.limits();
    return {-l.max, -l.min};
}

} // namespace

void Jambe::start() {
    if (DirectionBras) BrasMove = DirectionBras->getComponent<PlayerDirection>();
    if (jambe2) autrejambe = jambe2->getComponent<Jambe>();
    if (!rb) rb = getComponent<eng::RigidBody>();
    hip_ = getComponent<eng::HingeJoint>();
    if (pied) knee_ = pied->getComponent<eng::HingeJoint>();
}

void Jambe::fixedUpdate() {
    eng::JointLimits knee = knee_ ? legLimits(*knee_) : eng::JointLimits{};
    anglejambe = hip_ ? legAngle(*hip_) : 0.0f;

    if (rb) rb->moveRotation(rb->rotation() + revSpeed * direction * runtime().clock().fixedDeltaTime());

    // Knees bend towards the direction of travel; standing still they follow the swing phase.
    const float dx = BrasMove ? BrasMove->direction.x : 0.0f;
    const float wx = WeaponMoove.x;
    if (dx > 0.1f || wx > 0.1f) knee = {0, 90};
    else if (dx < -0.1f || wx < -0.1f) knee = {-90, 0};
    if (dx == 0 && wx == 0) {
        if (state == 1) knee = {-40, 0};
        else if (state == 2) knee = {0, 40};
    }
    if (knee_) setLegLimits(*knee_, knee.min, knee.max);

    const float angle = hip_ ? legAngle(*hip_) : 0.0f;
    const bool sideways = std::abs(dx) > 0.4f || std::abs(wx) > 0.4f;
    const float otherAngle = autrejambe ? autrejambe->anglejambe : 0.0f;
    if (state == 2) {
        direction = 1;
        ++time;
        if (time >= 3 && autrejambe && autrejambe->state == 2) {
            if (angle < anglejambe) {
                state = 1;
                autrejambe->state = 2;
            } else {
                autrejambe->state = 1;
            }
        }
        if (sideways && angle < -45 && otherAngle > 45) {
            state = 1;
            time = 0;
        }
    } else if (state == 1) {
        direction = -1;
        ++time;
        if (time >= 3 && autrejambe && autrejambe->state == 1) {
            if (angle > anglejambe) {
                state = 2;
                autrejambe->state = 1;
            } else {
                autrejambe->state = 2;
            }
        }
        if (sideways && angle > 45 && otherAngle < -45) {
            state = 2;
            time = 0;
        }
    }
}

} // namespace game
