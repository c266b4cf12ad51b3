/*
 * Collects Box2D's begin and end reports and turns them into enter, stay and exit callbacks for
 * the components on both sides of each collider pair. The reports only append to raw_; dispatch(),
 * run once per step, replays them into pairs_, adds the live contact points, and has snapshot()
 * prepare the events before deliver() calls the first handler. A pair counts its touching fixture
 * contacts and notes for each side whether an enter is still open. Its colliders are ordered by
 * serial(), so two colliders meet in the same pair whichever way Box2D reports them. slots_ is a
 * hash index into pairs_ and has to be rebuilt whenever pairs are erased.
 */
#include "engine/physics/ContactBuffer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace eng {

namespace {

// The result depends on the order of a and b, so callers pass them in serial order. The trigger
// flag is part of the key: solid and sensor contacts between the same two colliders are separate
// pairs.
size_t hashPair(const Collider* a, const Collider* b, bool trigger) {
    auto x = uint64_t(reinterpret_cast<uintptr_t>(a));
    auto y = uint64_t(reinterpret_cast<uintptr_t>(b));
    uint64_t h = x * 0x9E3779B97F4A7C15ull ^ (y + 0x632BE59BD9B4E019ull + (x << 6) + (x >> 2));
    h ^= trigger ? 0xD6E8FEB86659FD93ull : 0;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return size_t(h);
}

b2Vec2 centreOf(const Collider* c) {
    RigidBody* rb = c->attachedRigidbody();
    if (rb && rb->body()) return toB2(rb->worldCenterOfMass());
    Vec3 p = c->transform().position();
    return {p.x, p.y};
}

void fill(Collision& c, Collider* self, Collider* other, b2Vec2 normal, b2Vec2 relVel, const b2Vec2* pts,
          int n) {
    // The receiver's own collider goes into otherCollider, and the one it met into collider.
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = other->attachedRigidbody();
    c.gameObject = other->gameObject();
    c.bodyObject = c.rigidbody ? c.rigidbody->gameObject() : other->gameObject();
    c.normal = fromB2(normal);
    c.relativeVelocity = fromB2(relVel);
    c.pointCount = n;
    for (int i = 0; i < n; ++i) c.points[i] = fromB2(pts[i]);
}

void mergePoints(b2Vec2* into, int& count, const b2Vec2* pts, int n) {
    // Points beyond kMaxPoints are dropped.
    for (int i = 0; i < n && count < Collision::kMaxPoints; ++i) into[count++] = pts[i];
}

} // namespace

b2Vec2 ContactBuffer::velocityAt(const Collider* c, b2Vec2 p) {
    RigidBody* rb = c->attachedRigidbody();
    if (!rb || !rb->body()) return {0, 0};   // static colliders stand still
    return toB2(rb->stepVelocityAt(fromB2(p)));
}

b2Vec2 ContactBuffer::relativeVelocity(const Collider* a, const Collider* b, const b2Vec2* pts, int n) {
    // Trigger contacts and exits have no points, so the velocities at the two centres are
    // compared; this also avoids dividing by zero below.
    if (n == 0) return velocityAt(b, centreOf(b)) - velocityAt(a, centreOf(a));
    b2Vec2 p(0, 0);
    for (int i = 0; i < n; ++i) p += pts[i];
    p *= 1.0f / float(n);
    // The velocity of b as seen from a: if a moves at (5, 0) and b stands still, the result is
    // (-5, 0).
    return velocityAt(b, p) - velocityAt(a, p);
}

// The busiest steps are a weapon sunk deep into a body that becomes solid again: the
// continuous solver begins and ends its contacts over and over, some 260 records in a step.
ContactBuffer::ContactBuffer(const PhysicsWorld& world) : world_(&world) {
    raw_.reserve(512);
    pairs_.reserve(256);
    events_.reserve(256);
    // The size must stay a power of two, because probing wraps with size - 1 as a mask. -1 marks a
    // free slot.
    slots_.assign(512, -1);
}

ContactBuffer::Raw& ContactBuffer::record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // The entry is appended before its colliders are known, so both callers pop it again when one
    // is missing.
    Raw& r = raw_.emplace_back();
    r.a = colliderOf(fa);
    r.b = colliderOf(fb);
    // One sensor is enough to make the whole contact a trigger contact.
    r.trigger = fa->IsSensor() || fb->IsSensor();
    r.begin = begin;
    r.count = 0;
    r.normal.SetZero();
    r.relVel.SetZero();
    return r;
}

