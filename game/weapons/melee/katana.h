#pragma once
// The katana (catalogue row 14). The blade is steered by the stick, with the direction the
// previous step left. Its power hit sets the blade ablaze: the blaze effect shows and the
// steering is ten times stronger until the blaze goes out, 148 steps later; then the power
// waits out the rest of its cool-down of 375 steps. The symbol fades while the blade burns,
// turns white when the blaze goes out and takes the side's ready colour when the power may be
// armed again.

#include "game/weapons/SymbolWeapon.h"

namespace eng {
class CircleCollider;
class PointEffector;
} // namespace eng

namespace game {

class katana : public SymbolWeapon {
public:
    static constexpr int kCooldown = 375;
    static constexpr int kBlazeSteps = 150;       // FireCooldown at a power hit
    static constexpr int kBlazeOutFrom = 3;       // the blaze goes out as FireCooldown passes 3 -> 2
    static constexpr float kBlazeSteering = 10;   // steering factor while the blade burns
    static constexpr int kPowers = 3;             // StatePower is drawn in [0, 3)

    eng::SceneObject* Montagne = nullptr;   // not read
    int StatePower = 0;                     // drawn at start and after each hit, not otherwise read
    float speed = 0;                        // not read
    eng::SceneObject* fire = nullptr;       // the blaze effect
    int FireCooldown = 0;                   // steps left of the blaze
    eng::PointEffector* KnockBack = nullptr;        // not set
    eng::CircleCollider* KnockBackTaille = nullptr; // not set

    eng::Color startColour() const override;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void powerHit();
    void blazeStep();
    void drawStatePower();
};

} // namespace game
