#include "game/weapons/shooters/arrow.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace game {

// 1. Before the first frame: the own body.
void arrow::start() { rb = getComponent<eng::RigidBody>(); }

// 2. When enabled: a fresh flight. The arrow's own rotation freeze goes too: an arrow stuck in
// its last steps of life comes back from the pool free to turn.
void arrow::onEnable() {
    HasTouch = false;
    rb = getComponent<eng::RigidBody>();
    TimeDestroy = 0;
    if (rb) rb->setConstraints(rb->constraints() & ~eng::FreezeRotation);
}

void arrow::retire() {
    object().setActive(false);
    if (rb) rb->setConstraints(eng::ConstraintNone);
    if (shootExplosion && !shootExplosion->activeInHierarchy()) {
        shootExplosion->transform().setPosition(transform().position());
        shootExplosion->setActive(true);
    }
}

// 3. Every physics step: gone if it fell off the arena; the countdown, then the turn with the
// flight while not stuck.
void arrow::fixedUpdate() {
    if (transform().position().y < fallsOutBelow) {
        object().setActive(false);
        if (rb) rb->setConstraints(eng::ConstraintNone);
        return;
    }
    TimeDestroy -= 1;
    if (TimeDestroy == kRetireAt) retire();
    if (!HasTouch && rb) {
        const eng::Vec2 v = rb->velocity();
        transform().setAngle(std::atan2(v.y, v.x) * kDegreesPerRadian - angleRot);
    }
}

// 4. On contact: stuck where it met, retiring in the 7th step after the first contact.
void arrow::onCollisionEnter(const eng::Collision&) {
    HasTouch = true;
    if (TimeDestroy < 1) TimeDestroy = kStuckCount;
    if (rb) rb->setConstraints(rb->constraints() | eng::FreezeRotation);
}

} // namespace game
