#include "game/weapons/shooters/Gun.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"

namespace game {

void Gun::start() {
    if (!gunsprite) gunsprite = getComponent<eng::SpriteRenderer>();
    shooterStart();
}

void Gun::fixedUpdate() {
    // 1. Counters.
    countShots();

    // 2. The pistol's kinematic move while the cool-down is high; otherwise its rotation is
    // free again (a power hit froze it for one step).
    if (Cooldown >= kKinematicFrom) kickAlongPower();
    else if (rb) rb->setConstraints(eng::ConstraintNone);

    // 3-4. Aim, steering, power vector.
    aimAndSteer();

    // 5. Tint and arming.
    tintAndArm(PlayerOneOrTwo ? kReadyRed : kReadyBlue, kCooling);

    // 6. The power hit.
    if (takeRelease()) powerHit();

    // 7. The reload.
    if (ReloadTime > 0) ReloadTime -= 1;

    // 8. Firing.
    if (timeFirsAtt > kArmingSteps && !direction.isZero() && ReloadTime <= 0 && CoolDownShoot >= kShotInterval) {
        CoolDownShoot = 0;
        shootBullet();
    }
}

void Gun::powerHit() {
    playOneShot(source, PowerAbilityBigShot);
    Cooldown = kPowerCooldown;
    powerFired();
    BulletSpeed.y = Speed;
    const eng::Vec2 impulse = BulletSpeed * kPelletImpulse;
    fire(SuperBullet, 0, impulse);
    if (rb) rb->setConstraints(eng::FreezeRotation);
    kickAlongPower();
    fire(SuperBullet1, kSpreadDegrees, impulse);
    fire(SuperBullet2, -kSpreadDegrees, impulse);
    flash();
}

void Gun::shootBullet() {
    if (!shoot(Speed)) return;
    playOneShot(source, PowerAbility);
    ShootNumber += 1;
    if (ShootNumber == kMagazine) {
        ReloadTime = kReloadSteps;
        ShootNumber = 0;
        restart(Fumer);
    }
    kickAlongPower(0.5f);
}

} // namespace game