void ContactBuffer::BeginContact(b2Contact* contact) {
    Raw& r = record(contact, true);
    if (!r.a || !r.b) {
        raw_.pop_back();
        return;
    }
    // Box2D computes no manifold for sensors, so triggers keep zero points and a zero normal.
    if (!r.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        r.count = contact->GetManifold()->pointCount;
        for (int i = 0; i < r.count; ++i) r.points[i] = wm.points[i];
        r.normal = wm.normal;
    }
    // Taken now, before the solver resolves the impact: the speed of the hit.
    r.relVel = relativeVelocity(r.a, r.b, r.points, r.count);
    // The normal points from a to b and the velocity is b's minus a's, so both change sign with
    // the swap.
    if (r.b->serial() < r.a->serial()) {
        std::swap(r.a, r.b);
        r.normal = -r.normal;
        r.relVel = -r.relVel;
    }
}

// Box2D also reports an end when a touching fixture is destroyed outside the step; the record then
// waits in raw_ for the next dispatch().
void ContactBuffer::EndContact(b2Contact* contact) {
    Raw& r = record(contact, false);
    if (!r.a || !r.b) {
        raw_.pop_back();
        return;
    }
    if (r.b->serial() < r.a->serial()) std::swap(r.a, r.b);
}

int ContactBuffer::findPair(const Collider* a, const Collider* b, bool trigger) const {
    size_t mask = slots_.size() - 1;
    // The search ends because addPair() and rebuildIndex() leave at least half the slots free.
    // Slots are not freed one by one, so the first free one proves the pair absent.
    for (size_t i = hashPair(a, b, trigger) & mask;; i = (i + 1) & mask) {
        int32_t s = slots_[i];
        if (s < 0) return -1;
        const Pair& p = pairs_[size_t(s)];
        if (p.a == a && p.b == b && p.trigger == trigger) return s;
    }
}

// The caller must have checked with findPair() that the pair is new. Growing pairs_ can invalidate
// references to its elements.
int ContactBuffer::addPair(Collider* a, Collider* b, bool trigger) {
    Pair& p = pairs_.emplace_back();
    p.a = a;
    p.b = b;
    p.trigger = trigger;
    int index = int(pairs_.size() - 1);
    // The new pair is already counted: with 512 slots the 257th pair makes 514 and doubles the
    // table. The rebuild then enters the new pair too.
    if (pairs_.size() * 2 > slots_.size()) {
        rebuildIndex();
    } else {
        size_t mask = slots_.size() - 1;
        size_t i = hashPair(a, b, trigger) & mask;
        while (slots_[i] >= 0) i = (i + 1) & mask;
        slots_[i] = index;
    }
    return index;
}

void ContactBuffer::rebuildIndex() {
    size_t size = slots_.size();
    while (pairs_.size() * 2 > size) size *= 2;
    // Erasing shifts the pairs behind it, so old indices mean nothing and the table is filled from
    // scratch. It grows but does not shrink.
    slots_.assign(size, -1);
    size_t mask = size - 1;
    for (size_t k = 0; k < pairs_.size(); ++k) {
        size_t i = hashPair(pairs_[k].a, pairs_[k].b, pairs_[k].trigger) & mask;
        while (slots_[i] >= 0) i = (i + 1) & mask;
        slots_[i] = int32_t(k);
    }
}

void ContactBuffer::gatherTouching(b2World& world) {
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider* a = colliderOf(fa);
        Collider* b = colliderOf(fb);
        if (!a || !b) continue;
        bool flip = b->serial() < a->serial();
        if (flip) std::swap(a, b);
        int index = findPair(a, b, false);
        if (index < 0) continue;
        Pair& p = pairs_[size_t(index)];
        // Stays, and enters of a pair that did not begin now (a side that missed its enter,
        // a trigger let through the matrix again), take the live points.
        if (p.count == 0 || (p.began && !p.openA && !p.openB)) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // When several fixtures touch, the first contact found gives the normal, while the points
        // of all are merged up to the limit. The flip matches the serial order of the pair.
        if (p.stayCount == 0) p.stayNormal = flip ? -wm.normal : wm.normal;
        mergePoints(p.stayPoints, p.stayCount, wm.points, c->GetManifold()->pointCount);
    }
}

