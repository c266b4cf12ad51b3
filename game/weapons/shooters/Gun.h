#pragma once
// The pistol. While its stick is held away from the centre it fires a bullet every 40 physics
// steps, in magazines of four: after every fourth bullet its smoke shows and it pauses 110
// steps to reload. Its power hit is a spread of three big pellets, straight ahead and turned
// 10 degrees to either side, every 190 steps at most. Its sprite is black while the power
// cools and takes the side's colour when it may arm again.
//
// Bullets and pellets hit through the hit component they carry; what retires them is theirs
// (ball, GunShell) and their lifetime.

#include "game/weapons/shooters/Shooter.h"

namespace game {

class Gun : public Shooter {
public:
    static constexpr int kShotInterval = 40;
    static constexpr int kMagazine = 4;
    static constexpr int kReloadSteps = 110;
    static constexpr int kPowerCooldown = 190;
    static constexpr int kKinematicFrom = 221;   // Cooldown from which step 2 moves the pistol
    static constexpr float kSpreadDegrees = 10;
    static constexpr float kPelletImpulse = 1.5f;   // pellets get BulletSpeed times this
    static constexpr eng::Color kReadyBlue{0, 0.7f, 1, 1};
    static constexpr eng::Color kReadyRed{1, 0, 0, 1};
    static constexpr eng::Color kCooling{0, 0, 0, 1};

    eng::SceneObject* SuperBullet1 = nullptr;   // the pellet turned +10 degrees
    eng::SceneObject* SuperBullet2 = nullptr;   // the pellet turned -10 degrees
    float Speed = 0;                            // launch speed of bullets and pellets
    int ShootNumber = 0;                        // bullets fired in the current magazine
    eng::SceneObject* Fumer = nullptr;          // the smoke shown at each reload
    int ReloadTime = 0;                         // reload pause left, physics steps

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void powerHit();
    void shootBullet();
};

} // namespace game
