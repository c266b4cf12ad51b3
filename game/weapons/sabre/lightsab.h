#pragma once
// The light sabres (catalogue row 25): a sabre in each hand, each driven by its own `lightsab`.
// One of them, the main sabre (`MainSabre`), carries the pair's power: every power hit switches
// it between the single form (a short blade, the other sabre shown beside it) and the double form
// (a long double blade that hits harder, pushed along the aim every step and free to swing a full
// turn). Once a second the main sabre may also charge a force power (2 chances in 15 each:
// lightning or force punch); its sign shows until the next power hit unleashes it along the last
// aim.
//
// Mended where the design had a fault:
//   - the sabre without `MainSabre` reads the same stick, so it fires in the same step as the
//     main one; it no longer plays the power sound a second time (the main sabre plays it once);
//   - the force punch's collider is switched off `punchSteps` steps after it came out, as the
//     lightning's is at `Cooldown` 1; left on, the blast kept hitting for as long as it was out.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class BoxCollider;
class HingeJoint;
} // namespace eng

namespace game {

class WeaponCollisionManager;

class lightsab : public WeaponFrame {
public:
    static constexpr int kCooldown = 10;
    static constexpr int kLightning = 3;   // the draws that charge a force power
    static constexpr int kForcePunch = 5;
    static constexpr int kDraws = 15;      // a draw is 0 to 14
    static constexpr float kDoublePush = 15;

    // A form of the main sabre: its own box collider, the four strengths of its hits and the
    // hinge's limits (-limit to +limit degrees).
    struct Form {
        eng::Vec2 offset, size;
        float DAMAGE, chocpowerMember, chocpowerSmallMember, chocpowerWeapon;
        float hingeLimit;
    };
    Form single{{0, -0.0724f}, {0.27f, 5.011055f}, 0.025f, 13, 17, 4.5f, 90};
    Form doubled{{0, -1.610428f}, {0.27f, 8.0871f}, 0.06f, 17, 22, 6.5f, 180};

    eng::AudioClip* PowerAbilityElectric = nullptr;
    eng::AudioClip* PowerAbilityForcePunch = nullptr;
    bool MainSabre = false;
    bool DoubleActive = false;
    eng::SceneObject* AutreSabre = nullptr;       // the other sabre, shown in the single form
    eng::SceneObject* doubleSabreApp = nullptr;   // the double blade's look
    WeaponCollisionManager* saberStat = nullptr;
    eng::HingeJoint* mainHing = nullptr;
    eng::SceneObject* forceEclair = nullptr;       // the lightning's charged sign
    eng::SceneObject* forceEclairPower = nullptr;  // the lightning strike
    eng::SceneObject* forcePunch = nullptr;        // the force punch's charged sign
    eng::SceneObject* forcePunchPower = nullptr;   // the force punch's blast
    int power = 0;                                 // the last draw
    bool powerAcitavtion = false;                  // a force power is charged

    // How long the blast's collider hits; how fast the blast flies out along the aim.
    int punchSteps = 9;
    float punchSpeed = 18;

    // The draw the repeating timer makes once a second (the main sabre only).
    void PowerRandom();
    // Puts the sabre in `twin` form now (the scene's starting form, or a test's).
    void setForm(bool twin);
    int punchStepsLeft() const { return punchLeft_; }

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void powerHit();
    void unleash();
    void placeForce(eng::SceneObject* power, float degrees);

    eng::BoxCollider* ownBox_ = nullptr;
    int punchLeft_ = 0;
};

} // namespace game
