/*
 * Keeps the Box2D world of a scene and moves the scene's physics through it step by step. Bodies,
 * colliders and joints register here as plain pointers, and the lists must lose an entry before
 * its owner dies. A step pushes changed joint fields, turns queued moves into velocities, lets
 * Box2D solve, gives the velocities back, pins locked axes and finally copies poses to the
 * transforms; each phase builds on the one before. Contact handlers run from a separate call, and
 * the step refuses to start inside one. Queries and debug drawing read the same Box2D world
 * between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactBuffer.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace eng {

namespace {

constexpr float kDefaultGravity = -9.81f;
// Box2D clamps a body's travel per step to b2_maxTranslation and b2_maxRotation; a move
// beyond a safe share of that is done as a teleport so that it still arrives.
constexpr float kMaxMoveTranslation = 0.9f * b2_maxTranslation;
// With Box2D's stock limits of 2 length units and a quarter turn per step, the two thresholds come
// to 1.8 units and 81 degrees.
constexpr float kMaxMoveRotation = 0.9f * b2_maxRotation;
// Raycasts are cut to this length, so an infinite distance never reaches the end point, where
// infinity times a zero direction component would give NaN.
constexpr float kMaxRayDistance = 1e4f;

// Box2D's own storage that grows with the busiest step a world has seen: the pool its
// contacts come from (16 kB at a time) and the broad phase's list of overlapping pairs.
// A fight of the duel has up to about 350 contacts and 600 such pairs in one step; powers that
// throw one fighter into the other (a leap, a wave) take them past 700 and 1,400; a fighter
// carried whole into the other (a knife slash) past 2,000 pairs.
constexpr int kReservedContacts = 1024;
constexpr int kWarmUpProxies = 80;   // 80 overlapping boxes: 3,160 pairs

float objectZ(const Collider* c) { return c->transform().position().z; }

// The query ordering rule: lowest z first (nearest the camera), then the newest collider.
bool before(const Collider* a, float za, const Collider* b, float zb) {
    // At equal z the higher serial wins, so the answer does not depend on the order in which Box2D
    // reports the fixtures. A collider at z -1 comes before one at z 0 whatever their serials.
    return za < zb || (za == zb && a->serial() > b->serial());
}

// Shared filter of the queries. A fixture with no collider behind it is rejected here, so callers
// may use the collider without another null check once this returns true.
bool passes(const Collider* c, const b2Fixture* f, LayerMask mask, bool triggers) {
    if (!c || (!triggers && f->IsSensor())) return false;
    return (mask & layerBit(c->gameObject()->layer())) != 0;
}

} // namespace

// Grows that storage once, when the world is made (at a scene's load), so that the fight's
// steps find it ready. The contact pool is filled and emptied; a throwaway body of
// overlapping boxes, far away, is swept once by a zero-length step (no time passes, nothing
// is solved) and removed again in the reverse order of creation, which leaves the broad
// phase numbering the scene's shapes exactly as in a fresh world. Contacts are ordered by
// creation, never by address, so none of it changes the game.
void PhysicsWorld::reserveSolverStorage(b2World& world) {
    b2BlockAllocator* pool = world.GetContactManager().m_allocator;
    std::array<void*, kReservedContacts> blocks;
    for (void*& b : blocks) b = pool->Allocate(int32(sizeof(b2Contact)));
    // A freed block goes to the head of the pool's free list, so freeing from last to first leaves
    // the first block on top, to be handed out first again.
    for (size_t i = blocks.size(); i-- > 0;) pool->Free(blocks[i], int32(sizeof(b2Contact)));

    b2BodyDef def;
    def.position.Set(-1e4f, -1e4f);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    // Every box overlaps every other, which gives 80 * 79 / 2 = 3,160 pairs. They share one body,
    // and Box2D makes no contacts within a body, so only the pair list grows.
    for (int i = 0; i < kWarmUpProxies; ++i) body->CreateFixture(&box, 0.0f);
    // Box2D looks for new pairs at the start of a step even when the time step is zero; that
    // search is what enlarges the list.
    world.Step(0.0f, 1, 1);
    world.DestroyBody(body);   // its fixtures go newest first
}

// Box2D's callbacks: the contact recorder, the layer filter and the goodbyes of fixtures
// and joints removed together with their body.
struct PhysicsWorld::Impl final : b2ContactFilter, b2DestructionListener {
    explicit Impl(PhysicsWorld& w) : world(&w), contacts(w) {}

    // Replaces Box2D's default test, so the category, mask and group bits of the fixtures have no
    // say here; the layer matrix decides. Fixtures without a collider collide with everything.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider* a = colliderOf(fa);
        Collider* b = colliderOf(fb);
        if (!a || !b) return true;
        // An effector's trigger sees every layer and filters with its own mask.
        if ((fa->IsSensor() && a->usedByEffector()) || (fb->IsSensor() && b->usedByEffector())) return true;
        return world->layersCollide(a->gameObject()->layer(), b->gameObject()->layer());
    }
    // Box2D calls these two only for joints and fixtures that go down with their body, not for
    // ones destroyed directly. Whoever destroys one directly must clear its own pointer.
    void SayGoodbye(b2Joint* joint) override { world->onJointGoodbye(joint); }
    void SayGoodbye(b2Fixture* fixture) override { world->onFixtureGoodbye(fixture); }

    PhysicsWorld* world;
    ContactBuffer contacts;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene),
      impl_(std::make_unique<Impl>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, kDefaultGravity))) {
    matrix_.fill(kAllLayers);
    // Runs before the listener and filter are installed, so the throwaway body never reaches the
    // game's callbacks, and before the ground body, so that one is created in an emptied world.
    reserveSolverStorage(*world_);
    world_->SetContactListener(&impl_->contacts);
    world_->SetContactFilter(impl_.get());
    world_->SetDestructionListener(impl_.get());
    // A default definition gives a static body at the origin, and it gets no fixtures: it serves
    // as the fixed far end for joints that have no connected body.
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
    bodies_.reserve(64);
    colliders_.reserve(256);   // every collider of a fight, power objects out too: switching one on allocates nothing
    writeOrder_.reserve(64);
    movers_.reserve(64);
    axisLocked_.reserve(64);   // a power that locks a fighter's axes mid-fight allocates nothing
}

PhysicsWorld::~PhysicsWorld() {
    // Only objects kept across a scene load can still be here: they lose their Box2D
    // objects with this world and get new ones when they are next enabled.
    for (RigidBody* rb : bodies_) {
        logWarn("physics", "the body of '" + rb->gameObject()->name() + "' is dropped with its scene");
        rb->body_ = nullptr;
        rb->axisLock_ = nullptr;
        rb->world_ = nullptr;
        // A flag left set would make queueMove() return early in the next world, and the body's
        // moves would never be carried out there.
        rb->moveQueued_ = false;
    }
    for (Collider* c : colliders_) {
        c->fixtures_.clear();
        c->ownStatic_ = nullptr;
        c->world_ = nullptr;
    }
    for (Joint* j : joints_) {
        j->joint_ = nullptr;
        j->world_ = nullptr;
    }
    // The Box2D world holds raw pointers into impl_, so they are cleared before either member is
    // destroyed.
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_->SetDestructionListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    DUEL_ASSERT(a >= 0 && a < 32 && b >= 0 && b < 32, "physics layers are 0 to 31");
    DUEL_ASSERT(!world_->IsLocked(), "change the layer matrix outside the physics step");
    // Nothing to do when the pair already has this setting, which spares the refiltering of every
    // fixture below.
    if (layersCollide(a, b) == collide) return;
    if (collide) {
        // Both rows are written so that the matrix stays symmetric and the order of the two layers
        // in a question does not matter. With a equal to b the two lines set the same bit.
        matrix_[size_t(a)] |= layerBit(b);
        matrix_[size_t(b)] |= layerBit(a);
    } else {
        matrix_[size_t(a)] &= ~layerBit(b);
        matrix_[size_t(b)] &= ~layerBit(a);
    }
    // The filter is asked when a contact is created, not at every step. Refiltering marks existing
    // contacts to be asked again and touches the proxies, so pairs that were refused earlier can
    // be found at the next step.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool PhysicsWorld::isLocked() const { return world_->IsLocked(); }

// ------------------------------------------------------------------ Box2D objects

b2Body* PhysicsWorld::createBody(const b2BodyDef& def) {
    DUEL_ASSERT(!world_->IsLocked(), "create bodies outside the physics step");
    return world_->CreateBody(&def);
}

// Box2D also destroys the fixtures and joints attached to the body and announces each through
// SayGoodbye, which is how the colliders and joint components lose their pointers to them.
void PhysicsWorld::destroyBody(b2Body* body) {
    DUEL_ASSERT(!world_->IsLocked(), "destroy bodies outside the physics step");
    world_->DestroyBody(body);
}

b2Joint* PhysicsWorld::createJoint(const b2JointDef& def) {
    DUEL_ASSERT(!world_->IsLocked(), "create joints outside the physics step");
    return world_->CreateJoint(&def);
}

void PhysicsWorld::destroyJoint(b2Joint* joint) {
    DUEL_ASSERT(!world_->IsLocked(), "destroy joints outside the physics step");
    world_->DestroyJoint(joint);
}

void PhysicsWorld::onJointGoodbye(b2Joint* joint) {
    // Joints made without a component, such as the constraint locks, carry zero user data and are
    // passed over. The comparison with joint_ keeps a component that already holds another Box2D
    // joint from losing it.
    auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer);
    if (j && j->joint_ == joint) {
        j->joint_ = nullptr;
        removeJoint(j);
    }
}

// A collider may own several fixtures; they say goodbye one at a time, and each call drops just
// that one from its list.
void PhysicsWorld::onFixtureGoodbye(b2Fixture* fixture) {
    if (Collider* c = colliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

// ------------------------------------------------------------------ registries

void PhysicsWorld::addBody(RigidBody* rb) {
    // Unlike addCollider() and addJoint() this does not look for duplicates, so a body must be
    // added once. Its place in the list also enters stateHash(), so the order of registration has
    // to be the same in runs that are to be compared.
    bodies_.push_back(rb);
    orderDirty_ = true;
}

void PhysicsWorld::removeBody(RigidBody* rb) {
    std::erase(bodies_, rb);
    // Erasing keeps the remaining order, so a sorted write list stays sorted and need not be
    // marked dirty.
    std::erase(writeOrder_, rb);
    std::erase(movers_, rb);
    std::erase(axisLocked_, rb);
    rb->moveQueued_ = false;
}

void PhysicsWorld::addCollider(Collider* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void PhysicsWorld::removeCollider(Collider* c) { std::erase(colliders_, c); }

void PhysicsWorld::forgetCollider(const Collider* c) { impl_->contacts.forget(c); }

void PhysicsWorld::addJoint(Joint* j) {
    if (std::find(joints_.begin(), joints_.end(), j) == joints_.end()) joints_.push_back(j);
}

void PhysicsWorld::removeJoint(Joint* j) { std::erase(joints_, j); }

void PhysicsWorld::queueMove(RigidBody* rb) {
    // A body is listed once however often it is moved before the step. The target is read from the
    // body when the step begins, so the latest one counts.
    if (rb->moveQueued_) return;
    rb->moveQueued_ = true;
    movers_.push_back(rb);
}

void PhysicsWorld::setAxisLocked(RigidBody* rb, bool locked) {
    bool listed = std::find(axisLocked_.begin(), axisLocked_.end(), rb) != axisLocked_.end();
    if (locked && !listed) axisLocked_.push_back(rb);
    if (!locked && listed) std::erase(axisLocked_, rb);
}

void PhysicsWorld::filterChanged(Collider* c) { c->applyFilter(); }

// Reads the contacts Box2D already keeps instead of running a new query, so the result is as old
// as the last step. Bodies are appended to out, which is not cleared, and one already in it is not
// added twice, even if several of its colliders touch the trigger.
void PhysicsWorld::collectOverlaps(const Collider& trigger, LayerMask mask,
                                   std::vector<RigidBody*>& out) const {
    RigidBody* own = trigger.attachedRigidbody();
    for (b2Fixture* f : trigger.fixtures_) {
        for (b2ContactEdge* ce = f->GetBody()->GetContactList(); ce; ce = ce->next) {
            b2Contact* c = ce->contact;
            if (!c->IsTouching()) continue;
            // The contact list belongs to the whole body, so it also holds contacts of its other
            // fixtures; those have f on neither side and are skipped.
            b2Fixture* other = c->GetFixtureA() == f   ? c->GetFixtureB()
                               : c->GetFixtureB() == f ? c->GetFixtureA()
                                                       : nullptr;
            if (!other) continue;
            Collider* oc = colliderOf(other);
            if (!oc || (mask & layerBit(oc->gameObject()->layer())) == 0) continue;
            RigidBody* rb = oc->attachedRigidbody();
            // Only dynamic bodies count, and the trigger's own body never does.
            if (!rb || rb == own || !rb->body_ || rb->body_->GetType() != b2_dynamicBody) continue;
            if (std::find(out.begin(), out.end(), rb) == out.end()) out.push_back(rb);
        }
    }
}

// ------------------------------------------------------------------ the step

void PhysicsWorld::step(float dt) {
    DUEL_ASSERT(!impl_->contacts.dispatching(), "the physics step cannot run from a contact handler");
    // Counted before the moves are applied: applyMoves() stamps the bodies it drives with this
    // number and finishMoves() looks for the same one.
    ++stepCount_;
    for (size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i]->hasLiveFields()) joints_[i]->syncFields();
    applyMoves(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // The order matters. Restoring a velocity can bring back motion along a locked axis, which
    // snapAxisLocks() then removes, and writeBack() must come last to copy the corrected
    // positions.
    finishMoves();
    snapAxisLocks();
    writeBack();
}

void PhysicsWorld::dispatchContacts() { impl_->contacts.dispatch(*world_); }

// Gives each queued body the velocity that Box2D's own integration will turn into exactly the
// wanted displacement, so the body sweeps to its target and meets contacts on the way instead of
// jumping.
void PhysicsWorld::applyMoves(float h) {
    const b2Vec2 g = world_->GetGravity();
    for (RigidBody* rb : movers_) {
        rb->moveQueued_ = false;
        b2Body* b = rb->body_;
        bool pos = rb->hasMovePos_;
        bool rot = rb->hasMoveRot_ && (rb->def_.constraints & FreezeRotation) == 0;
        // Cleared before the checks below, so a request on a disabled, static or fully frozen body
        // is dropped, not kept for a later step. They are set again further down for bodies that
        // are really driven.
        rb->hasMovePos_ = rb->hasMoveRot_ = false;
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody || rb->frozenAll() || (!pos && !rot))
            continue;

        const bool dynamic = b->GetType() == b2_dynamicBody;
        // Box2D scales a dynamic body's velocity by this factor before moving it, so the wanted
        // velocity is divided by it. With h 0.02 and damping 5 it is 1 / 1.1: a move of 1 unit
        // needs velocity 55, which damping cuts to 50, and 50 * 0.02 is 1.
        const float dampV = dynamic ? 1.0f / (1.0f + h * b->GetLinearDamping()) : 1.0f;
        const float dampW = dynamic ? 1.0f / (1.0f + h * b->GetAngularDamping()) : 1.0f;
        const b2Vec2 v0 = b->GetLinearVelocity();
        const float w0 = b->GetAngularVelocity();
        const float a0 = b->GetAngle();

        float delta = 0;   // rotation over the step
        // Box2D angles are not kept within one turn, so the difference is wrapped: from 350
        // degrees to a target of 10 it is 20, not -340.
        if (rot) delta = Quat::wrapDegrees(rb->moveRot_ - a0 * kRad2Deg) * kDeg2Rad;
        // The angle expected at the end of the step. Without a rotation target it follows from the
        // present spin, since a turning body whose centre of mass is off its origin swings the
        // origin around.
        const float aEnd = rot ? a0 + delta : a0 + h * w0 * dampW;

        b2Vec2 target = b->GetPosition();
        if (pos) {
            target = toB2(rb->movePos_);
            // A frozen axis keeps its held coordinate whatever the target says, so only the free
            // axis is driven.
            if (rb->def_.constraints & FreezePositionX) target.x = rb->frozenPos_.x;
            if (rb->def_.constraints & FreezePositionY) target.y = rb->frozenPos_.y;
        }
        // Box2D integrates the centre of mass; aim it so that the origin lands on the target.
        const b2Vec2 centreEnd = target + b2Mul(b2Rot(aEnd), b->GetLocalCenter());
        const b2Vec2 dc = centreEnd - b->GetWorldCenter();

        if ((pos && dc.Length() > kMaxMoveTranslation) || (rot && std::fabs(delta) > kMaxMoveRotation)) {
            // The body keeps its velocity and is not stamped with this step, so finishMoves()
            // restores nothing for it.
            b->SetTransform(pos ? target : b->GetPosition(), rot ? a0 + delta : a0);
            b->SetAwake(true);
            continue;
        }
        rb->savedVel_ = fromB2(v0);
        rb->savedAngVel_ = w0;
        rb->movedStep_ = stepCount_;
        if (rot) b->SetAngularVelocity(delta / (h * dampW));
        if (pos) {
            b2Vec2 v = (1.0f / (h * dampV)) * dc;
            // Gravity is added to the velocity before damping, so its share is taken off after the
            // division above. With gravity -9.81, scale 1 and h 0.02 this adds 0.1962 upwards,
            // which the step then cancels.
            if (dynamic) v -= (h * b->GetGravityScale()) * g;
            b->SetLinearVelocity(v);
        }
        // Remember which parts were driven, for the restore after the step.
        rb->hasMovePos_ = pos;
        rb->hasMoveRot_ = rot;
        b->SetAwake(true);
    }
    // Comes after the moves so that it overrides whatever they set along a locked axis, gravity
    // compensation included. Any drift the solver still causes there is undone by snapAxisLocks().
    for (RigidBody* rb : axisLocked_) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled()) continue;
        b2Vec2 v = b->GetLinearVelocity();
        if (rb->def_.constraints & FreezePositionX) v.x = 0;
        if (rb->def_.constraints & FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
    }
}

// Ends the borrowed velocities. A dynamic body gets back what it had before the move, so a move
// leaves no momentum, and what contacts did to the driven part in this step is discarded too. A
// kinematic body is stopped, since it would otherwise coast on.
void PhysicsWorld::finishMoves() {
    for (RigidBody* rb : movers_) {
        b2Body* b = rb->body_;
        bool pos = rb->hasMovePos_, rot = rb->hasMoveRot_;
        rb->hasMovePos_ = rb->hasMoveRot_ = false;
        if (!b || rb->movedStep_ != stepCount_) continue;
        // Kept before the restore, because afterwards the velocity the body really had during the
        // step can no longer be read from Box2D.
        rb->stepVel_ = fromB2(b->GetLinearVelocity());
        rb->stepAngVel_ = b->GetAngularVelocity();
        const bool dynamic = b->GetType() == b2_dynamicBody;
        if (pos) b->SetLinearVelocity(dynamic ? toB2(rb->savedVel_) : b2Vec2(0, 0));
        if (rot) b->SetAngularVelocity(dynamic ? rb->savedAngVel_ : 0.0f);
    }
    movers_.clear();
}

void PhysicsWorld::snapAxisLocks() {
    for (RigidBody* rb : axisLocked_) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled()) continue;
        b2Vec2 p = b->GetPosition();
        b2Vec2 v = b->GetLinearVelocity();
        b2Vec2 held = p;
        if (rb->def_.constraints & FreezePositionX) {
            held.x = rb->frozenPos_.x;
            v.x = 0;
        }
        if (rb->def_.constraints & FreezePositionY) {
            held.y = rb->frozenPos_.y;
            v.y = 0;
        }
        // Setting the transform makes Box2D update the body's broad-phase proxies, so it is
        // skipped when the body already stands exactly on its held coordinates.
        if (held.x != p.x || held.y != p.y) b->SetTransform(held, b->GetAngle());
        b->SetLinearVelocity(v);
    }
}

// Orders bodies by their depth in the scene tree, parents first. Writing a parent moves everything
// under it, so a child written earlier would be carried away from the pose its own body has.
void PhysicsWorld::sortWriteOrder() {
    writeOrder_.assign(bodies_.begin(), bodies_.end());
    for (RigidBody* rb : writeOrder_) {
        int d = 0;
        for (const SceneObject* o = rb->gameObject()->parent(); o; o = o->parent()) ++d;
        rb->depth_ = d;
    }
    // Insertion sort: stable, allocation-free, and the list is nearly sorted already.
    for (size_t i = 1; i < writeOrder_.size(); ++i) {
        RigidBody* x = writeOrder_[i];
        size_t j = i;
        // The strict comparison keeps bodies of equal depth in registration order: depths 1, 0, 1,
        // 0 become 0, 0, 1, 1 with neither pair swapped.
        while (j > 0 && writeOrder_[j - 1]->depth_ > x->depth_) {
            writeOrder_[j] = writeOrder_[j - 1];
            --j;
        }
        writeOrder_[j] = x;
    }
    orderDirty_ = false;
}

void PhysicsWorld::writeBack() {
    if (orderDirty_) sortWriteOrder();
    // The parts of a fighter hang under one root object: its pose is taken once for all of
    // them, until a body of that root's own is written.
    Transform::ParentPose root;
    for (RigidBody* rb : writeOrder_) {
        const b2Body* b = rb->body_;
        // The simulation does not move static bodies, so their transforms are left alone.
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        Transform& t = rb->transform();
        const Vec2 p = fromB2(b->GetPosition());
        const float degrees = b->GetAngle() * kRad2Deg;
        const SceneObject* parent = rb->gameObject()->parent();
        // True for a direct child of a root object. Deeper bodies and roots themselves take the
        // general path below.
        if (parent && !parent->parent()) {
            if (root.owner != parent) root = parent->transform().poseAsParent();
            t.setWorldPoseFromBody(p, degrees, root);
        } else {
            t.setWorldPoseFromBody(p, degrees);
        }
        if (rb->gameObject() == root.owner) root = {};
    }
}

// ------------------------------------------------------------------ state

uint64_t PhysicsWorld::stateHash() const {
    // Meant for comparing runs: a difference in a single bit of a pose or velocity changes the
    // input, so even 0 and -0 count as different. Sleep state and the solver's stored impulses are
    // not included.
    uint64_t h = 0xcbf29ce484222325ull;   // FNV-1a over the raw bits
    auto mix = [&h](uint32_t w) {
        for (int i = 0; i < 4; ++i) {
            // Bytes are taken by shifting, lowest first, so the machine's byte order does not
            // matter: 0x01020304 goes in as 04, 03, 02, 01.
            h ^= (w >> (8 * i)) & 0xffu;
            h *= 0x100000001b3ull;
        }
    };
    auto mixf = [&mix](float f) {
        uint32_t w;
        std::memcpy(&w, &f, sizeof w);
        mix(w);
    };
    for (size_t i = 0; i < bodies_.size(); ++i) {
        const b2Body* b = bodies_[i]->body_;
        if (!b || !b->IsEnabled()) continue;
        // The index goes in as well, so it matters which body is disabled, not only what the
        // others are doing.
        mix(uint32_t(i));
        mixf(b->GetPosition().x);
        mixf(b->GetPosition().y);
        mixf(b->GetAngle());
        mixf(b->GetLinearVelocity().x);
        mixf(b->GetLinearVelocity().y);
        mixf(b->GetAngularVelocity());
    }
    return h;
}

int PhysicsWorld::bodyCount() const { return int(bodies_.size()); }

// ------------------------------------------------------------------ queries

Collider* PhysicsWorld::overlapPoint(Vec2 p, LayerMask mask, bool includeTriggers) const {
    struct Query final : b2QueryCallback {
        b2Vec2 p;
        LayerMask mask;
        bool triggers;
        Collider* best = nullptr;
        float bestZ = 0;
        bool ReportFixture(b2Fixture* f) override {
            Collider* c = colliderOf(f);
            // The broad phase reports by bounding box, so the exact shape is tested here. Edge and
            // chain shapes have no inside in Box2D and never contain a point. Returning true goes
            // on with the search, as a later fixture may be nearer the camera.
            if (!passes(c, f, mask, triggers) || !f->TestPoint(p)) return true;
            float z = objectZ(c);
            if (!best || before(c, z, best, bestZ)) {
                best = c;
                bestZ = z;
            }
            return true;
        }
    } q;
    q.p = toB2(p);
    q.mask = mask;
    q.triggers = includeTriggers;
    b2AABB box;
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&q, box);
    return q.best;
}

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float dist, LayerMask mask,
                                 bool includeTriggers) const {
    RaycastHit hit;
    Vec2 dir = direction.normalized();
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (dir.isZero() || !(dist > 0)) return hit;
    if (dist > kMaxRayDistance) dist = kMaxRayDistance;
    struct Query final : b2RayCastCallback {
        LayerMask mask;
        bool triggers;
        b2Fixture* best = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& pt, const b2Vec2& n, float fr) override {
            if (!passes(colliderOf(f), f, mask, triggers)) return -1;   // ignore, go on
            // Box2D does not report fixtures in order of distance, so the nearest is tracked here;
            // at an equal fraction the first one reported stays.
            if (!best || fr < fraction) {
                best = f;
                point = pt;
                normal = n;
                fraction = fr;
            }
            return fr;   // clip the ray: only nearer hits matter now
        }
    } q;
    q.mask = mask;
    q.triggers = includeTriggers;
    // Circles and polygons that contain the origin give no hit in Box2D, so a ray starting inside
    // a collider passes out of it unnoticed.
    world_->RayCast(&q, toB2(origin), toB2(origin + dir * dist));
    if (!q.best) return hit;
    hit.collider = colliderOf(q.best);
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.point = fromB2(q.point);
    hit.normal = fromB2(q.normal);
    hit.fraction = q.fraction;
    // The fraction refers to the whole ray, and the direction has unit length: 0.25 of a ray of 8
    // is a distance of 2.
    hit.distance = q.fraction * dist;
    return hit;
}

std::vector<Collider*> PhysicsWorld::overlapCircleAll(Vec2 centre, float radius, LayerMask mask,
                                                      bool includeTriggers) const {
    std::vector<Collider*> out;
    // A radius of zero is allowed; negative and NaN radii give an empty list.
    if (!(radius >= 0)) return out;
    struct Query final : b2QueryCallback {
        b2CircleShape circle;
        b2Transform xf;
        LayerMask mask;
        bool triggers;
        std::vector<Collider*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider* c = colliderOf(f);
            if (!passes(c, f, mask, triggers)) return true;
            // A collider with several fixtures is listed once, and its remaining shapes need no
            // test.
            if (std::find(out->begin(), out->end(), c) != out->end()) return true;
            const b2Shape* s = f->GetShape();
            // A chain shape has one child per segment, and the overlap test handles one child at a
            // time; the first that touches is enough.
            for (int32 i = 0; i < s->GetChildCount(); ++i) {
                if (b2TestOverlap(&circle, 0, s, i, xf, f->GetBody()->GetTransform())) {
                    out->push_back(c);
                    break;
                }
            }
            return true;
        }
    } q;
    q.circle.m_radius = radius;
    q.xf.Set(toB2(centre), 0);
    q.mask = mask;
    q.triggers = includeTriggers;
    q.out = &out;
    b2AABB box;
    box.lowerBound = toB2(centre) - b2Vec2(radius, radius);
    box.upperBound = toB2(centre) + b2Vec2(radius, radius);
    world_->QueryAABB(&q, box);
    std::stable_sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
        return before(a, objectZ(a), b, objectZ(b));
    });
    return out;
}

// Builds and sorts the full list to take its first entry, so it follows the same ordering rule and
// allocates whenever something is found.
Collider* PhysicsWorld::overlapCircle(Vec2 centre, float radius, LayerMask mask, bool includeTriggers) const {
    std::vector<Collider*> all = overlapCircleAll(centre, radius, mask, includeTriggers);
    return all.empty() ? nullptr : all.front();
}

// ------------------------------------------------------------------ debug drawing

void PhysicsWorld::debugDraw(PhysicsDebugSink& sink) const {
    Vec2 pts[b2_maxPolygonVertices];
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        const b2Transform& xf = b->GetTransform();
        bool sleeping = b->GetType() != b2_staticBody && !b->IsAwake();
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            Color col = f->IsSensor() ? kDebugTrigger : (sleeping ? kDebugSleeping : kDebugSolid);
            switch (f->GetType()) {
            case b2Shape::e_circle: {
                auto* s = static_cast<const b2CircleShape*>(f->GetShape());
                sink.circle(fromB2(b2Mul(xf, s->m_p)), s->m_radius, col);
                break;
            }
            case b2Shape::e_polygon: {
                auto* s = static_cast<const b2PolygonShape*>(f->GetShape());
                for (int i = 0; i < s->m_count; ++i) pts[i] = fromB2(b2Mul(xf, s->m_vertices[i]));
                sink.polygon(pts, s->m_count, col);
                break;
            }
            case b2Shape::e_edge: {
                auto* s = static_cast<const b2EdgeShape*>(f->GetShape());
                sink.segment(fromB2(b2Mul(xf, s->m_vertex1)), fromB2(b2Mul(xf, s->m_vertex2)), col);
                break;
            }
            case b2Shape::e_chain: {
                auto* s = static_cast<const b2ChainShape*>(f->GetShape());
                // Joins neighbouring vertices, n of them giving n - 1 segments. Box2D stores the
                // first vertex again at the end of a loop, so a closed chain is drawn closed.
                for (int i = 0; i + 1 < s->m_count; ++i) {
                    Vec2 a = fromB2(b2Mul(xf, s->m_vertices[i]));
                    sink.segment(a, fromB2(b2Mul(xf, s->m_vertices[i + 1])), col);
                }
                break;
            }
            default:
                break;
            }
        }
    }
    for (b2Joint* j = const_cast<b2World&>(*world_).GetJointList(); j; j = j->GetNext()) {
        if (j->GetUserData().pointer == 0) continue;   // constraint locks are not drawn
        Vec2 a = fromB2(j->GetAnchorA()), b = fromB2(j->GetAnchorB());
        // The line from body to anchor is left out for the ground, whose position is just the
        // world origin. The middle segment shrinks to a point while the anchors coincide, so a
        // visible one shows a stretched joint or a rod's span.
        if (j->GetBodyA() != ground_) sink.segment(fromB2(j->GetBodyA()->GetPosition()), a, kDebugJoint);
        sink.segment(a, b, kDebugJoint);
        if (j->GetBodyB() != ground_) sink.segment(b, fromB2(j->GetBodyB()->GetPosition()), kDebugJoint);
    }
}

} // namespace eng
