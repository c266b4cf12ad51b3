/*
 * Ties a body to another one, or to the world's ground body, through a Box2D joint that lives from
 * create() to destroyJoint(). Enabling calls create(), which makes sure the bodies exist and lets
 * the subclass's build() fill in the definition. The first build may measure the connected anchor,
 * reference angle or distance from the current pose, and flags keep those values for later
 * rebuilds. Settings that Box2D can change in place reach the live joint through the hinge's
 * setters or syncFields(); the others go through recreate().
 */
#include "engine/physics/Joint.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace eng {

Joint::~Joint() {
    // Normally removed at onDisable; this only catches a joint whose object never ran it.
    if (world_ && joint_) {
        world_->removeJoint(this);
        world_->destroyJoint(joint_);
    }
}

PhysicsWorld& Joint::physicsWorld() const { return scene().physics(); }

b2Body* Joint::ownBody() const { return own_ ? own_->body_ : nullptr; }

// Without a connected body the joint holds on to the ground body. A connected body that has no
// Box2D body gives null instead, and create() then gives up.
b2Body* Joint::otherBody() const { return connected_ ? connected_->body_ : physicsWorld().groundBody(); }

void Joint::awake() {
    own_ = getComponent<RigidBody>();
    if (!own_)
        logError("physics",
                 "the joint on '" + gameObject()->name() + "' needs a rigid body on the same object");
}

void Joint::onEnable() { create(); }
void Joint::onDisable() { destroyJoint(); }
void Joint::onDestroy() { destroyJoint(); }

void Joint::create() {
    if (joint_ || !isActiveAndEnabled() || !own_) return;
    // No joint is live here, so a world remembered from an earlier create() is dropped if the
    // object now belongs to another scene. It is set again only once build() has succeeded.
    if (world_ != &physicsWorld()) world_ = nullptr;
    own_->ensureBody();
    if (connected_) {
        if (connected_->isDestroyed()) return;   // nothing left to hold on to
        connected_->ensureBody();
    }
    b2Body* a = ownBody();
    b2Body* b = otherBody();
    // Box2D asserts that a joint's two bodies differ, so a body connected to itself gets no joint.
    if (!a || !b || a == b) return;
    PhysicsWorld& w = physicsWorld();
    DUEL_ASSERT(!w.isLocked(), "create joints outside the physics step");
    joint_ = build();
    if (!joint_) return;
    world_ = &w;
    w.addJoint(this);
}

void Joint::destroyJoint() {
    if (!joint_) return;
    // Uses the world that made the joint, not the scene's current one. Clearing joint_ afterwards
    // turns a second call, such as onDestroy after onDisable, into a no-op.
    world_->removeJoint(this);
    world_->destroyJoint(joint_);
    joint_ = nullptr;
}

// Needed for the anchors, the connected body and the collision flag, which Box2D fixes when a
// joint is made. The configured flags survive, so measured values are kept unless the caller
// cleared them first.
void Joint::recreate() {
    destroyJoint();
    create();
}

void Joint::resetAutoConfiguration() {
    anchorConfigured_ = false;
    configured_ = false;
}

void Joint::setConnectedBody(RigidBody* rb) {
    if (rb == connected_) return;
    connected_ = rb;
    // Values measured against the old body do not fit the new one. They must be cleared before
    // recreate(), whose build() then measures again.
    resetAutoConfiguration();
    if (joint_) recreate();
}

void Joint::setEnableCollision(bool on) {
    if (on == enableCollision_) return;
    enableCollision_ = on;
    if (joint_) recreate();
}

void Joint::setAnchor(Vec2 a) {
    if (a == anchor_) return;
    anchor_ = a;
    if (joint_) recreate();
}

void Joint::setConnectedAnchor(Vec2 a) {
    connectedAnchor_ = a;
    anchorConfigured_ = true;   // set on purpose: no longer measured
    if (joint_) recreate();
}

Vec2 Joint::resolveConnectedAnchor() {
    if (autoConfigureConnectedAnchor && !anchorConfigured_) {
        // Picks the point of the other body that lies under this anchor now, so the joint starts
        // without a pull. With the anchor at world (5, 1) and an unrotated other body at (3, 0),
        // the result is (2, 1).
        b2Vec2 w = ownBody()->GetWorldPoint(toB2(anchor_));
        connectedAnchor_ = fromB2(otherBody()->GetLocalPoint(w));
        anchorConfigured_ = true;
    }
    return connectedAnchor_;
}

Vec2 Joint::worldAnchor() const {
    if (b2Body* b = ownBody()) return fromB2(b->GetWorldPoint(toB2(anchor_)));
    return transform().transformPoint({anchor_.x, anchor_.y, 0}).xy();
}

Vec2 Joint::worldConnectedAnchor() const {
    if (b2Body* b = otherBody()) return fromB2(b->GetWorldPoint(toB2(connectedAnchor_)));
    return connectedAnchor_;
}

