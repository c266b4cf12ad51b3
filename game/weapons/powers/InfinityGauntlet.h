#pragma once
// The infinity gauntlet. It holds six powers, one charged at a time, drawn at random and shown
// by the colour of the crystal on its back (with a faint reflection while it is ready). It is
// steered like every weapon, with the aim of the previous step; its release fires the charged
// power and draws the next one (the same may come again), and the crystal turns white for the
// 200 steps of its cool-down:
//   0 protection: a barrier placed at the gauntlet;
//   1 black hole: launched from the gauntlet along its length, pulling the other fighter in;
//   2 object rain: the spawner drops its blocks for 170 steps (Cooldown 200 down to 30);
//   3 slow-down zone: placed at the gauntlet, dragging whatever of the other side is in it;
//   4 confusion: for 100 steps every other fighter driver steers with a random deviation;
//   5 ray: shot along the last aim.
//
// Every power object has a lifetime shorter than the cool-down, so it is always out of the
// fight again before its power can come back.
//
// The confusion gives each driver it bends back the deviation that driver had before, and
// only where the driver still holds the confusion's own: an AI that chose a new deviation
// meanwhile keeps it, and a driver the confusion never reached is left alone. The rain drops
// its first block the moment it is switched on: its own beat runs on from the fight's start,
// and could otherwise fall only after the power has ended.

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class MeteoreApparition;

class InfinityGauntlet : public WeaponFrame {
public:
    // The powers, as StatePower numbers them.
    static constexpr int kProtection = 0, kBlackHole = 1, kObjectRain = 2, kSlowDown = 3, kConfusion = 4, kRay = 5;
    static constexpr int kPowerCount = 6;

    static constexpr int kPowerCooldown = 200;
    static constexpr int kRainOffAt = 30;          // the rain runs 170 steps
    static constexpr int kConfusionEndsAt = 100;   // the confusion runs 100 steps
    static constexpr float kConfusionReach = 5;    // the deviation's components, -5 to 5
    static constexpr float kPowerVolume = 0.4f;
    static constexpr eng::Vec2 kBlackHoleImpulse{0, 10};   // in the hole's own axes
    static constexpr float kRayImpulse = 300;
    static constexpr float kReflectionAlpha = 0.3f;
    // The crystal's colour for each power, then after a power hit.
    static constexpr std::array<eng::Color, kPowerCount> kCrystal{{
        {1, 0, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0.5f, 0, 1}}};
    static constexpr eng::Color kSpent{1, 1, 1, 1};

    eng::SceneObject* Ralentissement = nullptr;   // the slow-down zone (power 3)
    eng::SceneObject* TrouNoir = nullptr;         // the black hole (power 1), with a body
    eng::SceneObject* Protection = nullptr;       // the protection (power 0)
    eng::SceneObject* Rayon = nullptr;            // the ray (power 5), with a body
    int StatePower = 0;                           // the charged power, 0 to 5
    MeteoreApparition* MeteorLOL = nullptr;       // the object rain (power 2)
    eng::SpriteRenderer* ImageCrystale = nullptr;
    eng::SpriteRenderer* ImageReflet = nullptr;
    bool Bigger = false;
    bool ChangePlayer = false;                    // the confusion is running
    PlayerDirection* DirCode = nullptr;           // the owner's driver, spared by the confusion
    float DirxLol = 0, DiryLol = 0;               // the confusion's deviation
    // Our own additions: what the other fighter shows while confused (switched on and off
    // with the confusion; may be null).
    eng::SceneObject* ConfusionSign = nullptr;

    // The drivers the running confusion bends, with the deviation each had before it.
    struct Bent {
        const PlayerDirection* driver;
        float devx, devy;
    };
    const std::vector<Bent>& bentDrivers() const { return bent_; }

protected:
    void start() override;
    void fixedUpdate() override;
    void paintReady() override;

private:
    void fire();
    void confuse();
    void endConfusion();
    void drawPower();

    std::vector<Bent> bent_;
};

} // namespace game
