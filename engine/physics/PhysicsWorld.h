#pragma once
// The Box2D world of the loaded scene: fixed step of 0.02 s, 8 velocity and 3 position
// iterations, a 32 x 32 layer collision matrix, buffered contact callbacks and queries.
//
// @warning Box2D forbids creating or destroying bodies inside its callbacks. Contacts are
// collected during the step and dispatched to components after it, when handlers may do
// anything (disable, move or destroy objects).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

class b2World;
class b2Body;

namespace eng {

class Scene;
class Collider;
class RigidBody;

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

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();

    Scene& scene() const { return *scene_; }
    b2World& world() { return *world_; }
    b2Body* groundBody() const { return ground_; }

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // Layer collision matrix; every pair collides until told otherwise.
    bool layersCollide(int a, int b) const { return (matrix_[size_t(a)] & layerBit(b)) != 0; }
    void setLayersCollide(int a, int b, bool collide);
    LayerMask collisionMask(int layer) const { return matrix_[size_t(layer)]; }

    // Queries.
    Collider* overlapPoint(Vec2 p, LayerMask mask = kAllLayers, bool includeTriggers = true) const;
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers) const;
    Collider* overlapCircle(Vec2 centre, float radius, LayerMask mask = kAllLayers) const;
    std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius, LayerMask mask = kAllLayers) const;

    // Driven by the scene: solver step (with kinematic moves and constraints applied),
    // poses written back to transforms, then the buffered contacts dispatched.
    void step(float dt);
    void dispatchContacts();

    // Hash over every enabled body's position, angle and velocities (bit exact).
    uint64_t stateHash() const;
    int bodyCount() const;

    void debugDraw(PhysicsDebugSink& sink) const;

    // Registration by the physics components.
    void addBody(RigidBody* rb);
    void removeBody(RigidBody* rb);
    void filterChanged(Collider* c);

    struct Impl;
private:
    Scene* scene_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::array<LayerMask, 32> matrix_;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