// ------------------------------------------------------------------ hinge

b2Joint* HingeJoint::build() {
    b2RevoluteJointDef d;
    // Box2D's angle is body B's relative to body A: B is this body, A the connected one.
    d.bodyA = otherBody();
    d.bodyB = ownBody();
    d.localAnchorA = toB2(resolveConnectedAnchor());
    d.localAnchorB = toB2(anchor_);
    if (!configured_) {
        // Makes the pose at the first build read as angle 0, in degrees. With this body at 30 and
        // the other at 10 the reference is 20; once this body turns to 50, the joint angle is 50 -
        // 10 - 20 = 20.
        referenceAngle_ = (d.bodyB->GetAngle() - d.bodyA->GetAngle()) * kRad2Deg;
        configured_ = true;
    }
    d.referenceAngle = referenceAngle_ * kDeg2Rad;
    d.enableLimit = useLimits_;
    d.lowerAngle = limits_.min * kDeg2Rad;
    d.upperAngle = limits_.max * kDeg2Rad;
    d.enableMotor = useMotor_;
    d.motorSpeed = motor_.motorSpeed * kDeg2Rad;
    d.maxMotorTorque = motor_.maxMotorTorque;
    d.collideConnected = enableCollision_;
    // Stored as a Joint pointer, as in fillDistanceDef(), so the number must be cast back to Joint
    // and not to a subclass.
    d.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint*>(this));
    return physicsWorld().createJoint(d);
}

void HingeJoint::setUseLimits(bool on) {
    useLimits_ = on;
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->EnableLimit(on);
}

void HingeJoint::setLimits(JointLimits l) {
    if (l.min > l.max) {
        logWarn("physics", "hinge limits on '" + gameObject()->name() + "' given upside down; swapped");
        // Box2D asserts that the lower limit is not above the upper one; 40 and -10 become -10 and
        // 40.
        std::swap(l.min, l.max);
    }
    limits_ = l;
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->SetLimits(l.min * kDeg2Rad, l.max * kDeg2Rad);
}

void HingeJoint::setUseMotor(bool on) {
    useMotor_ = on;
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->EnableMotor(on);
}

void HingeJoint::setMotor(JointMotor m) {
    // Direction comes from the sign of motorSpeed alone; Box2D uses the torque as a symmetric
    // bound, which must not be negative.
    m.maxMotorTorque = std::fabs(m.maxMotorTorque);
    motor_ = m;
    if (!joint_) return;
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    j->SetMotorSpeed(m.motorSpeed * kDeg2Rad);
    j->SetMaxMotorTorque(m.maxMotorTorque);
}

float HingeJoint::jointAngle() const {
    if (joint_) return static_cast<const b2RevoluteJoint*>(joint_)->GetJointAngle() * kRad2Deg;
    if (!own_) return 0;
    // Without a live joint the angle comes from the bodies themselves, with a missing connected
    // body counted as angle 0.
    return own_->rotation() - (connected_ ? connected_->rotation() : 0.0f) - referenceAngle_;
}

float HingeJoint::jointSpeed() const {
    if (joint_) return static_cast<const b2RevoluteJoint*>(joint_)->GetJointSpeed() * kRad2Deg;
    if (!own_) return 0;
    return own_->angularVelocity() - (connected_ ? connected_->angularVelocity() : 0.0f);
}

// ------------------------------------------------------------------ distance and spring

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();

float measuredDistance(b2Body* a, Vec2 anchorA, b2Body* b, Vec2 anchorB) {
    return (a->GetWorldPoint(toB2(anchorA)) - b->GetWorldPoint(toB2(anchorB))).Length();
}

// Box2D's distance joint is rigid with equal limits and a rope or spring with a range.
void setRigid(b2DistanceJoint* j, float length) {
    // Box2D keeps min at or below max in each setter, so min drops first to make room. Going from
    // 5 to 3, setting max first would leave it at 5; this way max becomes 3 and min follows.
    j->SetMinLength(b2_linearSlop);
    j->SetMaxLength(length);
    j->SetMinLength(length);
    j->SetLength(length);
}

} // namespace

float Joint::fillDistanceDef(b2DistanceJointDef& d, float& distance, bool autoConfigureDistance) {
    d.bodyA = ownBody();
    d.bodyB = otherBody();
    d.localAnchorA = toB2(anchor_);
    d.localAnchorB = toB2(resolveConnectedAnchor());
    if (autoConfigureDistance && !configured_) {
        // Runs after resolveConnectedAnchor(), since it needs the final connectedAnchor_. The
        // result goes into the caller's public field: anchors at world (0, 0) and (3, 4) set
        // distance to 5.
        distance = measuredDistance(d.bodyA, anchor_, d.bodyB, connectedAnchor_);
        configured_ = true;
    }
    d.collideConnected = enableCollision_;
    d.userData.pointer = reinterpret_cast<uintptr_t>(this);
    float length = std::max(distance, b2_linearSlop);
    d.length = length;
    return length;
}

