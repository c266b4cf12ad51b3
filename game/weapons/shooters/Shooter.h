#pragma once
// What the pistol, the sniper rifle and the bazooka share: a weapon of the common frame that
// fires a bullet from its pool every few physics steps while its stick is held away from the
// centre, and a heavy projectile as its power hit. The weapon's sprite shows the power's state
// (its ready tint while it may arm, its cooling tint after a power hit), and a kick moves the
// weapon's body in the step it fires.
//
// A weapon's projectiles leave from its own pose (the grip, turned like the weapon) and get
// their launch impulse in their own axes; a projectile put out again while still in flight is
// switched off first, so it starts again at rest with its whole lifetime.
//
// Steps 1 to 5 of every shooter, in order: the counters (CoolDownShoot, Cooldown, timeFirsAtt),
// the weapon's own kinematic step, the aim, the steering along it, the tint and the arming.

#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
} // namespace eng

namespace game {

class Shooter : public WeaponFrame {
public:
    eng::ObjectPool arrow;                  // the bullet pool, inactive when free
    eng::SceneObject* SuperBullet = nullptr;   // the power hit's projectile
    eng::Vec2 BulletSpeed;                  // relative launch impulse; its y is set at each shot
    int CoolDownShoot = 0;                  // physics steps since the last shot cycle began
    float speed = 0;                        // factor of the weapon's kinematic moves
    eng::SpriteRenderer* gunsprite = nullptr;   // tinted by the cool-down
    eng::AudioClip* PowerAbilityBigShot = nullptr;
    eng::ParticleSystem* muzzleFlash = nullptr;   // a burst at every shot (optional)
    int muzzleFlashParticles = 10;

    // The colour gunsprite is drawn in: a tint multiplies it (white leaves it as drawn).
    eng::Color gunColour() const { return gunBase_; }

protected:
    // The common start, the own body as `rb`, and the sprite's own colour.
    void shooterStart();
    // Step 1: CoolDownShoot +1, Cooldown -1, timeFirsAtt +1.
    void countShots();
    // Steps 3 and 4: the aim into `direction`, the steering force along it, the power vector.
    void aimAndSteer();
    // Step 5: the ready tint and the arming while Cooldown <= 0, the cooling tint otherwise.
    void tintAndArm(eng::Color ready, eng::Color cooling);
    // rb moved in the physics step to its position + `by` (a kick along the aim, a recoil).
    void kick(eng::Vec2 by);
    // The kinematic move of the design: rb to its position + Power * speed * factor * step.
    void kickAlongPower(float factor = 1) { kick(Power * (speed * factor * stepLength())); }
    // The first free bullet of `arrow` at the weapon's pose, switched on, with the impulse
    // BulletSpeed (its y set to `y`) in its own axes, and the muzzle flash; null when every
    // bullet is out (nothing else happens then).
    eng::SceneObject* shoot(float y);
    // `projectile` at the weapon's pose turned by `turnDegrees`, restarted (a projectile still
    // in flight is taken back), given `impulse` in its own axes.
    void fire(eng::SceneObject* projectile, float turnDegrees, eng::Vec2 impulse);
    // Sets the hit component's DAMAGE of `projectile`; a projectile without one is left alone.
    static void setDamage(eng::SceneObject* projectile, float damage);
    void tint(eng::Color c);
    void flash();

private:
    eng::Color gunBase_ = eng::Color::white();
};

} // namespace game
