#include "game/weapons/space/PortalGun.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"

namespace game {

void PortalGun::fixedUpdate() {
    // 1. Counters.
    countSteps();
    // 2. The drive of a gun whose Cooldown starts high; otherwise it is free.
    if (rb) {
        if (Cooldown >= kDriveFrom) rb->movePosition(rb->position() + Power * (speed * stepLength()));
        else rb->setConstraints(eng::ConstraintNone);
    }
    // 3. Aim.
    readDirection();
    // 4. Steering at a point ahead of the grip, so that the force turns the gun too.
    if (rb) rb->addForceAtPosition(direction * maniment, rb->position() + direction * kSteerReach);
    keepPower();
    // 5. Arming behind the cool-down.
    arm(Cooldown <= 0);
    // 6. The shot: the portals in turn.
    if (!takeRelease()) return;
    BulletSpeed.x = -Speed;
    Cooldown = kShotCooldown;
    if (TimePortal == 1) {
        playOneShot(source, PowerAbility2);
        fire(SuperBullet1);
        TimePortal = 0;
    } else {
        playOneShot(source, PowerAbility1);
        fire(SuperBullet2);
        TimePortal = 1;
    }
}

void PortalGun::fire(eng::SceneObject* portal) {
    if (!portal || portal->isPendingDestroy()) return;
    // A portal already out is taken back and starts its life again, rather than vanishing at
    // the end of the life it began with.
    placePower(portal, transform(), kMuzzleTurn, Restart::Yes);
    impulseInOwnFrame(portal->getComponent<eng::RigidBody>(), BulletSpeed);
    powerFired();
}

} // namespace game