void ContactBuffer::fillSide(Collision& into, Kind kind, const Pair& p, bool sideA) const {
    b2Vec2 normal(0, 0), relVel(0, 0);
    const b2Vec2* pts = nullptr;
    int n = 0;
    if (kind == Kind::Enter && p.began) {
        // Taken at the begin report: the speed of the hit.
        normal = p.enterNormal;
        relVel = p.enterRelVel;
        pts = p.enterPoints;
        n = p.enterCount;
    } else if (kind == Kind::Enter || kind == Kind::Stay) {
        normal = p.stayNormal;
        pts = p.stayPoints;
        n = p.stayCount;
        // Unlike the speed of a hit, this is worked out at dispatch time, from the live points.
        relVel = relativeVelocity(p.a, p.b, pts, n);
    } else {
        // An exit carries no points and a zero normal, only the relative velocity at the centres.
        relVel = relativeVelocity(p.a, p.b, nullptr, 0);
    }
    // Each side sees the normal pointing from itself to the other, and the other's velocity
    // relative to its own.
    if (sideA) fill(into, p.a, p.b, normal, relVel, pts, n);
    else fill(into, p.b, p.a, -normal, -relVel, pts, n);
}

void ContactBuffer::pushEvent(uint32_t pair, Kind onA, Kind onB) {
    Event& e = events_.emplace_back();
    e.onAKind = onA;
    e.onBKind = onB;
    // An index is enough, since pairs_ neither grows nor shrinks until all events are delivered.
    e.pair = pair;
    const Pair& p = pairs_[pair];
    if (onA != Kind::None) fillSide(e.onA, onA, p, true);
    if (onB != Kind::None) fillSide(e.onB, onB, p, false);
}

void ContactBuffer::snapshot() {
    events_.clear();
    for (size_t i = 0; i < pairs_.size(); ++i) {
        const Pair& p = pairs_[i];
        // An effector's trigger overlaps every layer; its callbacks still follow the matrix.
        bool meets =
            !p.trigger || world_->layersCollide(p.a->gameObject()->layer(), p.b->gameObject()->layer());
        auto pair = uint32_t(i);
        // The sides are judged apart: one that missed its enter, say because a collider was
        // switched off, is offered an enter again while the other gets a stay.
        if (p.count > 0 && meets) {
            pushEvent(pair, p.openA ? Kind::Stay : Kind::Enter, p.openB ? Kind::Stay : Kind::Enter);
        } else if (p.openA || p.openB) {
            // Also reached while still touching, when the layers of a trigger pair no longer meet.
            pushEvent(pair, p.openA ? Kind::Exit : Kind::None, p.openB ? Kind::Exit : Kind::None);
        } else if (p.began && p.count == 0 && meets) {
            // Touched and let go again before anyone could see it.
            pushEvent(pair, Kind::Enter, Kind::Enter);
            // deliver() passes this on only to a side whose enter just before was really
            // delivered.
            pushEvent(pair, Kind::Exit, Kind::Exit);
        }
    }
}

void ContactBuffer::dispatch(b2World& world) {
    DUEL_ASSERT(!dispatching_, "contacts are dispatched once per step, not from a contact handler");
    for (Pair& p : pairs_) {
        p.began = false;
        p.enterCount = p.stayCount = 0;
    }
    // Replayed in the order reported: begin, end, begin within one step leaves the count at 1,
    // with the normal and velocity of the first begin.
    for (const Raw& r : raw_) {
        int index = findPair(r.a, r.b, r.trigger);
        if (index < 0) index = addPair(r.a, r.b, r.trigger);
        Pair& p = pairs_[size_t(index)];
        if (r.begin) {
            ++p.count;
            if (!p.began) {
                p.began = true;
                p.enterNormal = r.normal;
                p.enterRelVel = r.relVel;
            }
            mergePoints(p.enterPoints, p.enterCount, r.points, r.count);
        } else if (p.count > 0) {
            // An end without a counted begin is ignored, so the count cannot go negative.
            --p.count;
        }
    }
    // Emptied before handlers run, so contacts they begin or end by changing colliders are kept
    // for the next dispatch.
    raw_.clear();
    gatherTouching(world);
    // Events are filled in full before the first handler, so what one handler does cannot alter
    // the contact data given to the next.
    snapshot();

    dispatching_ = true;
    for (size_t i = 0; i < events_.size(); ++i) deliver(events_[i]);
    dispatching_ = false;

    // Pairs out of contact whose sides have had their exits are done with.
    size_t before = pairs_.size();
    // A pair with an open side stays although nothing touches, so that its exit can still be sent.
    std::erase_if(pairs_, [](const Pair& p) { return p.count == 0 && !p.openA && !p.openB; });
    if (pairs_.size() != before) rebuildIndex();
}

