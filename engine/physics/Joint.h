#pragma once
// Joints between the rigid body on this object and a connected body (or the world when
// none is set). A joint is created when its object becomes active and removed while it is
// inactive or the component is disabled; disabling and re-enabling re-creates it, which is
// how a weapon is let go and caught again.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class b2Joint;

namespace eng {

class RigidBody;

class Joint : public Component {
public:
    RigidBody* connectedBody() const { return connected_; }
    void setConnectedBody(RigidBody* rb);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    // Anchor on this body and on the connected body, each in that body's local space.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 a);
    // When set, the connected anchor is computed at creation so that the joint starts
    // where the two bodies stand.
    bool autoConfigureConnectedAnchor = true;

    b2Joint* joint() const { return joint_; }
    // Removes the Box2D joint now and builds it again from the current fields.
    void recreate();

protected:
    virtual b2Joint* build() = 0;   // creates the Box2D joint from the fields
    b2Body* ownBody() const;
    b2Body* otherBody() const;     // connected body, or the world's ground body
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void destroyJoint();

    RigidBody* connected_ = nullptr;
    bool enableCollision_ = false;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    b2Joint* joint_ = nullptr;
};

class HingeJoint : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointLimits limits() const { return limits_; }
    void setLimits(JointLimits l);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor motor() const { return motor_; }
    void setMotor(JointMotor m);
    // Angle of this body relative to the connected body, degrees, from the angle at creation.
    float jointAngle() const;
    float jointSpeed() const;   // degrees per second
protected:
    b2Joint* build() override;
private:
    bool useLimits_ = false;
    JointLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
    float referenceAngle_ = 0;
};

class DistanceJoint : public Joint {
public:
    float distance = 1;
    bool autoConfigureDistance = true;
    bool maxDistanceOnly = false;   // a rope: slack below the distance
protected:
    b2Joint* build() override;
};

class SpringJoint : public Joint {
public:
    float distance = 1;
    bool autoConfigureDistance = true;
    float frequency = 1;       // Hz
    float dampingRatio = 0;
protected:
    b2Joint* build() override;
};

class FixedJoint : public Joint {
public:
    float frequency = 0;       // 0 = rigid
    float dampingRatio = 0;
protected:
    b2Joint* build() override;
};

} // namespace eng
