#pragma once
// The scythe (catalogue row 17). The blade is steered by the stick, with the direction the
// previous step left. Its power hit sends out a wave (`ObjectEnvoi`, a circle collider) at the
// scythe, radius 15 in its own units, that follows the scythe and shrinks by 0.16 a step for
// 100 steps, the firing step included; and for the first 50 steps the fighter is a ghost:
// translucent and untouchable (its weapon parts stay as they are). The cool-down is 370 steps.
//
// Where the design leaves it open:
//   - the wave's radius never goes below kWaveMinRadius: 100 steps of -0.16 from 15 would end at
//     -1, and a circle needs a positive radius;
//   - the wave goes out when its 100 steps of following are over (nothing else switches it
//     off; it also has the lifetime every power object has);
//   - the ghost gives every object back the layer and every sprite the alpha it had (the kit's
//     Ghost), not "the body's layer" for all of them.

#include "game/weapons/Ghost.h"
#include "game/weapons/SymbolWeapon.h"

namespace eng {
class CircleCollider;
}

namespace game {

class Faux : public SymbolWeapon {
public:
    static constexpr int kCooldown = 370;
    static constexpr float kWaveRadius = 15;
    static constexpr float kWaveShrink = 0.16f;        // per step while it follows the scythe
    static constexpr int kWaveFollowsAbove = 270;      // Cooldown: the 100 steps after a power hit
    static constexpr int kGhostUntil = 320;            // Cooldown: the fighter is whole again
    static constexpr int kGhostSteps = kCooldown - kGhostUntil;
    static constexpr float kWaveMinRadius = 0.01f;

    eng::SceneObject* ObjectEnvoi = nullptr;   // the wave, with a circle collider
    eng::RigidBody* Bras = nullptr;            // not read
    float masseCopy = 0;                       // not read
    bool StopContinue = false;                 // not read
    eng::SceneObject* PlayerParent = nullptr;  // the fighter's root

    // The wave's collider (null without a wave).
    eng::CircleCollider* wave() const { return waveCollider_; }
    const Ghost& ghost() const { return ghost_; }

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void powerHit();
    void waveStep();

    eng::CircleCollider* waveCollider_ = nullptr;
    Ghost ghost_;
};

} // namespace game
