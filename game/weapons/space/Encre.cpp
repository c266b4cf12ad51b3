/*
 * Carries one ink blob from its fling to what it turns into. Enabling it resets the flight, and
 * fixedUpdate then counts its steps. Both contact callbacks go through meet, which passes by, ties
 * (link) or hardens; without a contact, the step count hardens it. Hardening switches the blob off
 * and lays a pooled bar in its place, while linking keeps it active but hidden, since its own
 * steps drag the held body. Disabling it is what releases the rope.
 */
#include "game/weapons/space/Encre.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Collision.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/match/GameManager.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/space/solidInk.h"

namespace game {

namespace {

// The layers of fighters and weapons: the ink ties what it meets there.
bool isBodyLayer(int layer) {
    switch (layer) {
    case layers::BlueParts:
    case layers::BlueWeapon:
    case layers::RedParts:
    case layers::RedWeapon:
    case layers::BlueSpecialWeapon:
    case layers::RedSpecialWeapon:
    case layers::Catchable: return true;
    default: return false;
    }
}

// Switches components, not the object, so the object's scripts go on running.
template <class T> void enableAll(eng::SceneObject& o, bool on) {
    o.forEachComponent<T>([on](T& c) { c.setEnabled(on); });
}

} // namespace

// Looked up on first use and kept; while Pinceau is unset or has no joint the result is null, so
// callers check it.
eng::DistanceJoint* Encre::rope() {
    if (!rope_ && Pinceau) rope_ = Pinceau->getComponent<eng::DistanceJoint>();
    return rope_;
}

void Encre::start() {
    eng::Scene& s = scene();
    if (!source) source = audioSourceOf(s, names::SoundEffect);
    Manager = s.find(names::GameManager);
    gManag = findGameManager(s);
    TraitEncre = getComponent<eng::LineRenderer>();
    traitFin = &transform();
    state = Flying;
    count = 0;
    Col = false;
}

// Undoes what the last flight left: hideBlob's switched-off colliders and sprites, the tie, and a
// line end that may still point at a held body.
void Encre::onEnable() {
    enableAll<eng::Collider>(object(), true);
    enableAll<eng::SpriteRenderer>(object(), true);
    if (eng::DistanceJoint* r = rope()) {
        r->setEnabled(false);
        r->setConnectedBody(nullptr);
    }
    lifetime_ = getComponent<eng::Lifetime>();
    body_ = getComponent<eng::RigidBody>();
    traitFin = &transform();
    state = Flying;
    count = 0;
    Col = false;
}

// The joint sits on the brush, so switching the blob off would not release the body by itself. A
// blob that hardened has another state by now and leaves the joint alone.
void Encre::onDisable() {
    if (state == Linked) {
        if (eng::DistanceJoint* r = rope()) {
            r->setEnabled(false);
            r->setConnectedBody(nullptr);
        }
        CorpsGrab = nullptr;
    }
    count = 0;
    Col = false;
}

void Encre::lateUpdate() {
    if (!TraitEncre || !encreOrigin || !traitFin) return;
    const eng::Vec3 from = encreOrigin->position(), to = traitFin->position();
    TraitEncre->setPosition(0, {from.x, from.y, 0});
    TraitEncre->setPosition(1, {to.x, to.y, 0});
}

void Encre::fixedUpdate() {
    // 1. Thirty steps of flight without a contact: a loose bar.
    count += 1;
    if (count == kHardenAfter && state == Flying) {
        harden(Loose);
        return;
    }
    // 2. The rope drags what it holds, while that is still there.
    if (state == Linked) {
        if (!traitFin || !traitFin->object().activeInHierarchy()) {
            // Switching off runs onDisable, which unties the rope.
            object().setActive(false);
        } else {
            stayAtTheEnd();
            // Dist is fixed at the moment of linking, so the pull does not change as the rope
            // moves: a length of 7 gives a force of 100 along the aim.
            if (CorpsGrab && Dir) CorpsGrab->addForce(Dir->direction * (Dist * kDragFactor));
        }
    }
}

void Encre::stayAtTheEnd() {
    if (!body_ || !traitFin) return;
    const eng::Vec3 at = traitFin->position();
    transform().setPosition({at.x, at.y, transform().position().z});
    body_->setVelocity({});
    body_->setAngularVelocity(0);
}

void Encre::hideBlob() {
    enableAll<eng::Collider>(object(), false);
    enableAll<eng::SpriteRenderer>(object(), false);
}

// The state is set before the object goes off, so that onDisable does not take the blob for a
// linked one. The sound plays even when no bar is free.
void Encre::harden(State into) {
    state = into;
    Col = true;
    hideBlob();
    object().setActive(false);
    playOneShot(source, into == Steel ? PowerAbilitySolid : PowerAbilityCaisse);
    placeBar(into == Steel);
}

void Encre::meet(const eng::Collision& c) {
    if (Col || count < kContactsFrom || state == Loose || !c.gameObject) return;
    // Areas (knock-back fields, zones) are no body and no surface.
    if (c.collider && c.collider->isTrigger()) return;
    const eng::SceneObject& other = *c.gameObject;
    if (!isBodyLayer(other.layer())) {
        if (other.compareTag("Untagged") && other.layer() == layers::Ground) return;
        harden(Steel);
        return;
    }
    // The hit collider may sit on a child, so the body's object is checked for a blob too.
    if (other.getComponent<Encre>() || (c.bodyObject && c.bodyObject->getComponent<Encre>())) return;
    link(c);
}

void Encre::link(const eng::Collision& c) {
    playOneShot(source, PowerAbilityLink);
    state = Linked;
    hideBlob();
    // From here the ink line and stayAtTheEnd follow the held object instead of the blob.
    traitFin = &c.gameObject->transform();
    CorpsGrab = c.rigidbody;
    if (eng::DistanceJoint* r = rope()) {
        r->setConnectedBody(CorpsGrab);
        r->setEnabled(true);
    }
    const float length = encreOrigin ? (traitFin->position() - encreOrigin->position()).magnitude() : 0;
    // The length is cut to a whole number before doubling: 7.9 gives 14 more steps of life.
    if (lifetime_) lifetime_->elapsed -= 2 * int(length);
    Dist = length;
    Col = true;
    stayAtTheEnd();
}

void Encre::placeBar(bool steel) {
    eng::SceneObject* bar = Solid.firstFree();
    if (!bar || !encreOrigin || !traitFin) return;
    const eng::Vec3 from = encreOrigin->position(), to = traitFin->position();
    const eng::Vec3 d = to - from;
    // The bar is centred between the two ends and stretched along its x axis: from (0, 0) to (3,
    // 4) it lies at (1.5, 2), at about 53.1 degrees less angleRot, with scale 5.
    bar->transform().setPosition((from + to) * 0.5f);
    bar->transform().setAngle(std::atan2(d.y, d.x) * eng::kRad2Deg - angleRot);
    // Never a bar of no length: it would have no shape.
    bar->transform().setLocalScale({std::max(d.magnitude(), kMinBarLength), 1, 1});

    // A pooled bar may have been the other kind last time, so each setting below is written for
    // both kinds.
    auto* body = bar->getComponent<eng::RigidBody>();
    auto* squares = bar->getComponent<solidInk>();
    auto* hits = bar->getComponent<WeaponCollisionManager>();
    // Its look, colour and tag first, so that it shows as what it is from its first frame.
    if (squares) {
        squares->setEnabled(!steel);
        if (squares->Box) {
            squares->Box->setEnabled(!steel);
            if (!steel) squares->Box->color = ready::of(!Isblue);
        }
        if (squares->barAcier) {
            squares->barAcier->setEnabled(steel);
            if (steel) squares->barAcier->color = ready::Black;
        }
    }
    bar->setTag(steel ? tags::Bounce : tags::Weapon);
    bar->setActive(true);
    if (body) body->setConstraints(steel ? eng::FreezeAll : eng::ConstraintNone);
    if (hits) {
        hits->setEnabled(!steel);
        hits->TimeCollision = steel ? kSteelHitCooldown : 0;
        hits->TimeReCollision = float(steel ? kSteelHitCooldown : 0);
    }
    if (auto* life = bar->getComponent<eng::Lifetime>()) life->elapsed = -(steel ? kSteelLifeBonus : kLooseLifeBonus);
}

} // namespace game
