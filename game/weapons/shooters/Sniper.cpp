#include "game/weapons/shooters/Sniper.h"

#include "game/GameContext.h"

namespace game {

void Sniper::start() { shooterStart(); }

void Sniper::fixedUpdate() {
    // 1. Counters.
    countShots();

    // 2. The kinematic move while the cool-down is high (nothing otherwise).
    if (Cooldown >= kKinematicFrom) kickAlongPower();

    // 3-4. Aim, steering, power vector.
    aimAndSteer();

    // 5. Tint and arming.
    tintAndArm(PlayerOneOrTwo ? kReadyRed : kReadyBlue, kCooling);

    // 6. The power hit.
    if (takeRelease()) powerHit();

    // 7. A regular shot.
    if (timeFirsAtt > kArmingSteps && !direction.isZero() && CoolDownShoot >= kShotInterval) {
        CoolDownShoot = 0;
        if (eng::SceneObject* bullet = shoot(Speed)) {
            playOneShot(source, PowerAbility);
            setDamage(bullet, kShotDamage);
            kickAlongPower(0.5f);
        }
    }
}

void Sniper::powerHit() {
    playOneShot(source, PowerAbilityBigShot);
    Cooldown = kPowerCooldown;
    powerFired();
    BulletSpeed.y = SpeedUltime;
    fire(SuperBullet, kHeavyTurn, BulletSpeed);
    kickAlongPower();
    flash();
}

} // namespace game
