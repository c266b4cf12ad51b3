#include "game/weapons/shooters/bomb.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void bomb::start() {
    frameStart(true);
    if (!gunsprite) gunsprite = getComponent<eng::SpriteRenderer>();
}

void bomb::throwBomb() {
    Cooldown = kThrowRecovery;
    playOneShot(source, PowerAbility);
    eng::SceneObject* thrown = takePower(SuperBullet, transform());
    if (!thrown) return;   // every bomb is out: the sound and the wait, nothing thrown
    BulletSpeed.x = Speed;
    if (auto* body = thrown->getComponent<eng::RigidBody>()) {
        body->addForce(Power * Speed, eng::ForceMode::Impulse);
        body->addTorque(Speed * kThrowSpin);
    }
    if (rb) rb->movePosition(rb->position() + Power * (speed * kThrowNudge * stepLength()));
    powerFired();
}

void bomb::fixedUpdate() {
    // 1. Counters.
    CoolDownShoot += 1;
    Cooldown -= 1;
    timeFirsAtt += 1;

    // 2. The held bomb glides along the power vector while the cool-down is that high (a
    // scene that starts it there); otherwise it is free.
    if (rb) {
        if (Cooldown >= kGlideFrom) rb->movePosition(rb->position() + Power * (speed * stepLength()));
        else rb->setConstraints(eng::ConstraintNone);
    }

    // 3. Aim.
    readDirection();

    // 4. Steering, and the power vector.
    steer();
    keepPower();

    // 5. Ready: black, and arming; cooling: white.
    if (Cooldown <= 0) {
        ready::paint(gunsprite, kReady);
        arm();
    } else {
        ready::paint(gunsprite, kCooling);
    }

    // 6. The throw.
    if (takeRelease()) throwBomb();
}

} // namespace game
