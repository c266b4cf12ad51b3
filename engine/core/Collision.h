#pragma once
// What a contact callback receives: the other collider, its body and object, the points
// of contact in world space and the relative velocity. Filled by the physics layer after
// the step in which the contact happened.

#include "engine/core/Math.h"

namespace eng {

class Collider;
class RigidBody;
class SceneObject;

struct Collision {
    static constexpr int kMaxPoints = 8;

    Collider* collider = nullptr;        // the other collider
    Collider* otherCollider = nullptr;   // this side's collider
    RigidBody* rigidbody = nullptr;      // the other collider's body (may be null)
    SceneObject* gameObject = nullptr;   // the other collider's object
    SceneObject* bodyObject = nullptr;   // the object of the other body (the collider's or a parent)
    Vec2 relativeVelocity;               // other body's velocity minus this body's, at the contact
    Vec2 normal;                         // from this collider towards the other
    Vec2 points[kMaxPoints];
    int pointCount = 0;

    int contactCount() const { return pointCount; }
    Vec2 point(int i) const { return points[i]; }
};

} // namespace eng
