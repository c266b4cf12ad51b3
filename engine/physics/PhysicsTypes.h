#pragma once
// Enumerations and small records of the physics layer.

#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

enum class BodyType { Dynamic, Kinematic, Static };

// Constraint bits of a rigid body; FreezeAll holds it exactly in place.
enum Constraints : unsigned {
    ConstraintNone = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePositionX | FreezePositionY | FreezeRotation,
};

enum class ForceMode { Force, Impulse };

// How a point effector's force falls off with distance.
enum class EffectorForceMode { Constant, InverseLinear, InverseSquared };

// Bit n set = layer n.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask layerBit(int layer) { return LayerMask(1) << layer; }

class Collider;
class RigidBody;

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

struct JointLimits {
    float min = 0;   // degrees
    float max = 0;
};

struct JointMotor {
    float motorSpeed = 0;      // degrees per second
    float maxMotorTorque = 10000;
};

} // namespace eng
