#pragma once
// A 2D rigid body on a scene object. The body is created when the object first becomes
// active (or earlier, when a collider or joint asks for it) and is switched off while the
// object is inactive or the component disabled; on reactivation it starts at rest from the
// transform's pose. Its pose is written back to the object's transform after every physics
// step; setting the transform from outside teleports the body (velocity kept).
//
// Mass is exactly `mass` whatever the colliders' sizes: Box2D's density-derived mass and
// inertia are scaled to it whenever the colliders change.
//
// Constraints: FreezeRotation gives the body infinite inertia; FreezePositionX / Y are held
// by a line or point joint to the world plus a snap after each step; FreezeAll turns the body
// into an immovable (kinematic, at rest) body until the constraints are cleared, when it gets
// its own type and mass back. Frozen axes ignore velocities and moves set by code.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Joint;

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

    RigidBody();
    explicit RigidBody(const Def& def);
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
    bool isContinuous() const { return def_.continuous; }
    void setContinuous(bool on);

    Vec2 position() const;         // world position of the body's origin
    float rotation() const;        // degrees, continuous (not wrapped)
    Vec2 worldCenterOfMass() const;
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Velocity the body moved with in the last physics step. After a kinematic move of a
    // dynamic body velocity() reads the body's own velocity again; this reads what the move
    // made it do (hit strength of a dashing weapon). Equal to velocity() otherwise.
    Vec2 stepVelocity() const;
    float angularVelocity() const; // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    // Velocity of the body at a world point (linear plus the angular part).
    Vec2 velocityAtPoint(Vec2 worldPoint) const;

    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec2 force, ForceMode mode = ForceMode::Force);   // in the body's own axes
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    // Kinematic moves: the body reaches the pose over the next physics step, pushing what
    // it meets on the way. A kinematic body stops again after the step; a dynamic body gets
    // its own velocity back, so contacts and joints still act on it during the move. The
    // last call before a step wins. A move longer than Box2D allows in one step (2 m or
    // 90 degrees) is carried out as a teleport.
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
    friend class Joint;
    friend class ContactBuffer;
    void ensureBody();
    void destroyBody();
    void applyMassData();
    void applyConstraints(unsigned before);
    void rebuildAxisLock();
    void syncPoseFromTransform(bool always);
    void reattachColliders();
    bool frozenAll() const { return (def_.constraints & FreezeAll) == FreezeAll; }
    // Velocity at a point as the contacts of the last step saw it (a moved body's move).
    Vec2 stepVelocityAt(Vec2 worldPoint) const;

    Def def_;
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;   // the world that owns body_
    b2Joint* axisLock_ = nullptr;     // world joint holding FreezePositionX / Y
    // Pending kinematic move, applied by the world around the next solver step.
    bool hasMovePos_ = false, hasMoveRot_ = false, moveQueued_ = false;
    Vec2 movePos_;
    float moveRot_ = 0;
    // Velocity before a move (restored after the step) and during it (reported to contacts).
    Vec2 savedVel_, stepVel_;
    float savedAngVel_ = 0, stepAngVel_ = 0;
    long long movedStep_ = -1;
    // Pose held by position constraints that Box2D cannot express directly.
    Vec2 frozenPos_;
    float frozenAngle_ = 0;
    // Velocity set before the body exists.
    Vec2 pendingVel_;
    float pendingAngVel_ = 0;
    bool hasPendingVel_ = false;
    bool restartAtRest_ = false;      // reactivated after a deactivation
    int depth_ = 0;                   // hierarchy depth, for the write-back order
};

} // namespace eng
