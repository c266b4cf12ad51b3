// Placeholder until the Box2D layer lands.
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace eng {
struct PhysicsWorld::Impl {};
PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(&scene), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    matrix_.fill(kAllLayers);
}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float dt) { world_->Step(dt, kVelocityIterations, kPositionIterations); }
void PhysicsWorld::dispatchContacts() {}
} // namespace eng
