#pragma once
// Joints between the rigid body on this object and a connected body (or the world when
// none is set). A joint is created when its object becomes active and removed while it is
// inactive or the component is disabled; disabling and re-enabling re-creates it, which is
// how a weapon is let go and caught again.
//
// Auto-configured values (the connected anchor, a distance, a hinge's reference angle) are
// measured from the bodies' poses the first time the joint is built with a given connected
// body, and kept across re-creations: a weapon caught again is pulled back to where it was
// held, with its limits meaning what they meant. Setting another connected body, or calling
// resetAutoConfiguration(), measures them again at the next build.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class b2Joint;
class b2Body;
struct b2DistanceJointDef;

namespace eng {

class RigidBody;
class PhysicsWorld;

class Joint : public Component {
public:
    ~Joint() override;

    RigidBody* connectedBody() const { return connected_; }
    void setConnectedBody(RigidBody* rb);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    // Anchor on this body and on the connected body, each in that body's local space
    // (world space for the connected anchor when there is no connected body). Moving an
    // anchor at run time rebuilds the joint with it.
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
    // Forgets the auto-configured values; the next build measures them again.
    void resetAutoConfiguration();
    // World positions of the two anchors (equal while the joint holds).
    Vec2 worldAnchor() const;
    Vec2 worldConnectedAnchor() const;

protected:
    virtual b2Joint* build() = 0;   // creates the Box2D joint from the fields
    // Pushes plain fields changed by code since the last step into the live joint.
    virtual void syncFields() {}
    virtual bool hasLiveFields() const { return false; }
    b2Body* ownBody() const;
    b2Body* otherBody() const;     // connected body, or the world's ground body
    // The connected anchor to build with, auto-configured if asked for.
    Vec2 resolveConnectedAnchor();
    // Bodies, anchors, collision flag and user data of a distance or spring joint, with the
    // distance measured from the poses at the first build when asked for; returns the
    // length to build with (never below the solver's slop).
    float fillDistanceDef(b2DistanceJointDef& d, float& distance, bool autoConfigureDistance);
    PhysicsWorld& physicsWorld() const;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void destroyJoint();
    void create();

    RigidBody* connected_ = nullptr;
    RigidBody* own_ = nullptr;
    bool enableCollision_ = false;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    b2Joint* joint_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    bool anchorConfigured_ = false;   // connectedAnchor_ was measured for connected_
    bool configured_ = false;         // subclass auto values were measured for connected_

private:
    friend class PhysicsWorld;
};

class HingeJoint : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointLimits limits() const { return limits_; }
    void setLimits(JointLimits l);
    bool useMotor() const { return useMotor_; }
    void setMotor(JointMotor m);
    void setUseMotor(bool on);
    JointMotor motor() const { return motor_; }
    // Angle of this body relative to the connected body, degrees, from the angle at creation.
    float jointAngle() const;
    float jointSpeed() const;   // degrees per second
    float referenceAngle() const { return referenceAngle_; }   // degrees
protected:
    b2Joint* build() override;
private:
    bool useLimits_ = false;
    JointLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
    float referenceAngle_ = 0;
};

// A rod of fixed length, or with maxDistanceOnly a rope that goes slack below it, from
// the anchor to the connected anchor (by default the connected body's origin, or the world
// origin). Changes of the fields take effect at the next step.
class DistanceJoint : public Joint {
public:
    DistanceJoint() { autoConfigureConnectedAnchor = false; }
    float distance = 1;
    bool autoConfigureDistance = true;
    bool maxDistanceOnly = false;   // a rope: slack below the distance
protected:
    b2Joint* build() override;
    void syncFields() override;
    bool hasLiveFields() const override { return true; }
private:
    float appliedDistance_ = -1;
    bool appliedMaxOnly_ = false;
};

// A spring towards `distance` between the anchors (the connected one by default at the
// connected body's origin, or the world origin); a frequency of 0 makes it rigid. Field
// changes take effect at the next step.
class SpringJoint : public Joint {
public:
    SpringJoint() { autoConfigureConnectedAnchor = false; }
    float distance = 1;
    bool autoConfigureDistance = true;
    float frequency = 1;       // Hz
    float dampingRatio = 0;
protected:
    b2Joint* build() override;
    void syncFields() override;
    bool hasLiveFields() const override { return true; }
private:
    float appliedDistance_ = -1, appliedFrequency_ = -1, appliedDamping_ = -1;
};

// Welds the two bodies in their relative pose at creation; a frequency above 0 softens the
// angular hold. Field changes take effect at the next step.
class FixedJoint : public Joint {
public:
    float frequency = 0;       // 0 = rigid
    float dampingRatio = 0;
protected:
    b2Joint* build() override;
    void syncFields() override;
    bool hasLiveFields() const override { return true; }
private:
    float referenceAngle_ = 0;    // radians
    float appliedFrequency_ = -1, appliedDamping_ = -1;
};

} // namespace eng
