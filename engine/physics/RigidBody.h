#pragma once
// A 2D rigid body on a scene object. The body is created when the object first becomes
// active and is switched off while the object is inactive. Its pose is written back to the
// object's transform after every physics step; setting the transform from outside teleports
// the body.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace eng {

class PhysicsWorld;

class RigidBody : public Component {
public:
    struct Def {
        BodyType type = BodyType::Dynamic;
        float mass = 1.0f;            // whole body, whatever the colliders' sizes
        float gravityScale = 1.0f;
        float linearDrag = 0.0f;
        float angularDrag = 0.05f;
        unsigned constraints = ConstraintNone;
        bool continuous = false;      // continuous collision detection (fast weapons)
    };

    RigidBody() = default;
    explicit RigidBody(const Def& def) : def_(def) {}
    ~RigidBody() override;

    BodyType type() const;
    void setType(BodyType t);
    float mass() const;
    void setMass(float m);
    float gravityScale() const;
    void setGravityScale(float g);
    float linearDrag() const;
    void setLinearDrag(float d);
    float angularDrag() const;
    void setAngularDrag(float d);

    Vec2 position() const;         // world position of the body's origin
    float rotation() const;        // degrees
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const; // degrees per second
    void setAngularVelocity(float degreesPerSecond);

    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec2 force, ForceMode mode = ForceMode::Force);   // in the body's own axes
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    // Kinematic moves: the body reaches the pose over the next physics step, pushing what
    // it meets on the way (dynamic bodies keep their own velocity afterwards).
    void movePosition(Vec2 worldPosition);
    void moveRotation(float degrees);

    unsigned constraints() const;
    void setConstraints(unsigned c);

    void wakeUp();
    void sleep();
    bool isAwake() const;

    b2Body* body() const { return body_; }
    PhysicsWorld& world() const;

    void onObjectChanged(unsigned flags) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    void applyMassData();

    Def def_;
    b2Body* body_ = nullptr;
    // Pending kinematic move, applied by the world around the next solver step.
    bool hasMovePos_ = false, hasMoveRot_ = false;
    Vec2 movePos_;
    float moveRot_ = 0;
    // Pose held by position constraints that Box2D cannot express directly.
    Vec2 frozenPos_;
    float frozenAngle_ = 0;
};

} // namespace eng
