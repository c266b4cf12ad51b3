#pragma once
// The bazooka. It fires along its own -y (the tube's mouth; the grip is at its back end):
// while its stick is held away from the centre an enlarged shell every 60 physics steps, each
// with a small recoil; as its power hit, every 220 steps at most, a rocket with a strong
// recoil. Aimed steeply downward (the power vector's y below -0.7) the recoil is a rocket jump
// straight up instead. Its rotation stays frozen for 50 steps after the rocket leaves. Its
// sprite shows its own colours when the power may arm and turns black while it cools.

#include "game/weapons/shooters/Shooter.h"

namespace eng {
class HingeJoint;
}

namespace game {

class Bazouka : public Shooter {
public:
    static constexpr int kShotInterval = 60;
    static constexpr int kPowerCooldown = 220;
    static constexpr int kKinematicFrom = 221;
    static constexpr float kShotDamage = 0.15f;   // DAMAGE of a regular shell
    static constexpr float kShellScale = 1.3f;    // the shells are enlarged at start
    static constexpr float kRocketImpulse = 0.2f; // the rocket gets BulletSpeed / 5
    static constexpr eng::Vec2 kShotRecoil{0, 10};   // in its own axes, at every shell
    static constexpr int kRecoil = 20;            // PowerRecul of an ordinary power hit
    static constexpr int kRocketJump = 35;        // PowerRecul aimed steeply downward
    static constexpr float kDownward = -0.7f;     // Power.y below this is a rocket jump
    static constexpr float kJumpDivisor = 1.7f;
    static constexpr int kRecoilUntil = 216;      // an ordinary recoil while Cooldown >= this (5 steps)
    static constexpr int kJumpUntil = 211;        // a rocket jump while Cooldown >= this (10 steps)
    static constexpr int kRotationFreeAt = 170;   // Cooldown at which the rotation is free again
    static constexpr eng::Color kReady{1, 1, 1, 1};
    // The design's cooling tint is (0, 0, 0, 0): the bazooka would vanish for the whole cool-down.
    // It turns black instead, as the other shooters do.
    static constexpr eng::Color kCooling{0, 0, 0, 1};

    float SpeedBull = 0;                        // launch speed of shells and of the rocket
    eng::HingeJoint* mainHing = nullptr;        // the joint to the hand
    eng::SceneObject* SuperShootParticle = nullptr;   // the launch effect
    int PowerRecul = kRecoil;                   // the recoil of the last power hit

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void powerHit();
    void recoil();
};

} // namespace game
