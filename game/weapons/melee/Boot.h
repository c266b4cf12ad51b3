#pragma once
// The boots (catalogue rows 8 and 11, each with its own looks and tuning): worn on both feet,
// they kick with the fighter's legs, which swing fast while the boots are on. No steering: the
// stick only aims and arms. The power kicks the boot upwards, and the kick stays live until the
// boot's next contact, which sets off an explosion there (its knock-back field throws the other
// fighter away), or until the cool-down of 200 steps is over.
//
// The round end knows boots by this component: a boot touching a knock-out object loses the
// round for its own fighter. The second boot of a pair carries one too, switched off, so that
// the pair has one driver and kicks once.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class CircleCollider;
class ParticleSystem;
class PointEffector;
class SpriteRenderer;
} // namespace eng

namespace game {

class Jambe;

class Boot : public WeaponFrame {
public:
    static constexpr int kCooldown = 200;
    static constexpr int kYoyoPower = 30;
    static constexpr float kKick = 75;          // the upward impulse on the boot
    static constexpr float kLegSwing = 2000;    // the legs' revSpeed, degrees per second
    static constexpr float kKnockBackForce = 1045;
    static constexpr float kKnockBackRadius = 1.61f;

    float speed = 0;
    eng::Vec2& YoyoMoove = direction;   // this step's direction
    eng::Vec2& YoyoPower = Power;       // the power vector
    Jambe* vite = nullptr;              // the fighter's legs
    Jambe* vite2 = nullptr;
    int yoyoPower = 0;
    eng::SceneObject* YOYO = nullptr;   // the boot's trail holder
    eng::ParticleSystem* TrailYOYO = nullptr;
    eng::SceneObject* ExplosionYoyo = nullptr;   // the explosion of a live kick
    bool IsBlue = true;
    bool GoOn = false;                  // the kick is live: the next contact explodes
    eng::SpriteRenderer* ImageIsReady = nullptr;
    eng::PointEffector* KnockBack = nullptr;
    eng::CircleCollider* KnockBackTaille = nullptr;
    eng::AudioClip* PowerAbilityExplosion = nullptr;

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void fire();
};

} // namespace game
