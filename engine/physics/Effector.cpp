/*
 * Pushes the bodies found inside an object's trigger colliders, afresh at each fixed update. The
 * colliders are looked up on enable and cached; both kinds of field then refill bodies_ at the
 * start of their update, work out a force for each body and add drag on top. bodies_ is thus a
 * scratch list, good only for the update that filled it.
 */
#include "engine/physics/Effector.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace eng {

void Effector::onEnable() { findColliders(); }

void Effector::findColliders() {
    colliders_.clear();
    for (auto& c : object().components())
        if (auto* col = dynamic_cast<Collider*>(c.get())) colliders_.push_back(col);
    componentCount_ = object().components().size();
}

void Effector::gatherBodies() {
    // Set-up look-up again only when components were added.
    if (object().components().size() != componentCount_) findColliders();
    bodies_.clear();
    bool anyMarked = false;
    // One marked trigger is enough to shut out the unmarked ones, even while the marked one is
    // itself disabled: its state is checked only in the loop below.
    for (const Collider* c : colliders_) anyMarked = anyMarked || (c->isTrigger() && c->usedByEffector());
    PhysicsWorld& world = scene().physics();
    for (const Collider* c : colliders_) {
        if (!c->isActiveAndEnabled() || !c->isTrigger() || (anyMarked && !c->usedByEffector())) continue;
        LayerMask mask = useColliderMask ? colliderMask : world.collisionMask(c->gameObject()->layer());
        world.collectOverlaps(*c, mask, bodies_);
    }
}

float Effector::varied(float magnitude, float variation) {
    if (variation == 0) return magnitude;
    return magnitude + runtime().random().range(-variation, variation);
}

void Effector::applyDrag(RigidBody& rb, float linear, float angular) {
    b2Body* b = rb.body();
    if (!b) return;
    // Scaling by mass makes the braking the same for light and heavy bodies: linear 0.5 at speed 4
    // slows either by 2 units per second squared.
    if (linear > 0) b->ApplyForceToCenter(-(linear * b->GetMass()) * b->GetLinearVelocity(), true);
    if (angular > 0) b->ApplyTorque(-angular * b->GetInertia() * b->GetAngularVelocity(), true);
}

void PointEffector::fixedUpdate() {
    gatherBodies();
    if (bodies_.empty()) return;
    Vec2 source = transform().position().xy();
    for (RigidBody* rb : bodies_) {
        Vec2 d = rb->worldCenterOfMass() - source;
        float dist = d.magnitude();
        if (dist <= kNormaliseEpsilon) continue;   // no direction to push along
        // Only the fall-off uses the scaled, clamped distance; the direction below divides by the
        // real one. Magnitude 100 at distance 2 and scale 1 gives 50 for InverseLinear, 25 for
        // InverseSquared.
        float scaled = std::max(dist * distanceScale, kMinDistance);
        float m = varied(forceMagnitude, forceVariation);
        float f = m;
        if (forceMode == EffectorForceMode::InverseLinear) f = m / scaled;
        else if (forceMode == EffectorForceMode::InverseSquared) f = m / (scaled * scaled);
        rb->addForce(d * (f / dist));
        applyDrag(*rb, drag, angularDrag);
    }
}

void AreaEffector::fixedUpdate() {
    gatherBodies();
    if (bodies_.empty()) return;
    float angle = useGlobalAngle ? forceAngle : forceAngle + transform().angle();
    Vec2 dir = rotate({1, 0}, angle);
    for (RigidBody* rb : bodies_) {
        // The variation is drawn separately for each body, so bodies in the same field can get
        // different pushes.
        rb->addForce(dir * varied(forceMagnitude, forceVariation));
        applyDrag(*rb, drag, angularDrag);
    }
}

} // namespace eng
