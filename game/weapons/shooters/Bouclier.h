#pragma once
// The shield (catalogue row 22). Steered with the previous step's aim; its power hit is one of
// two, drawn at random in advance and shown by the colour of its ready sign:
//   - the shield charge (Power 0): the shield grows to 1.7 times its size, becomes nearly
//     immovable (linear drag 10000) and is driven along the aim for 50 steps while the
//     fighter's arm, forearm and torso keep their rotation; it shrinks back 80 steps after;
//   - the shock wave (Power 1): a projectile fired out of the shield's face.
// After each power hit the sign turns grey for the 200-step cool-down, and a new power is drawn
// when the cool-down reaches exactly 0 (the same one may come twice).
//
// The charge holds the four bodies' rotation itself and lets go of exactly that once the
// charge is over (ConstraintHold): clearing their constraints, as every step of an idle shield
// would, cancels the opening freeze of the torso and any later freeze of the fighter. It gives
// the shield back the size and drag it had, not the size divided by 1.7 and no drag.

#include "engine/core/Math.h"
#include "game/weapons/ConstraintHold.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class Bouclier : public WeaponFrame {
public:
    enum : int { ShieldCharge = 0, ShockWavePower = 1 };
    static constexpr int kRecovery = 200;        // Cooldown after a power hit
    static constexpr int kChargeUntil = 150;     // the charge runs while Cooldown is above this
    static constexpr int kShrinkAt = 120;        // Cooldown at which the charge's size and drag end
    static constexpr int kHoldSteps = 30;        // yoyoPower at a charge
    static constexpr float kGrowth = 1.7f;
    static constexpr float kChargeDrag = 10000;
    static constexpr float kChargeSpeed = 40;    // of YoyoPower, per second
    static constexpr eng::Vec2 kWaveImpulse{0, 60};   // in the wave's own frame
    static constexpr float kWaveTurn = -90;      // the wave's turn from the shield's face frame
    // Our weapons point along their +y; the shield's face frame, in which the wave is turned,
    // has its x axis there (the shield faces along its length, away from the grip).
    static constexpr float kFaceFrame = 90;
    static constexpr eng::Color kWaveReady{1, 0, 0, 1};
    static constexpr eng::Color kChargeReadyBlue{0, 1, 1, 1};
    static constexpr eng::Color kChargeReadyRed{1, 1, 0, 1};
    static constexpr eng::Color kCooling{0.7f, 0.7f, 0.7f, 1};

    eng::SceneObject* Bras = nullptr;       // the fighter's arm,
    eng::SceneObject* avantBras = nullptr;  // forearm
    eng::SceneObject* Corps = nullptr;      // and torso
    eng::Vec2 YoyoMoove;                    // this step's aim
    eng::Vec2 YoyoPower;                    // the charge direction (held during the charge)
    int yoyoPower = 0;
    bool IsBlue = false;                    // the sign's colours are the blue side's
    eng::SpriteRenderer* ImageIsReady = nullptr;   // the ready sign
    eng::AudioClip* ShockWave = nullptr;    // the shock wave's sound (PowerAbility: the charge's)
    int Power = ShieldCharge;               // the charged power
    eng::SceneObject* Shockwave = nullptr;  // the shock-wave projectile

    // The charge's hold on the fighter is on (for tests and the HUD of a later practice mode).
    bool holdingFighter() const { return hold_.holding(); }

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void drawPower();
    void fireShockWave();
    void startCharge();
    void endChargeLook();
    eng::RigidBody* bodies_[4] = {};     // rb, arm, forearm, torso
    ConstraintHold hold_;
    eng::Vec3 scaleBefore_{1, 1, 1};     // the shield as it was before the charge
    float dragBefore_ = 0;
    bool charged_ = false;               // grown and dragging: a charge's look to end at kShrinkAt
};

} // namespace game
