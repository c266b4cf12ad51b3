/*
 * Runs a three-state cycle with one step counter per state, handing each step's local velocity to
 * moveBy. A state refills the next one's counter before switching to it, and restart() refills all
 * three, so each enabling begins with a full pause.
 */
#include "game/arenas/hazards/MovibleObject.h"

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"

namespace game {

void MovibleObject::restart() {
    time1Actual = time1Max;
    time2Actual = time2Max;
    timePauseActual = timePauseMax;
    state = Pause;
}

void MovibleObject::start() {
    restart();
    rb_ = getComponent<eng::RigidBody>();
}

void MovibleObject::onEnable() { restart(); }

void MovibleObject::onDisable() {
    if (rb_) rb_->setVelocity({});
}

// This step's velocity, in the object's own axes.
void MovibleObject::moveBy(eng::Vec2 v) {
    eng::Vec2 world = transform().right() * v.x + transform().up() * v.y;
    // The physics step integrates a body's velocity itself, so the step length is applied only in
    // the branch without a kinematic body.
    if (rb_ && rb_->type() == eng::BodyType::Kinematic) {
        rb_->setVelocity(world);
        return;
    }
    float dt = runtime().clock().fixedDeltaTime();
    if (world.x != 0 || world.y != 0) transform().translate({world.x * dt, world.y * dt, 0}, eng::Space::World);
}

void MovibleObject::fixedUpdate() {
    switch (state) {
    case Leg1:
        // Counted down before the test: a maximum of 100 gives exactly 100 moving steps, and 0
        // still gives one.
        time1Actual -= 1;
        moveBy(Moove1);
        if (time1Actual <= 0) {
            time2Actual = time2Max;
            state = Leg2;
        }
        break;
    case Leg2:
        time2Actual -= 1;
        moveBy(Moove2);
        if (time2Actual <= 0) {
            timePauseActual = timePauseMax;
            state = Pause;
        }
        break;
    default:
        // The zero must be handed on, as a kinematic body keeps the last velocity it was given.
        moveBy({});
        timePauseActual -= 1;
        if (timePauseActual <= 0) {
            time1Actual = time1Max;
            state = Leg1;
        }
        break;
    }
}

} // namespace game
