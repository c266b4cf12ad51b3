#include "game/weapons/space/Teleportation.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/match/RoundDecided.h"

namespace game {

namespace {
constexpr eng::LayerMask kGround = eng::layerBit(layers::Ground);
} // namespace

eng::SceneObject* Teleportation::fighterRoot(eng::SceneObject& part) {
    eng::SceneObject* o = part.parent();
    while (o && o->parent() && o->getComponent<eng::RigidBody>()) o = o->parent();
    return o ? o : &part;
}

void Teleportation::reserveFor(const eng::Component& owner, const eng::SceneObject* root) {
    owner_ = &owner;
    if (!root) return;
    size_t bodies = 0, colliders = 0;
    root->forEachComponentInChildren<eng::RigidBody>([&](eng::RigidBody&) { ++bodies; }, true);
    root->forEachComponentInChildren<eng::Collider>([&](eng::Collider&) { ++colliders; }, true);
    // With room to spare: the fighter may gain pieces after this (its weapon, its looks).
    bodies_.reserve(std::max(bodies_.capacity(), bodies + kSpare));
    targets_.reserve(std::max(targets_.capacity(), bodies + kSpare));
    colliders_.reserve(std::max(colliders_.capacity(), colliders + kSpare));
}

void Teleportation::begin(eng::SceneObject* root, Hold hold, Leave keepSolid, Leave leaveBody) {
    end();
    if (!root || root->isPendingDestroy()) return;
    root_ = root;
    active_ = true;
    root->forEachComponentInChildren<eng::Collider>([&](eng::Collider& c) {
        if (!c.enabled() || (keepSolid && keepSolid(c.object()))) return;
        c.setEnabled(false);
        colliders_.push_back(&c);
    });
    const unsigned holding = hold == Hold::InPlace ? unsigned(eng::FreezeAll) : unsigned(eng::FreezeRotation);
    root->forEachComponentInChildren<eng::RigidBody>([&](eng::RigidBody& rb) {
        if (leaveBody && leaveBody(rb.object())) return;
        const unsigned before = rb.constraints();
        const unsigned held = before | holding;
        bodies_.push_back({&rb, before, held, rb.velocity()});
        rb.setConstraints(held);
    });
}

bool Teleportation::landsClear(eng::Vec2 shift) const {
    const eng::PhysicsWorld& world = root_->scene().physics();
    for (const Held& h : bodies_) {
        const eng::Vec2 p = h.body->position() + shift;
        if (world.overlapPoint(p, kGround, false) || world.overlapPoint(p - eng::Vec2{0, kSoleDepth}, kGround, false))
            return false;
    }
    return true;
}

bool Teleportation::wayClear(eng::Vec2 shift) const {
    const float length = shift.magnitude();
    if (!(length > 0)) return true;
    const eng::PhysicsWorld& world = root_->scene().physics();
    for (const Held& h : bodies_)
        if (world.raycast(h.body->position(), shift, length, kGround, false)) return false;
    return true;
}

eng::Vec2 Teleportation::carry(eng::Vec2 shift, const Route& route) {
    if (!active_ || bodies_.empty()) return {};
    // Solid ground on the torso's way stops the fighter short of it.
    const float length = shift.magnitude();
    if (route.stopAtGround && route.reference && length > 0) {
        eng::RaycastHit hit = root_->scene().physics().raycast(route.reference->position(), shift,
                                                               length + kWayClearance, kGround, false);
        if (hit) shift = shift * (std::max(0.0f, hit.distance - kWayClearance) / length);
    }
    // A landing inside the ground is moved to the nearest clear place; where there is none, or
    // (when the way counts) a body would pass through ground to reach it (a hand ahead of the
    // torso through a wall), the jump is shortened, back to where the fighter stands.
    eng::Vec2 landing;
    for (float share : {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f}) {
        std::optional<eng::Vec2> clear = nearestClear(shift * share);
        if (clear && (!route.stopAtGround || wayClear(*clear))) {
            landing = *clear;
            break;
        }
    }
    moveAll(landing);
    return landing;
}

void Teleportation::moveAll(eng::Vec2 shift) {
    // Every target first, then every move: moving a body moves the objects below it.
    targets_.clear();
    for (const Held& h : bodies_) targets_.push_back(h.body->position() + shift);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        eng::Transform& t = bodies_[i].body->transform();
        t.setPosition({targets_[i].x, targets_[i].y, t.position().z});
    }
}

std::optional<eng::Vec2> Teleportation::nearestClear(eng::Vec2 shift) const {
    // Up first (onto what is below), then to the sides; never down, which would drop a fighter
    // through a floor to the underside of it. Nor through a wall or the ceiling: where the
    // fighter's middle body lands clear, the way from there to the place it is moved to must be
    // clear too (a fighter carried against the ceiling would otherwise come out above it, outside
    // the arena, and fall for ever).
    static constexpr eng::Vec2 kWays[] = {{0, 1}, {-0.7071f, 0.7071f}, {0.7071f, 0.7071f}, {-1, 0}, {1, 0}};
    if (landsClear(shift)) return shift;
    const eng::PhysicsWorld& world = root_->scene().physics();
    const eng::RigidBody* middle = middleBody();
    const eng::Vec2 from = middle ? middle->position() + shift : eng::Vec2{};
    const bool checkWay = middle && !world.overlapPoint(from, kGround, false);
    for (float d = kRaiseStep; d <= kMostRaise; d += kRaiseStep)
        for (eng::Vec2 way : kWays) {
            if (!landsClear(shift + way * d)) continue;
            if (checkWay && world.raycast(from, way, d, kGround, false)) continue;
            return shift + way * d;
        }
    return std::nullopt;
}

const eng::RigidBody* Teleportation::middleBody() const {
    if (bodies_.empty()) return nullptr;
    eng::Vec2 mean;
    for (const Held& h : bodies_) mean = mean + h.body->position();
    mean = mean * (1.0f / float(bodies_.size()));
    const eng::RigidBody* best = nullptr;
    float nearest = 0;
    for (const Held& h : bodies_) {
        const float d = (h.body->position() - mean).magnitude();
        if (!best || d < nearest) {
            best = h.body;
            nearest = d;
        }
    }
    return best;
}

void Teleportation::settle() {
    if (bodies_.empty()) return;
    if (std::optional<eng::Vec2> clear = nearestClear({}); clear && !clear->isZero()) moveAll(*clear);
}

void Teleportation::end(std::optional<eng::Vec2> velocity) {
    if (!active_) return;
    active_ = false;
    // Held still, the fighter may have been met by the scenery meanwhile (a lift, a rising
    // pillar): it comes out on top of it rather than inside.
    if (!root_->isPendingDestroy()) settle();
    // The bodies are let go before their colliders come back: a body let go touches each of
    // its shapes in the broad phase, and a fighter's shapes touched twice in one step overflow
    // the room the physics world keeps for that (it grows in the middle of the fight).
    const bool decided = owner_ && roundDecided(*owner_);
    for (const Held& h : bodies_) {
        eng::RigidBody& rb = *h.body;
        if (rb.isDestroyed()) continue;
        if (decided) rb.setConstraints(eng::FreezeAll);
        else if (rb.constraints() == h.held) rb.setConstraints(h.before);
    }
    for (eng::Collider* c : colliders_)
        if (!c->isDestroyed() && !c->enabled()) c->setEnabled(true);
    if (!decided)
        for (const Held& h : bodies_)
            if (!h.body->isDestroyed()) h.body->setVelocity(velocity ? *velocity : h.velocity);
    colliders_.clear();
    bodies_.clear();
    root_ = nullptr;
}

} // namespace game
