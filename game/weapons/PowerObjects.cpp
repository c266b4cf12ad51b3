/*
 * Small helpers that weapons call to reuse existing power objects: switch off, drop old particles,
 * move, switch on, then push. Null objects and bodies are tolerated throughout, so a caller can
 * pass on a failed take unchecked.
 */
#include "game/weapons/PowerObjects.h"

#include "engine/core/ObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {
void dropParticles(eng::SceneObject& o) {
    o.forEachComponentInChildren<eng::ParticleSystem>([](eng::ParticleSystem& p) { p.clear(); }, true);
}
} // namespace

void restart(eng::SceneObject* power) {
    if (!power) return;
    power->setActive(false);
    // Cleared while the object is off, so the old particles are gone before it shows again.
    dropParticles(*power);
    power->setActive(true);
}

eng::SceneObject* placePower(eng::SceneObject* power, const eng::Transform& at, float turnDegrees, Restart again) {
    if (!power) return nullptr;
    if (again == Restart::Yes) {
        power->setActive(false);
        dropParticles(*power);
    }
    // Moved before being switched on, so it does not appear at its last place. With Restart::No,
    // an object already out is moved too, but not started afresh.
    power->transform().setPosition(at.position());
    power->transform().setAngle(at.angle() + turnDegrees);
    power->setActive(true);
    return power;
}

eng::SceneObject* takePower(eng::ObjectPool& pool, const eng::Transform& at, float turnDegrees) {
    return pool.take(at.position(), at.angle() + turnDegrees);
}

void impulseInOwnFrame(eng::RigidBody* body, eng::Vec2 impulse) {
    if (body) body->addRelativeForce(impulse, eng::ForceMode::Impulse);
}

void launch(eng::SceneObject* power, eng::Vec2 impulse) {
    auto* body = power ? power->getComponent<eng::RigidBody>() : nullptr;
    if (!body) return;
    // A reused object may still carry speed from its last throw, which would add to the impulse.
    body->setVelocity({});
    body->addForce(impulse, eng::ForceMode::Impulse);
}

} // namespace game
