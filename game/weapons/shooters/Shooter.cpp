/*
 * Supplies the steps that derived shooters call from their own start and physics step. A derived
 * weapon calls shooterStart() first, then countShots(), aimAndSteer() and tintAndArm() in each
 * step, and launches through shoot() for pooled bullets or fire() for a given projectile.
 */
#include "game/weapons/shooters/Shooter.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/PowerObjects.h"

namespace game {

namespace {
eng::RigidBody* bodyOf(eng::SceneObject* o) { return o ? o->getComponent<eng::RigidBody>() : nullptr; }
} // namespace

void Shooter::shooterStart() {
    frameStart(true);
    // Taken before any tint, because tint() multiplies this colour; reading the sprite later would
    // pick up a tinted one.
    if (gunsprite) gunBase_ = gunsprite->color;
}

void Shooter::countShots() {
    CoolDownShoot += 1;
    countSteps();
}

void Shooter::aimAndSteer() {
    readDirection();
    steer();
    keepPower();
}

void Shooter::tintAndArm(eng::Color ready, eng::Color cooling) {
    if (Cooldown <= 0) {
        tint(ready);
        arm();
    } else {
        tint(cooling);
    }
}

void Shooter::kick(eng::Vec2 by) {
    if (rb) rb->movePosition(rb->position() + by);
}

eng::SceneObject* Shooter::shoot(float y) {
    eng::SceneObject* bullet = takePower(arrow, transform());
    if (!bullet) return nullptr;
    // Only y is replaced; an x set on BulletSpeed carries into the launch.
    BulletSpeed.y = y;
    impulseInOwnFrame(bodyOf(bullet), BulletSpeed);
    flash();
    return bullet;
}

void Shooter::fire(eng::SceneObject* projectile, float turnDegrees, eng::Vec2 impulse) {
    if (!placePower(projectile, transform(), turnDegrees, Restart::Yes)) return;
    impulseInOwnFrame(bodyOf(projectile), impulse);
}

void Shooter::setDamage(eng::SceneObject* projectile, float damage) {
    if (!projectile) return;
    if (auto* hit = projectile->getComponent<WeaponCollisionManager>()) hit->DAMAGE = damage;
}

void Shooter::tint(eng::Color c) {
    // A sprite red of 0.8 stays 0.8 under a tint of 1 and becomes 0 under a tint of 0.
    if (gunsprite) gunsprite->color = {gunBase_.r * c.r, gunBase_.g * c.g, gunBase_.b * c.b, gunBase_.a * c.a};
}

void Shooter::flash() {
    if (muzzleFlash) muzzleFlash->emit(muzzleFlashParticles);
}

} // namespace game
