#pragma once
// The shuriken. Its power hits come in a cycle of four: the first three throw the spinning
// star along the last aim (55 physics steps apart at the soonest); the fourth is a fire dash:
// the fighter turns unseen and untouchable (Ghost), the weapon loses its collider and is thrown
// along the aim with twenty times its steering for 117 steps, the fire showing; then everything
// is given back and the cycle starts again after 125 steps of cool-down from the dash.
//
// Signs on the weapon: symboleUlt while a throw is ready, FireCooldownIndic while the fire
// dash is ready; both are switched only in the step the cool-down reaches exactly 0.
//
// Steering uses the aim of the previous step (it comes before the reading).

#include "engine/core/Math.h"
#include "game/weapons/Ghost.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class Collider;
class SpriteRenderer;
} // namespace eng

namespace game {

class Shuriken : public WeaponFrame {
public:
    static constexpr int kThrows = 3;             // throws before the fire dash
    static constexpr int kThrowCooldown = 55;
    static constexpr int kDashCooldown = 125;
    static constexpr int kDashSteps = 120;        // FireCooldown at the dash
    static constexpr int kDashEndsAt = 2;         // FireCooldown going from 3 to 2 ends it
    static constexpr float kDashSteering = 20;    // maniment's factor during the dash
    static constexpr float kThrowImpulse = 21;
    static constexpr float kDashImpulse = 50;
    static constexpr float kStarTurn = 180;
    static constexpr int kSpinMin = -200;         // the star's torque: an integer in [-200, 200)
    static constexpr int kSpinMax = 200;

    eng::SceneObject* Montagne = nullptr;      // the throwing star (one object, thrown again each time)
    int NumberShuriken = 0;                    // throws made in the current cycle
    eng::SceneObject* fire = nullptr;          // the fire of the dash
    eng::SpriteRenderer* symboleUlt = nullptr; // the throw-ready sign
    int FireCooldown = 0;                      // fire dash steps left
    eng::SceneObject* FireCooldownIndic = nullptr;   // the fire-dash-ready sign
    eng::AudioClip* PowerAbilityUltime = nullptr;
    eng::SceneObject* PlayerParent = nullptr;  // the root of the side's fighter

    bool dashing() const { return ghost_.active(); }

protected:
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    void throwStar();
    void fireDash();
    void endDash();

    Ghost ghost_;
    eng::Collider* collider_ = nullptr;   // the weapon's own collider, off during the dash
    float manimentBeforeDash_ = 0;
};

} // namespace game
