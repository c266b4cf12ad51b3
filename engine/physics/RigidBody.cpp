/*
 * Keeps a scene component and its Box2D body in agreement. Settings live in def_ and are copied to
 * the body when ensureBody() builds it, so setters work before a body exists, and velocities set
 * that early wait in the pending fields. Transform changes reach the body through
 * syncPoseFromTransform(), while kinematic moves are only recorded here and queued for the world's
 * next step. Changes of type, constraints or colliders run through applyMassData(), and those of
 * type or constraints also through rebuildAxisLock(), because Box2D drops the custom mass and the
 * lock joint depends on both. Enabling, disabling, teleporting, retyping and constraining must
 * happen while the world is unlocked.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

// Box2D turns a mass of zero or less into 1, so tiny, zero and negative masses are raised to this
// floor instead.
constexpr float kMinMass = 1e-4f;
// A teleport from outside smaller than this is taken for the write-back's own rounding.
constexpr float kPoseTolerance = 1e-5f;
constexpr float kAngleTolerance = 1e-4f;   // degrees

b2BodyType toB2(BodyType t) {
    switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enum, which is treated as dynamic.
    return b2_dynamicBody;
}

} // namespace

RigidBody::RigidBody() { setListensToChanges(true); }

RigidBody::RigidBody(const Def& def) : def_(def) {
    // Stray bits are dropped so that the early-out comparison in setConstraints() works on masked
    // values on both sides.
    def_.constraints &= FreezeAll;
    setListensToChanges(true);
}

RigidBody::~RigidBody() {
    // Normally gone at onDestroy; a body made early for a joint or collider of an object
    // that never became active is removed here.
    if (world_ && body_) {
        // The registry entry goes first, so the world does not list a component whose body is
        // already destroyed.
        world_->removeBody(this);
        world_->destroyBody(body_);
    }
}

PhysicsWorld& RigidBody::world() const { return scene().physics(); }

// ------------------------------------------------------------------ lifecycle

void RigidBody::awake() { ensureBody(); }

void RigidBody::onEnable() {
    ensureBody();
    if (!body_) return;
    DUEL_ASSERT(!world_->isLocked(), "enable bodies outside the physics step");
    // Catches up with the transform before the body is enabled, so its contacts begin at the
    // current pose.
    syncPoseFromTransform(false);
    // Set only by onDisable(), so a first enable keeps the velocities applied from the pending
    // fields. A velocity set while the body is disabled is discarded here.
    if (restartAtRest_) {
        body_->SetLinearVelocity(b2Vec2(0, 0));
        body_->SetAngularVelocity(0);
        restartAtRest_ = false;
    }
    body_->SetEnabled(true);
}

void RigidBody::onDisable() {
    if (!body_) return;
    DUEL_ASSERT(!world_->isLocked(), "disable bodies outside the physics step");
    body_->SetEnabled(false);
    // A move requested before the disable must not take effect after a later enable.
    hasMovePos_ = hasMoveRot_ = false;
    restartAtRest_ = true;
}

void RigidBody::onDestroy() { destroyBody(); }

// Safe to call repeatedly: does nothing once a body exists or the component is destroyed. Callers
// must therefore still check body_ afterwards.
void RigidBody::ensureBody() {
    if (body_ || isDestroyed()) return;
    PhysicsWorld& w = world();
    b2BodyDef d;
    // Only a dynamic body needs swapping when fully frozen. def_.type keeps the real type for the
    // later release.
    d.type = frozenAll() && def_.type == BodyType::Dynamic ? b2_kinematicBody : toB2(def_.type);
    Vec3 p = transform().position();
    float angle = transform().angle();
    d.position.Set(p.x, p.y);
    d.angle = angle * kDeg2Rad;
    d.gravityScale = def_.gravityScale;
    d.linearDamping = def_.linearDrag;
    d.angularDamping = def_.angularDrag;
    d.bullet = def_.continuous;
    d.fixedRotation = (def_.constraints & FreezeRotation) != 0;
    // A body built early for an inactive object starts disabled, and onEnable() switches it on.
    d.enabled = isActiveAndEnabled();
    // Box2D hands this pointer back with the body, so the body must not outlive the component.
    d.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = w.createBody(d);
    world_ = &w;
    w.addBody(this);
    frozenPos_ = {p.x, p.y};
    frozenAngle_ = angle;
    // Applied through the setters, which need body_ to be set already and which filter frozen
    // axes: a pending (3, 4) with X frozen becomes (0, 4). A fully frozen body drops the pending
    // values.
    if (hasPendingVel_ && !frozenAll()) {
        setVelocity(pendingVel_);
        setAngularVelocity(pendingAngVel_);
    }
    hasPendingVel_ = false;
    applyMassData();
    rebuildAxisLock();
    reattachColliders();
}

// Clearing body_ makes a second call, or the destructor after onDestroy(), do nothing.
void RigidBody::destroyBody() {
    if (!body_) return;
    PhysicsWorld* w = world_;
    w->removeBody(this);
    // The axis lock goes with the body (Box2D removes the joints of a destroyed body).
    axisLock_ = nullptr;
    w->destroyBody(body_);
    body_ = nullptr;
    world_ = nullptr;
}

void RigidBody::reattachColliders() {
    // Colliders built before this body existed hang on another body (or their own static
    // one): move the ones for which this is now the nearest body.
    object().forEachComponentInChildren<Collider>(
        [this](Collider& c) {
            // Skips colliders already on this body and those that have built nothing yet.
            if (c.attached_ == this || (c.fixtures_.empty() && !c.ownStatic_)) return;
            // A collider below a nested body stays with that nearer one.
            if (c.findBody() != this) return;
            // Remembered before the fixtures are rebuilt, since the old body has lost shapes and
            // needs its mass scaled again.
            RigidBody* old = c.attached_;
            c.destroyFixtures(false);
            c.create();
            if (old && old->body_) old->applyMassData();
        },
        true);
}

// Starts from the density-derived values and scales them to the configured mass. With a derived
// mass of 4 and inertia of 2, a mass of 2 gives a factor of 0.5 and an inertia of 1; the centre of
// mass stays put. Must be called again after SetType() or SetFixedRotation(), as both make Box2D
// recompute mass from densities.
void RigidBody::applyMassData() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    float m = def_.mass > kMinMass ? def_.mass : kMinMass;
    if (md.mass > 0 && md.I > 0) {
        // Scaling every density by one factor scales the inertia about the origin by it too.
        md.I *= m / md.mass;
        float offset2 = m * b2Dot(md.center, md.center);
        // A small shape far from the origin: keep Box2D's invariant of a positive central inertia.
        if (!(md.I - offset2 > 0)) md.I = offset2 + 1e-6f * m;
    }
    md.mass = m;
    body_->SetMassData(&md);
}

void RigidBody::syncPoseFromTransform(bool always) {
    if (!body_) return;
    Vec3 p = transform().position();
    float a = transform().angle();
    b2Vec2 cur = body_->GetPosition();
    float curDeg = body_->GetAngle() * kRad2Deg;
    // Takes the shortest turn from the body's unwrapped angle: a body at 370 degrees with a
    // transform at 20 turns by 10 and ends at 380, not 20.
    float dA = Quat::wrapDegrees(a - curDeg);
    // Without this early-out, the pose written back after a step would return as a teleport and
    // wake the body.
    if (!always && std::fabs(p.x - cur.x) <= kPoseTolerance && std::fabs(p.y - cur.y) <= kPoseTolerance &&
        std::fabs(dA) <= kAngleTolerance)
        return;
    DUEL_ASSERT(!world_->isLocked(), "move objects with bodies outside the physics step");
    // Keep the body's angle continuous: hinge angles are measured from it.
    float angle = (curDeg + dA) * kDeg2Rad;
    body_->SetTransform(b2Vec2(p.x, p.y), angle);
    // SetTransform() does not wake a sleeping body by itself.
    body_->SetAwake(true);
    // The held point follows the teleport; otherwise the next snap or the old joint would pull the
    // body back.
    frozenPos_ = {p.x, p.y};
    frozenAngle_ = curDeg + dA;
    if (axisLock_) rebuildAxisLock();
}

void RigidBody::onObjectChanged(unsigned flags) {
    // A parent change comes with ScaleChanged; the write-back order depends on the parents.
    if (flags & ScaleChanged) {
        if (world_) world_->bodyOrderChanged();
    }
    if ((flags & PoseChanged) && body_) syncPoseFromTransform(false);
}

// ------------------------------------------------------------------ settings

BodyType RigidBody::type() const { return def_.type; }

void RigidBody::setType(BodyType t) {
    if (def_.type == t) return;
    def_.type = t;
    if (!body_) return;
    DUEL_ASSERT(!world_->isLocked(), "change body types outside the physics step");
    // A fully frozen body asked to be dynamic stays kinematic until applyConstraints() releases
    // it.
    if (!(frozenAll() && t == BodyType::Dynamic)) body_->SetType(toB2(t));
    else body_->SetType(b2_kinematicBody);
    applyMassData();
    rebuildAxisLock();
}

float RigidBody::mass() const { return def_.mass; }

// Stores the raw value, which mass() returns even when it is below the floor. On a body that is
// not dynamic right now, it takes effect when the body becomes dynamic.
void RigidBody::setMass(float m) {
    def_.mass = m;
    applyMassData();
}

float RigidBody::gravityScale() const { return def_.gravityScale; }

void RigidBody::setGravityScale(float g) {
    def_.gravityScale = g;
    if (body_) body_->SetGravityScale(g);
}

float RigidBody::linearDrag() const { return def_.linearDrag; }

void RigidBody::setLinearDrag(float d) {
    def_.linearDrag = d;
    if (body_) body_->SetLinearDamping(d);
}

float RigidBody::angularDrag() const { return def_.angularDrag; }

void RigidBody::setAngularDrag(float d) {
    def_.angularDrag = d;
    if (body_) body_->SetAngularDamping(d);
}

void RigidBody::setContinuous(bool on) {
    def_.continuous = on;
    if (body_) body_->SetBullet(on);
}

// ------------------------------------------------------------------ state

Vec2 RigidBody::position() const {
    if (body_) return fromB2(body_->GetPosition());
    Vec3 p = transform().position();
    return {p.x, p.y};
}

float RigidBody::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().angle(); }

Vec2 RigidBody::worldCenterOfMass() const { return body_ ? fromB2(body_->GetWorldCenter()) : position(); }

// Before the body exists this returns the pending value unfiltered, so a frozen axis can still
// read as non-zero.
Vec2 RigidBody::velocity() const {
    if (body_) return fromB2(body_->GetLinearVelocity());
    return hasPendingVel_ ? pendingVel_ : Vec2{};
}

Vec2 RigidBody::stepVelocity() const {
    // stepVel_ counts only for the step it was recorded in. movedStep_ starts at -1 and the step
    // count at 0, so a body that has never been moved falls through to velocity().
    if (body_ && world_ && movedStep_ == world_->stepCount()) return stepVel_;
    return velocity();
}

void RigidBody::setVelocity(Vec2 v) {
    if (!body_) {
        pendingVel_ = v;
        hasPendingVel_ = true;
        return;
    }
    // A fully frozen body is normally kinematic, and a kinematic body with a velocity would drift.
    if (frozenAll()) return;
    if (def_.constraints & FreezePositionX) v.x = 0;
    if (def_.constraints & FreezePositionY) v.y = 0;
    body_->SetLinearVelocity(toB2(v));
}

float RigidBody::angularVelocity() const {
    if (body_) return body_->GetAngularVelocity() * kRad2Deg;
    return hasPendingVel_ ? pendingAngVel_ : 0.0f;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    if (!body_) {
        pendingAngVel_ = degreesPerSecond;
        hasPendingVel_ = true;
        return;
    }
    if (def_.constraints & FreezeRotation) return;
    body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vec2 RigidBody::velocityAtPoint(Vec2 worldPoint) const {
    if (!body_) return {};
    return fromB2(body_->GetLinearVelocityFromWorldPoint(toB2(worldPoint)));
}

Vec2 RigidBody::stepVelocityAt(Vec2 worldPoint) const {
    if (!body_) return {};
    // During the step Box2D's velocity is the move itself.
    if (world_ && !world_->isLocked() && movedStep_ == world_->stepCount()) {
        // Moved in the last step: what the body did, not the velocity restored after it.
        b2Vec2 r = toB2(worldPoint) - body_->GetWorldCenter();
        // Linear velocity plus the turn about the centre of mass, so stepAngVel_ has to be in
        // radians per second. With (1, 0), 2 rad/s and r = (0, 0.5), the result is (1 - 2 * 0.5,
        // 0) = (0, 0).
        return {stepVel_.x - stepAngVel_ * r.y, stepVel_.y + stepAngVel_ * r.x};
    }
    return velocityAtPoint(worldPoint);
}

// ------------------------------------------------------------------ forces and moves

void RigidBody::addForce(Vec2 force, ForceMode mode) {
    // Unlike velocities, forces applied before the body exists are lost, not kept.
    if (!body_) return;
    if (mode == ForceMode::Force) body_->ApplyForceToCenter(toB2(force), true);
    else body_->ApplyLinearImpulseToCenter(toB2(force), true);
}

void RigidBody::addRelativeForce(Vec2 force, ForceMode mode) {
    if (!body_) return;
    // Rotates from body to world axes: at 90 degrees, (1, 0) becomes (0, 1).
    addForce(fromB2(b2Mul(body_->GetTransform().q, toB2(force))), mode);
}

void RigidBody::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Force) body_->ApplyForce(toB2(force), toB2(worldPoint), true);
    else body_->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
}

void RigidBody::addTorque(float torque, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Force) body_->ApplyTorque(torque, true);
    else body_->ApplyAngularImpulse(torque, true);
}

void RigidBody::movePosition(Vec2 worldPosition) {
    if (!body_ || frozenAll()) return;
    movePos_ = worldPosition;
    hasMovePos_ = true;
    world_->queueMove(this);
}

void RigidBody::moveRotation(float degrees) {
    // Testing the rotation bit also covers a fully frozen body.
    if (!body_ || (def_.constraints & FreezeRotation)) return;
    moveRot_ = degrees;
    hasMoveRot_ = true;
    world_->queueMove(this);
}

// ------------------------------------------------------------------ constraints

unsigned RigidBody::constraints() const { return def_.constraints; }

void RigidBody::setConstraints(unsigned c) {
    c &= FreezeAll;
    if (c == def_.constraints) return;
    unsigned before = def_.constraints;
    def_.constraints = c;
    // Without a body the new bits just wait in def_ for ensureBody().
    if (body_) applyConstraints(before);
}

void RigidBody::applyConstraints(unsigned before) {
    DUEL_ASSERT(!world_->isLocked(), "change constraints outside the physics step");
    const bool wasAll = (before & FreezeAll) == FreezeAll;
    const unsigned c = def_.constraints;
    const Vec2 here = fromB2(body_->GetPosition());
    if (frozenAll()) {
        // Immovable until released: no contact, joint or force can shift a kinematic body at rest.
        frozenPos_ = here;
        frozenAngle_ = body_->GetAngle() * kRad2Deg;
        // Static and kinematic bodies keep their type. The velocities are zeroed next because a
        // kinematic body would keep travelling with them.
        if (body_->GetType() == b2_dynamicBody) body_->SetType(b2_kinematicBody);
        body_->SetLinearVelocity(b2Vec2(0, 0));
        body_->SetAngularVelocity(0);
        hasMovePos_ = hasMoveRot_ = false;
        // Full freeze counts as not partial, so this removes any axis joint left from before.
        rebuildAxisLock();
        return;
    }
    // The type must come back before applyMassData(), which ignores bodies that are not dynamic.
    if (wasAll) body_->SetType(toB2(def_.type));
    body_->SetFixedRotation((c & FreezeRotation) != 0);
    applyMassData();
    // A newly frozen axis holds where the body stands now.
    if ((c & FreezePositionX) && !(before & FreezePositionX) && !wasAll) frozenPos_.x = here.x;
    // An axis that was already frozen keeps its old held value. With X held at 2 and the body at
    // (2.01, 7), also freezing Y holds (2, 7).
    if ((c & FreezePositionY) && !(before & FreezePositionY) && !wasAll) frozenPos_.y = here.y;
    if (wasAll) frozenPos_ = here;
    rebuildAxisLock();
}

void RigidBody::rebuildAxisLock() {
    if (!body_ || !world_) return;
    if (axisLock_) {
        world_->destroyJoint(axisLock_);
        axisLock_ = nullptr;
    }
    const unsigned axes = def_.constraints & FreezePosition;
    const bool partial = axes != 0 && !frozenAll() && def_.type != BodyType::Static;
    // Also called with false, which takes the body off the world's list once no partial freeze
    // remains.
    world_->setAxisLocked(this, partial);
    // Kinematic bodies need no joint: the snap after each step holds them.
    if (!partial || body_->GetType() != b2_dynamicBody) return;
    b2Body* ground = world_->groundBody();
    b2Vec2 at(frozenPos_.x, frozenPos_.y);
    // Both axes held without a full freeze means rotation is free, which a point joint allows.
    if (axes == FreezePosition) {
        b2RevoluteJointDef d;
        d.Initialize(ground, body_, at);
        axisLock_ = world_->createJoint(d);
    } else {
        // A line through the held point along the free axis.
        b2WheelJointDef d;
        b2Vec2 freeAxis = (axes & FreezePositionX) ? b2Vec2(0, 1) : b2Vec2(1, 0);
        d.Initialize(ground, body_, body_->GetPosition(), freeAxis);
        // Initialize() put the line through the body's current position. Moving the ground anchor
        // to the held point corrects drift: with X held at 2 and the body at 2.01, the line stays
        // at x = 2.
        d.localAnchorA = at;
        // No spring, so the body slides freely along the open axis.
        d.stiffness = 0;
        d.damping = 0;
        axisLock_ = world_->createJoint(d);
    }
}

// ------------------------------------------------------------------ sleep

void RigidBody::wakeUp() {
    if (body_) body_->SetAwake(true);
}

void RigidBody::sleep() {
    // Box2D zeroes the velocities and pending forces of a body put to sleep, so waking it does not
    // resume its motion.
    if (body_) body_->SetAwake(false);
}

bool RigidBody::isAwake() const { return body_ && body_->IsAwake(); }

} // namespace eng
