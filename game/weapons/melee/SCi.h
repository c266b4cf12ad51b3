#pragma once
// The saw (catalogue row 18). The stick steers the arm that holds it (`Bras`), with the
// direction the previous step left. Its power hit makes the blade five times longer for 85
// steps: every object under the saw is stretched along the saw (y scale x 5) and then given
// its length back. The cool-down is 220 steps, so the blade cannot grow twice.
//
// The readiness symbol hangs under the saw too; the design's stretch takes it along, so it is
// left out: the blade grows, the symbol keeps its size.

#include "game/weapons/SymbolWeapon.h"

namespace game {

class SCi : public SymbolWeapon {
public:
    static constexpr int kCooldown = 220;
    static constexpr int kShrinkAt = 135;   // Cooldown: 85 steps after a power hit
    static constexpr float kGrowth = 5;     // y scale of the blade while it is long

    eng::SceneObject* Montagne = nullptr;   // not read
    eng::RigidBody* Bras = nullptr;         // the arm, steered
    eng::RigidBody* AutreBras = nullptr;    // not read
    float ReculLance = 0;                   // not read
    bool StopContinue = false;              // not read
    eng::RigidBody* Corps = nullptr;        // not read

protected:
    void start() override { symbolStart(); }
    void fixedUpdate() override;
    void steerWeapon() override { steer(Bras, maniment); }

private:
    void powerHit();
    // Multiplies (longer) or divides the y scale of every object under the saw but the
    // symbol's by kGrowth.
    void stretchBlade(bool longer);
};

} // namespace game
