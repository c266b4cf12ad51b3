#pragma once
// The iron hand (catalogue row 29). One of three powers is drawn in advance and shown by the
// indicator's colour (red flame, green flight, magenta laser); a release fires it, draws the
// next and turns the indicator pale for the cool-down (140 steps, 100 after a flight):
//   0 flame: a flame burns out of the palm and throws a fireball every 15 steps until the
//     cool-down is down to 30; the hand's rotation is held for the first 15 steps;
//   1 flight: the palm's jet pushes the torso against the vertical aim for 80 steps (aim down
//     to fly up);
//   2 laser: a bolt shot from the hand along the last aim.
//
// The last fireball leaves at 45; at 30 the flame and its fireball go out, and none is thrown
// there to be put out in the same step. Without a driver named for the flight's direction the
// hand takes its own side's.

#include <array>

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class IronHand : public WeaponFrame {
public:
    static constexpr int kFlame = 0, kFlight = 1, kLaser = 2, kPowerCount = 3;
    static constexpr int kPowerCooldown = 140;
    static constexpr int kFlightCooldown = 100;
    static constexpr int kFlameBeat = 15;          // a fireball every 15 steps
    static constexpr int kFlameOutAt = 30;
    static constexpr int kFlameHoldUntil = 125;    // the hand's rotation is freed at 125
    static constexpr int kFlightUntil = 21;        // the jet pushes while Cooldown >= 21
    static constexpr int kFlightOffAt = 20;
    static constexpr float kPalmTurn = -90;        // the palm's side of the hand
    static constexpr eng::Vec2 kFireballImpulse{0, 40};   // in the fireball's own axes
    static constexpr float kFlightForce = -1.5f * 270;    // times the aim's y, on the torso
    static constexpr float kLaserImpulse = 140;
    static constexpr std::array<eng::Color, kPowerCount> kIndicator{{{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}}};
    static constexpr float kReadyAlpha = 0.9f;
    static constexpr eng::Color kSpent{1, 1, 1, 0.5f};

    eng::SceneObject* Laser = nullptr;
    eng::SceneObject* Flamme = nullptr;         // the flame at the palm
    eng::SceneObject* FlammeEffect = nullptr;   // the fireball it throws
    eng::SceneObject* Propulsion = nullptr;     // the flight's jet
    int StatePower = 0;
    float speed = 0;
    PlayerDirection* DirIronHand = nullptr;     // the driver whose direction the flight reverses
    eng::AudioClip* PowerAbilityFly = nullptr;
    eng::AudioClip* PowerAbilityFire = nullptr;
    eng::AudioClip* PowerAbilityLaser = nullptr;
    eng::SpriteRenderer* Indic = nullptr;
    bool flametrow = false;                     // the flame burns
    bool Flight = false;                        // flying
    eng::RigidBody* Corps = nullptr;            // the torso the flight pushes
    eng::Vec2 FlightDir;

protected:
    void start() override;
    void fixedUpdate() override;
    void paintReady() override;

private:
    void firePower();
    void flame();
    void flight();
    void drawPower();
    void freeRotation();
};

} // namespace game
