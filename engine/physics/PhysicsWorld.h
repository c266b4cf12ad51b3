#pragma once
// The Box2D world of the loaded scene: fixed step of 0.02 s, 8 velocity and 3 position
// iterations, a 32 x 32 layer collision matrix, buffered contact callbacks and queries.
//
// One step, as driven by the scene after every component's fixedUpdate():
//   step(dt)            joint fields synced, pending kinematic moves turned into velocities,
//                       the Box2D step, moved bodies' own velocities restored, partial
//                       position freezes snapped, every enabled body's pose written back to
//                       its transform (parents before children);
//   dispatchContacts()  the contacts recorded during the step (and any ended since the last
//                       dispatch) merged per collider pair and delivered as enter / stay /
//                       exit callbacks.
//
// @warning Box2D forbids creating or destroying bodies inside its callbacks. Contacts are
// collected during the step and dispatched to components after it, when handlers may do
// anything (disable, move or destroy objects). Creating or destroying Box2D objects while the
// world is locked asserts.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

class b2World;
class b2Body;
class b2Joint;
class b2Fixture;
struct b2BodyDef;
struct b2JointDef;

namespace eng {

class Scene;
class Collider;
class RigidBody;
class Joint;

// Receives debug geometry (colliders, joints) in world space.
class PhysicsDebugSink {
public:
    virtual ~PhysicsDebugSink() = default;
    virtual void polygon(const Vec2* points, int count, Color color) = 0;
    virtual void circle(Vec2 centre, float radius, Color color) = 0;
    virtual void segment(Vec2 a, Vec2 b, Color color) = 0;
};

class PhysicsWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Debug colours: solid colliders, triggers, sleeping bodies, joints.
    static constexpr Color kDebugSolid{0.2f, 0.9f, 0.3f, 1};
    static constexpr Color kDebugTrigger{1.0f, 0.9f, 0.2f, 1};
    static constexpr Color kDebugSleeping{0.55f, 0.55f, 0.55f, 1};
    static constexpr Color kDebugJoint{0.3f, 0.8f, 0.9f, 1};

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& scene() const { return *scene_; }
    b2World& world() { return *world_; }
    b2Body* groundBody() const { return ground_; }

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // Layer collision matrix; every pair collides until told otherwise. Symmetric: setting
    // (a, b) sets (b, a). A change re-filters every existing contact.
    bool layersCollide(int a, int b) const { return (matrix_[size_t(a)] & layerBit(b)) != 0; }
    void setLayersCollide(int a, int b, bool collide);
    LayerMask collisionMask(int layer) const { return matrix_[size_t(layer)]; }

    // Queries over enabled colliders whose object layer is in `mask`.
    // overlapPoint: the collider under a world point; when several overlap, the one whose
    // object has the lowest world z (nearest the camera), ties to the most recently created.
    Collider* overlapPoint(Vec2 p, LayerMask mask = kAllLayers, bool includeTriggers = true) const;
    // Closest hit along the ray; `direction` need not be unit length.
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers,
                       bool includeTriggers = true) const;
    // Same ordering rule as overlapPoint; overlapCircleAll lists each collider once, in that order.
    Collider* overlapCircle(Vec2 centre, float radius, LayerMask mask = kAllLayers,
                            bool includeTriggers = true) const;
    std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius, LayerMask mask = kAllLayers,
                                            bool includeTriggers = true) const;

    // Driven by the scene; see the top of this file.
    void step(float dt);
    void dispatchContacts();
    bool isLocked() const;
    // Physics steps run in this world.
    long long stepCount() const { return stepCount_; }

    // Hash over every enabled body's position, angle and velocities (bit exact), in body
    // creation order: the determinism and replay checks compare it.
    uint64_t stateHash() const;
    // Rigid bodies that have a Box2D body in this world, enabled or not.
    int bodyCount() const;

    void debugDraw(PhysicsDebugSink& sink) const;

    // ---- Used by the physics components; game code has no business here.
    b2Body* createBody(const b2BodyDef& def);
    void destroyBody(b2Body* body);
    b2Joint* createJoint(const b2JointDef& def);
    void destroyJoint(b2Joint* joint);
    void addBody(RigidBody* rb);
    void removeBody(RigidBody* rb);
    void addCollider(Collider* c);
    void removeCollider(Collider* c);
    // A collider freed outside the normal destroy: no contact record may point at it.
    void forgetCollider(const Collider* c);
    void addJoint(Joint* j);
    void removeJoint(Joint* j);
    void queueMove(RigidBody* rb);
    void setAxisLocked(RigidBody* rb, bool locked);
    void bodyOrderChanged() { orderDirty_ = true; }
    void filterChanged(Collider* c);
    // Appends to `out` (once each) the dynamic bodies, other than the trigger's own, whose
    // colliders on a layer in `mask` overlap `trigger` as of the last step.
    void collectOverlaps(const Collider& trigger, LayerMask mask, std::vector<RigidBody*>& out) const;

    // Grows Box2D's own pools (contacts, overlapping pairs) of a new world to what a fight
    // needs, leaving the world as it was made otherwise: the world simulates exactly as a
    // fresh one would (tested), and its steps in a fight need no heap allocation.
    static void reserveSolverStorage(b2World& world);

    struct Impl;

private:
    void applyMoves(float dt);
    void finishMoves();
    void snapAxisLocks();
    void writeBack();
    void sortWriteOrder();
    void onJointGoodbye(b2Joint* joint);
    void onFixtureGoodbye(b2Fixture* fixture);

    Scene* scene_;
    std::unique_ptr<Impl> impl_;      // the Box2D listeners; declared first so they outlive world_
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::array<LayerMask, 32> matrix_;
    long long stepCount_ = 0;
    bool orderDirty_ = true;
    // Registries, in creation order.
    std::vector<RigidBody*> bodies_;
    std::vector<RigidBody*> writeOrder_;   // parents before children
    std::vector<RigidBody*> movers_;
    std::vector<RigidBody*> axisLocked_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
};

} // namespace eng
