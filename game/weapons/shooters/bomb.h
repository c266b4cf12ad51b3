#pragma once
// The bombs (catalogue row 15). The bomb in hand is steered like every weapon; its power hit
// throws a bomb of the side's pool along the last aim, spinning. The held bomb shows whether a
// throw is ready: black when it may arm, white for the 90 steps after a throw. A release while
// every bomb of the pool is out still sounds and starts the wait, but throws nothing.
//
// A thrown bomb's fuse is its lifetime counter (DestroyerManager); BombBlastManager on the bomb
// shortens it on contact and sets its blast off when it runs out.

#include "engine/core/ObjectPool.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class bomb : public WeaponFrame {
public:
    static constexpr int kThrowRecovery = 90;   // Cooldown after a throw
    static constexpr int kGlideFrom = 221;      // Cooldown at or above which the held bomb glides along Power
    static constexpr float kThrowSpin = 2;      // torque: Speed times this
    static constexpr float kThrowNudge = 0.5f;  // the held bomb follows the throw by this share of a glide step
    static constexpr eng::Color kReady{0, 0, 0, 1};
    static constexpr eng::Color kCooling{1, 1, 1, 1};

    eng::ObjectPool SuperBullet;     // the side's bombs, in pool order
    eng::Vec2 BulletSpeed;           // its x is Speed at each throw
    float Speed = 0;                 // throw impulse factor
    int CoolDownShoot = 0;
    float speed = 0;                 // factor of the held bomb's kinematic moves
    eng::SpriteRenderer* gunsprite = nullptr;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void throwBomb();
};

} // namespace game
