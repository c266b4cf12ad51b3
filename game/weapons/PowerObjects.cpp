#include "game/weapons/PowerObjects.h"

#include "engine/core/ObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace game {

eng::SceneObject* placePower(eng::SceneObject* power, const eng::Transform& at, float turnDegrees, Restart restart) {
    if (!power) return nullptr;
    if (restart == Restart::Yes) power->setActive(false);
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
    body->setVelocity({});
    body->addForce(impulse, eng::ForceMode::Impulse);
}

} // namespace game
