#pragma once
// The yoyo: a weight on a string from the hand, flung about by the stick. Its power hit blows
// up at the yoyo (a blast that hurts and a knock-back field that throws the other fighter
// away) and holds the yoyo frozen where it went off for the 50 steps after it; the stick then
// neither moves it nor arms it again. A clash with a weapon brakes the yoyo at once and in
// each of the next three steps, and every clash starts that brake again.
//
// Ready: the yoyo's cap in the side's colour (grey after a power hit) and its trail in the
// side's light colour, for 200 steps after each power hit.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class CircleCollider;
class LineRenderer;
class ParticleSystem;
class PointEffector;
class SpriteRenderer;
} // namespace eng

namespace game {

class Yoyo : public WeaponFrame {
public:
    static constexpr int kCooldown = 200;
    static constexpr int kFrozenAbove = 150;   // Cooldown above this: the 50 steps after a power hit
    static constexpr int kYoyoPower = 30;
    static constexpr float kSteering = 1.2f;   // of speed
    static constexpr float kKnockBackForce = 1030;
    static constexpr float kKnockBackRadius = 1.26f;
    static constexpr int kBrakeSteps = 3;
    static constexpr float kClashBrake = 1.3f;   // the velocity divided at a clash ...
    static constexpr float kBrake = 1.4f;        // ... and in each of the steps after it
    static constexpr eng::Color kCapBlue{0, 0.3f, 1, 1};
    static constexpr eng::Color kCapRed{1, 0.3f, 0, 1};

    eng::Vec2& YoyoMoove = direction;   // this step's direction
    eng::Vec2& YoyoPower = Power;       // the power vector
    eng::SceneObject* Bras = nullptr;   // the hand the string hangs from
    float speed = 0;                    // steering force factor
    int yoyoPower = 0;                  // 30 at a power hit, one less every step
    eng::SceneObject* YOYO = nullptr;   // the yoyo, with its trail
    eng::ParticleSystem* TrailYOYO = nullptr;
    eng::SceneObject* ExplosionYoyo = nullptr;           // what the blast looks like
    eng::SceneObject* ExplosionYoyoCollider = nullptr;   // what it hits, with the knock-back field
    bool IsBlue = true;
    eng::LineRenderer* filDuYoyo = nullptr;   // the string
    float speedYoyoPower = 0;
    eng::SpriteRenderer* ImageIsReady = nullptr;
    float realVelocity = 0;
    eng::PointEffector* KnockBack = nullptr;
    eng::CircleCollider* KnockBackTaille = nullptr;
    int stopCounter = 0;                // steps of brake left after a clash

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void fixedUpdate() override;
    // The string follows the yoyo and the hand once they have moved.
    void lateUpdate() override;

private:
    void fire();
    // Frozen where it went off for 50 steps after a power hit; free and steered otherwise.
    void holdOrSteer();
};

} // namespace game
