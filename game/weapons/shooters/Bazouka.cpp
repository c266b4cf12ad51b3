/*
 * Runs the weapon's physics step: the shared Shooter counters, aim and tint come first, then the
 * power hit, its recoil and the regular shell. powerHit() sets Cooldown and PowerRecul, and
 * recoil() reads both in that same step and the following ones, so the two must stay in this
 * order.
 */
#include "game/weapons/shooters/Bazouka.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"

namespace game {

void Bazouka::start() {
    shooterStart();
    for (eng::SceneObject* shell : arrow.objects()) {
        if (!shell) continue;
        eng::Transform& t = shell->transform();
        t.setLocalScale(t.localScale() * kShellScale);
    }
    if (mainHing) mainHing->setUseLimits(false);
}

void Bazouka::fixedUpdate() {
    // 1. Counters.
    countShots();

    // 2. The kinematic move while the cool-down is high (nothing otherwise).
    if (Cooldown >= kKinematicFrom) kickAlongPower();

    // 3-4. Aim, steering, power vector.
    aimAndSteer();

    // 5. Tint and arming.
    tintAndArm(kReady, kCooling);

    // 6. The power hit, and its recoil in the steps after it (and in it).
    if (takeRelease()) powerHit();
    recoil();

    // 7. A regular shell.
    if (timeFirsAtt > kArmingSteps && !direction.isZero() && CoolDownShoot >= kShotInterval) {
        CoolDownShoot = 0;
        if (eng::SceneObject* shell = shoot(-SpeedBull)) {
            playOneShot(source, PowerAbility);
            setDamage(shell, kShotDamage);
            impulseInOwnFrame(rb, kShotRecoil);
        }
    }
}

void Bazouka::powerHit() {
    playOneShot(source, PowerAbilityBigShot);
    Cooldown = kPowerCooldown;
    powerFired();
    BulletSpeed.y = -SpeedBull;
    fire(SuperBullet, 0, BulletSpeed * kRocketImpulse);
    // Follows fire(), which places the rocket in the weapon's pose and would overwrite an angle
    // set earlier.
    if (SuperBullet) SuperBullet->transform().setAngle(0);
    kickAlongPower();
    if (rb) rb->setConstraints(eng::FreezeRotation);
    restart(SuperShootParticle);
    PowerRecul = Power.y < kDownward ? kRocketJump : kRecoil;
    flash();
}

void Bazouka::recoil() {
    if (PowerRecul == kRecoil) {
        if (Cooldown >= kRecoilUntil) {
            kickAlongPower();
            impulseInOwnFrame(rb, {0, float(PowerRecul)});
        }
    } else if (Cooldown >= kJumpUntil) {
        // 35 / 1.7 is about 20.6, used for both the move and the impulse; both point along +y
        // whatever the aim.
        const float lift = float(PowerRecul) / kJumpDivisor;
        kick({0, speed * lift * stepLength()});
        if (rb) rb->addForce({0, lift}, eng::ForceMode::Impulse);
    }
    // Needs an exact match: Cooldown drops by one a step, so it passes 170 once after a hit.
    if (Cooldown == kRotationFreeAt && rb) rb->setConstraints(eng::ConstraintNone);
}

} // namespace game