void ContactBuffer::forget(const Collider* c) {
    DUEL_ASSERT(!dispatching_, "colliders are freed with their scene, never from a contact handler");
    // Both lists hold plain pointers to the collider, so its records and pairs go together,
    // without any exit being sent.
    std::erase_if(raw_, [c](const Raw& r) { return r.a == c || r.b == c; });
    size_t before = pairs_.size();
    std::erase_if(pairs_, [c](const Pair& p) { return p.a == c || p.b == c; });
    if (pairs_.size() != before) rebuildIndex();
}

namespace {

enum Phase { kEnter, kStay, kExit };

void call(Component& c, bool trigger, Phase phase, const Collision& col) {
    if (trigger) {
        if (phase == kEnter) c.onTriggerEnter(col);
        else if (phase == kStay) c.onTriggerStay(col);
        else c.onTriggerExit(col);
    } else {
        if (phase == kEnter) c.onCollisionEnter(col);
        else if (phase == kStay) c.onCollisionStay(col);
        else c.onCollisionExit(col);
    }
}

// Enters and stays reach the active components of active objects. An exit closes what an
// enter opened: it also reaches the components of an object deactivated since (those that
// were awake), never a destroyed one.
bool receives(const Component& c, Phase phase) {
    if (c.isActiveAndEnabled()) return true;
    return phase == kExit && c.enabled() && !c.isDestroyed() && c.hasAwoken();
}

void deliverTo(SceneObject* o, bool trigger, Phase phase, const Collision& col) {
    if (!o || o->isDestroyed() || (phase != kExit && !o->activeInHierarchy())) return;
    const auto& comps = o->components();
    // Components added by a handler wait for the next step.
    size_t n = comps.size();
    // The size is read again each time because a handler may also shorten the list.
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (receives(*c, phase)) call(*c, trigger, phase, col);
    }
}

void deliverSide(Collider* self, bool trigger, Phase phase, const Collision& col) {
    SceneObject* o = self->gameObject();
    deliverTo(o, trigger, phase, col);
    RigidBody* rb = self->attachedRigidbody();
    // The body's object is told as well, unless it is the collider's own object, which would hear
    // everything twice.
    if (rb && rb->gameObject() != o) deliverTo(rb->gameObject(), trigger, phase, col);
}

// A collider whose contacts may still be told: enabled and active, and so is its body.
bool live(const Collider* c) {
    if (!c->isActiveAndEnabled()) return false;
    const RigidBody* rb = c->attachedRigidbody();
    return !rb || rb->isActiveAndEnabled();
}

} // namespace

void ContactBuffer::deliver(const Event& e) {
    Pair& p = pairs_[e.pair];
    for (int side = 0; side < 2; ++side) {
        const bool sideA = side == 0;
        const Kind kind = sideA ? e.onAKind : e.onBKind;
        bool& open = sideA ? p.openA : p.openB;
        Collider* self = sideA ? p.a : p.b;
        const Collision& col = sideA ? e.onA : e.onB;
        // Liveness is checked at each side's turn: an earlier handler may have switched
        // either collider off.
        if (kind == Kind::Enter && !open && live(p.a) && live(p.b)) {
            // Set before the handlers are called, and only for an enter that is really delivered;
            // a side skipped here stays closed and can enter in a later step.
            open = true;
            deliverSide(self, p.trigger, kEnter, col);
        } else if (kind == Kind::Stay && open && live(p.a) && live(p.b)) {
            deliverSide(self, p.trigger, kStay, col);
        } else if (kind == Kind::Exit && open) {
            // Exits do not ask for live colliders: whatever was opened is closed, even after a
            // collider was switched off.
            open = false;
            deliverSide(self, p.trigger, kExit, col);
        }
    }
}

} // namespace eng
