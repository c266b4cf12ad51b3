#pragma once
// Records Box2D's begin / end contact reports and turns them, after the step, into the
// enter / stay / exit callbacks of the physics components.
//
// Box2D reports per fixture pair and may report while the world is locked (during the step)
// or outside it (a fixture destroyed, a body disabled or retyped). Nothing is delivered from
// inside those reports: they are only appended to a buffer. dispatch() then
//   1. folds the buffer into a table of collider pairs, each with a count of touching
//      fixture contacts (a shape rebuilt between two steps, as a growing shield is, stays
//      in contact). A pair is in contact while its count is above zero and, for a trigger
//      pair, the layer matrix lets its objects meet (an effector's trigger overlaps every
//      layer in Box2D);
//   2. snapshots every event of the step, with its Collision records for both sides. Each
//      side of a pair is open from the enter it was given to its exit: a side that is not
//      open gets an enter when the pair is in contact, an open one a stay, or its exit when
//      the pair is no longer in contact. A pair that began and ended since the last dispatch
//      (a touch shorter than a step) gives an enter and an exit;
//   3. delivers the snapshot in pair order (the order in which the pairs first touched), to
//      each side's collider object and, when different, its body's object. An enter or stay
//      is dropped when either collider (or its body) is no longer enabled and active at its
//      turn, so nothing reaches a contact that an earlier handler switched off; an exit goes
//      to every side that is open, even to an object deactivated since (not a destroyed one).
// Handlers may disable, move or destroy anything: reports caused by them land in the buffer
// for the next dispatch. So every enter is followed by exactly one exit, stays only come
// between them, and a contact that ends by a layer change, a collider or body switched off,
// or an object deactivated or destroyed ends with its exit at the next dispatch.
// Internal to engine/physics.

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Collision.h"

namespace eng {

class Collider;
class PhysicsWorld;

class ContactBuffer final : public b2ContactListener {
public:
    explicit ContactBuffer(const PhysicsWorld& world);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void dispatch(b2World& world);
    // Drops every record of a collider that is going away for good (its memory included).
    void forget(const Collider* c);
    bool dispatching() const { return dispatching_; }
    // Collider pairs currently touching or overlapping (for tests and the debug overlay).
    size_t pairCount() const { return pairs_.size(); }

private:
    enum class Kind : uint8_t { None, Enter, Stay, Exit };

    struct Raw {
        Collider* a;
        Collider* b;
        bool trigger;
        bool begin;
        int count;
        b2Vec2 points[b2_maxManifoldPoints];
        b2Vec2 normal;     // from a towards b
        b2Vec2 relVel;     // b minus a
    };
    struct Pair {
        Collider* a;
        Collider* b;
        bool trigger;
        int count = 0;     // touching fixture contacts
        bool openA = false, openB = false;   // each side was given its enter and not its exit
        bool began = false;                  // a fixture contact began since the last dispatch
        int enterCount = 0, stayCount = 0;
        b2Vec2 enterPoints[Collision::kMaxPoints];
        b2Vec2 stayPoints[Collision::kMaxPoints];
        b2Vec2 enterNormal, enterRelVel, stayNormal;
    };
    struct Event {
        Kind onAKind, onBKind;   // what each side is told (sides differ when one missed an enter)
        uint32_t pair;           // index into pairs_
        Collision onA;           // delivered to a's side: the other collider is b
        Collision onB;
    };

    Raw& record(b2Contact* contact, bool begin);
    int findPair(const Collider* a, const Collider* b, bool trigger) const;
    int addPair(Collider* a, Collider* b, bool trigger);
    void rebuildIndex();
    void gatherTouching(b2World& world);
    void snapshot();
    void pushEvent(uint32_t pair, Kind onA, Kind onB);
    void fillSide(Collision& into, Kind kind, const Pair& p, bool sideA) const;
    void deliver(const Event& e);
    // Velocity of a collider's body at a world point, as the last step's contacts saw it.
    static b2Vec2 velocityAt(const Collider* c, b2Vec2 p);
    // Velocity of b relative to a at the points' centre, or at the bodies' centres without points.
    static b2Vec2 relativeVelocity(const Collider* a, const Collider* b, const b2Vec2* pts, int n);

    const PhysicsWorld* world_;
    std::vector<Raw> raw_;
    std::vector<Pair> pairs_;
    std::vector<int32_t> slots_;   // open-addressing index into pairs_, -1 = empty
    std::vector<Event> events_;
    bool dispatching_ = false;
};

} // namespace eng
