#pragma once
// The sniper rifle. While its stick is held away from the centre it fires a bullet every 55
// physics steps, with no reload; each bullet's damage is set as it leaves. Its power hit is
// one heavy bullet, every 220 steps at most. Its sprite is black while the power cools and
// takes the side's colour when it may arm again.

#include "game/weapons/shooters/Shooter.h"

namespace game {

class Sniper : public Shooter {
public:
    static constexpr int kShotInterval = 55;
    static constexpr int kPowerCooldown = 220;
    static constexpr int kKinematicFrom = 221;
    static constexpr float kShotDamage = 0.173f;   // DAMAGE of a regular bullet
    static constexpr float kHeavyTurn = 180;       // the heavy bullet is turned about its z
    static constexpr eng::Color kReadyBlue{0, 1, 1, 1};
    static constexpr eng::Color kReadyRed{1, 0, 0, 1};
    static constexpr eng::Color kCooling{0, 0, 0, 1};

    float Speed = 0;         // launch speed of bullets
    float SpeedUltime = 0;   // launch speed of the heavy bullet (in its own, turned, axes)

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void powerHit();
};

} // namespace game