b2Joint* DistanceJoint::build() {
    b2DistanceJointDef d;
    float length = fillDistanceDef(d, distance, autoConfigureDistance);
    // A min below max gives a rope that can go slack; equal limits give a rigid rod.
    d.minLength = maxDistanceOnly ? 0.0f : length;
    d.maxLength = length;
    appliedDistance_ = distance;
    appliedMaxOnly_ = maxDistanceOnly;
    return physicsWorld().createJoint(d);
}

void DistanceJoint::syncFields() {
    // Compares the raw field, not the clamped length, so a distance below the linear slop is
    // applied once and not at every call.
    if (!joint_ || (distance == appliedDistance_ && maxDistanceOnly == appliedMaxOnly_)) return;
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    float length = std::max(distance, b2_linearSlop);
    if (maxDistanceOnly) {
        j->SetMinLength(b2_linearSlop);
        j->SetMaxLength(length);
        j->SetLength(length);
    } else {
        setRigid(j, length);
    }
    // The length setters do not wake anything, and a sleeping pair would not react to the new
    // length.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
    appliedDistance_ = distance;
    appliedMaxOnly_ = maxDistanceOnly;
}

b2Joint* SpringJoint::build() {
    b2DistanceJointDef d;
    float length = fillDistanceDef(d, distance, autoConfigureDistance);
    if (frequency > 0) {
        // Turns hertz and damping ratio into Box2D's stiffness using the bodies' masses: 2 Hz for
        // a 1 kg body tied to the ground gives about 158. The wide limits below are what let the
        // spring act, as equal ones would make it rigid.
        b2LinearStiffness(d.stiffness, d.damping, frequency, dampingRatio, d.bodyA, d.bodyB);
        d.minLength = 0;
        d.maxLength = kUnbounded;
    } else {
        d.minLength = d.maxLength = length;
    }
    appliedDistance_ = distance;
    appliedFrequency_ = frequency;
    appliedDamping_ = dampingRatio;
    return physicsWorld().createJoint(d);
}

void SpringJoint::syncFields() {
    bool same = distance == appliedDistance_ && frequency == appliedFrequency_;
    if (!joint_ || (same && dampingRatio == appliedDamping_)) return;
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    float length = std::max(distance, b2_linearSlop);
    if (frequency > 0) {
        float k = 0, c = 0;
        b2LinearStiffness(k, c, frequency, dampingRatio, j->GetBodyA(), j->GetBodyB());
        j->SetMinLength(b2_linearSlop);
        j->SetMaxLength(kUnbounded);
        j->SetLength(length);
        j->SetStiffness(k);
        j->SetDamping(c);
    } else {
        j->SetStiffness(0);
        j->SetDamping(0);
        setRigid(j, length);
    }
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
    appliedDistance_ = distance;
    appliedFrequency_ = frequency;
    appliedDamping_ = dampingRatio;
}

// ------------------------------------------------------------------ fixed

b2Joint* FixedJoint::build() {
    b2WeldJointDef d;
    d.bodyA = otherBody();
    d.bodyB = ownBody();
    d.localAnchorA = toB2(resolveConnectedAnchor());
    d.localAnchorB = toB2(anchor_);
    if (!configured_) {
        // Kept in radians, unlike the hinge's reference angle, so it goes into the definition
        // unconverted.
        referenceAngle_ = d.bodyB->GetAngle() - d.bodyA->GetAngle();
        configured_ = true;
    }
    d.referenceAngle = referenceAngle_;
    // Frequency softens only the rotation; the anchors stay rigidly together. At 0 the stiffness
    // stays 0, which a weld joint takes as rigid rotation too.
    if (frequency > 0) b2AngularStiffness(d.stiffness, d.damping, frequency, dampingRatio, d.bodyA, d.bodyB);
    d.collideConnected = enableCollision_;
    d.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint*>(this));
    appliedFrequency_ = frequency;
    appliedDamping_ = dampingRatio;
    return physicsWorld().createJoint(d);
}

void FixedJoint::syncFields() {
    if (!joint_ || (frequency == appliedFrequency_ && dampingRatio == appliedDamping_)) return;
    auto* j = static_cast<b2WeldJoint*>(joint_);
    float k = 0, c = 0;
    // With frequency 0 the zeros are still passed on, turning a soft joint back into a rigid one.
    if (frequency > 0) b2AngularStiffness(k, c, frequency, dampingRatio, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(k);
    j->SetDamping(c);
    appliedFrequency_ = frequency;
    appliedDamping_ = dampingRatio;
}

} // namespace eng
