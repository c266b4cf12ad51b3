/*
 * Drives a repeated thrust by sliding the hinge's anchor back and forth. frameStep reports a
 * release, fire sets Cooldown to 200, and the tests after it run thrust in that same step and
 * while the counter stays above 130, then endThrust when it equals 130. anchorY and setAnchorY
 * both flip the sign, so the stroke logic works with forward as up.
 */
#include "game/weapons/melee/Lance.h"

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/weapons/ReadyColours.h"

namespace game {

float Lance::anchorY() const { return JointManche ? -JointManche->anchor().y : 0.0f; }

void Lance::setAnchorY(float y) {
    if (JointManche) JointManche->setAnchor({0, -y});
}

void Lance::start() {
    frameStart(true);
    if (!YOYO) YOYO = gameObject();
    setAnchorY(kRest);
}

void Lance::fixedUpdate() {
    // 1-6. Counters, steering with the direction of the step before, input, the power vector
    // and arming as the yoyo template.
    yoyoPower -= 1;
    if (frameStep({Steering::BeforeReading, true, true, false})) fire();

    // 7. The thrust, for 70 steps, and its end.
    if (Cooldown > kThrustUntil) thrust();
    else if (Cooldown == kThrustUntil) endThrust();

    // 8. Ready again.
    if (Cooldown <= 0) ready::paint(ImageIsReady, ready::of(!IsBlue));
}

void Lance::fire() {
    yoyoPower = kYoyoPower;
    Cooldown = kCooldown;
    ready::paint(ImageIsReady, ready::White);
    if (rb) rb->setConstraints(eng::FreezeRotation);
    setActive(thrustTrail, true);
    powerFired();
}

void Lance::thrust() {
    float y = anchorY();
    if (AvantArriere) {
        y -= NewAnchorSpeed / kBackSlower;
        avant = false;
    } else {
        y += NewAnchorSpeed;
        if (rb) rb->addForce(YoyoPower * (kThrustPush * speed * stepLength()));
        if (!avant) {
            playOneShot(source, PowerAbility);
            avant = true;
        }
    }
    // Between the limits the stroke keeps its direction, and y can pass a limit by part of a step:
    // with NewAnchorSpeed 0.3 it goes -0.1, 0.2, 0.5, 0.8, then back by 0.2 a step.
    if (y > kStrokeEnd) AvantArriere = true;
    else if (y < kRest) AvantArriere = false;
    setAnchorY(y);
}

void Lance::endThrust() {
    setAnchorY(kRest);
    // This clears every constraint on the body, not just the rotation lock set by fire.
    if (rb) rb->setConstraints(eng::ConstraintNone);
    setActive(thrustTrail, false);
}

} // namespace game
