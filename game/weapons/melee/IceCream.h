#pragma once
// The ice cream (catalogue row 10). The cone is steered by the stick, with the direction the
// previous step left. Its power hit throws the scoop (`Montagne`) out of the cone, along the
// way the cone points; the cool-down is 150 steps. Its symbol is cyan for blue and red for red
// while it may fire, white after.

#include "game/weapons/SymbolWeapon.h"

namespace game {

class IceCream : public SymbolWeapon {
public:
    static constexpr int kCooldown = 150;
    static constexpr float kTurn = 180;                   // the scoop is turned about its own z
    static constexpr eng::Vec2 kThrow{0, -30};            // then thrown in its own axes
    static constexpr int kPowers = 3;                     // StatePower is drawn in [0, 3)

    eng::SceneObject* Montagne = nullptr;   // the scoop thrown
    int StatePower = 0;                     // drawn at start and after each hit, not otherwise read
    float speed = 0;                        // not read

    eng::Color readyColour() const override;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void powerHit();
    void drawStatePower();
};

} // namespace game
