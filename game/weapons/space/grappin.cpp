#include "game/weapons/space/grappin.h"

#include <cmath>

#include "engine/core/Collision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/Layers.h"

namespace game {

namespace {

// The body a look's force goes to: its own, or the one its colliders ride on.
eng::RigidBody* bodyOf(eng::SceneObject* o) {
    if (!o) return nullptr;
    if (auto* rb = o->getComponent<eng::RigidBody>()) return rb;
    return o->getComponentInParent<eng::RigidBody>();
}

// Walls, floors, bounce surfaces, weapons and fighters hold the hook.
bool isAnchor(const eng::SceneObject& o) {
    for (const char* tag : {tags::Wall, tags::Bounce, tags::Ground, tags::Weapon, "blue", "red"})
        if (o.compareTag(tag)) return true;
    const int layer = o.layer();
    return layer == layers::RedParts || layer == layers::BlueParts || layer == layers::Catchable;
}

void setColliders(eng::SceneObject* o, bool on) {
    if (o) o->forEachComponent<eng::Collider>([on](eng::Collider& c) { c.setEnabled(on); });
}

} // namespace

void grappin::start() {
    // 1. The common start: the sound, the configuration, the own body, the side's driver.
    frameStart(true);
    brasBody_ = bras ? bras->getComponent<eng::RigidBody>() : nullptr;
    staticBody_ = bodyOf(GrabStatic);
    shootBody_ = GrabShoot ? GrabShoot->getComponent<eng::RigidBody>() : nullptr;
    if (rb) {
        heldLinearDrag_ = rb->linearDrag();
        heldAngularDrag_ = rb->angularDrag();
    }
    // 2. The flying hook put away, the rope rolled up.
    setColliders(GrabShoot, false);
    show(GrabShoot, false);
    if (shootBody_) shootBody_->setConstraints(eng::FreezeAll);
    if (filDuGrappin) filDuGrappin->gameObject()->setActive(false);
    isGrab = true;
}

eng::Vec3 grappin::weaponPosition() const { return transform().position(); }

void grappin::setRope(eng::Vec3 end) {
    if (!filDuGrappin) return;
    eng::Vec3 from = weaponPosition();
    filDuGrappin->setPosition(0, {from.x, from.y, kRopeZ});
    filDuGrappin->setPosition(1, {end.x, end.y, kRopeZ});
}

void grappin::show(eng::SceneObject* look, bool on) {
    if (look) look->forEachComponent<eng::SpriteRenderer>([on](eng::SpriteRenderer& s) { s.setEnabled(on); });
}

void grappin::fixedUpdate() {
    // 1. Counters.
    countSteps();

    // 2. The rope from the hook to the arm, and its length.
    const eng::Vec3 armAt = bras ? bras->transform().position() : weaponPosition();
    setRope(armAt);
    Distance = (armAt - weaponPosition()).magnitude();

    // 3. Aim, as every weapon reads it.
    readDirection();
    keepPower();

    // 4. Steering of the hook.
    steer(rb, speed);

    // 5. Arming.
    arm(Cooldown <= 0);

    // 6. The throw. A release while the rope is out stays pending until the hook is back.
    if (directionChosen) {
        if (isGrab) launch();
        isGrab = false;
    }

    // 7. The resting hook steered, or the pull.
    GrabCount -= 1;
    if (GrabCount <= 0) {
        steer(staticBody_, maniment);
    } else {
        if (!isGrab) pull();
        if (Distance < kStowWithin) stow();
    }

    // 8. The return timer.
    if (timeGrab > 0) {
        timeGrab -= 1;
        if (timeGrab == 1) goBack();
    }
}

void grappin::lateUpdate() {
    if (filDuGrappin && bras && filDuGrappin->gameObject()->activeInHierarchy()) setRope(bras->transform().position());
}

void grappin::pull() {
    if (!brasBody_) return;
    const eng::Vec2 n = (bras->transform().position() - weaponPosition()).xy().normalized();
    // The arm on the hook itself has no way to go (and the logarithm of 0 is no length).
    if (n.isZero()) return;
    const float dt = stepLength();
    brasBody_->movePosition(brasBody_->position() + n * (speed * std::log(Distance) * dt));
    if (Distance > kReelBeyond && rb) rb->movePosition(rb->position() + n * (-speed * kReelShare * dt));
}

void grappin::launch() {
    // 1. The return timer, the sound.
    timeGrab = kThrowReturn;
    playOneShot(source, PowerAbility);
    directionChosen = false;
    powerFired();
    // 2. A free flight.
    if (rb) {
        rb->setLinearDrag(kFlyingLinearDrag);
        rb->setAngularDrag(kFlyingAngularDrag);
    }
    // 3. The rope starts at the hook.
    setRope(weaponPosition());
    // 4-5. The resting hook away, the flying one out where it rested.
    setColliders(GrabStatic, false);
    show(GrabStatic, false);
    if (shootBody_) shootBody_->setConstraints(eng::FreezeAll);
    setColliders(GrabShoot, true);
    show(GrabShoot, true);
    if (shootBody_) shootBody_->setConstraints(eng::ConstraintNone);
    if (GrabShoot && GrabStatic && shootBody_) {
        GrabShoot->transform().setPosition(GrabStatic->transform().position());
        GrabShoot->transform().setAngle(GrabStatic->transform().angle());
    }
    // 6. The throw along the last aim.
    if (rb) rb->addForce(Power * (shoot * kThrowFactor), eng::ForceMode::Impulse);
    // 7. The rope out.
    if (filDuGrappin) filDuGrappin->gameObject()->setActive(true);
}

void grappin::stow() {
    // 1-2. The resting hook back, the flying one away.
    setColliders(GrabStatic, true);
    show(GrabStatic, true);
    if (shootBody_) shootBody_->setConstraints(eng::FreezeAll);
    setColliders(GrabShoot, false);
    show(GrabShoot, false);
    // 3. The rope rolled up.
    setRope(weaponPosition());
    if (filDuGrappin) filDuGrappin->gameObject()->setActive(false);
    // 4. Ready. A release still pending from the flight is dropped here: kept, it would throw
    // the hook again by itself in the next step.
    isGrab = true;
    GrabCount = 0;
    directionChosen = false;
    // The hook swings as it did before the throw, whatever an anchoring did to its drag.
    if (rb) {
        rb->setLinearDrag(heldLinearDrag_);
        rb->setAngularDrag(heldAngularDrag_);
    }
}

// The return: a release still pending is dropped with the hook's speed, the hook is stowed and
// the rope ends at the hook.
void grappin::goBack() {
    if (directionChosen) {
        directionChosen = false;
        if (rb) rb->setVelocity({});
    }
    stow();
    if (filDuGrappin) {
        eng::Vec3 at = weaponPosition();
        filDuGrappin->setPosition(1, {at.x, at.y, kRopeZ});
    }
}

void grappin::onCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject) return;
    const eng::SceneObject& other = *c.gameObject;
    // 1. An anchor, while the rope is out: the return timer starts again, the pull is counted
    // from the rope's length (the first time) and the hook is held where it is.
    if (isAnchor(other) && !isGrab) {
        timeGrab = kAnchorReturn;
        if (GrabCount < 0) {
            GrabCount = int(std::nearbyint(Distance)) * kPullStepsPerUnit;
            if (rb) {
                rb->setLinearDrag(kAnchoredLinearDrag);
                rb->setAngularDrag(kAnchoredAngularDrag);
            }
        }
        setRope(weaponPosition());
    }
    // 2. Anything untagged sends it back.
    if (other.compareTag("Untagged")) goBack();
}

} // namespace game
