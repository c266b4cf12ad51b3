#pragma once
// The electric axe (catalogue row 31): a head on a handle, the handle hinged to the hand. The
// stick steers the head; the power vector is twice the last raw input. Its power is drawn in
// advance and shown by the indicator's colour: a throw (red: the axe flies out, comes back
// after 0.5 s, is caught and hung from the hand again, and its first contact on the way out
// strikes an electric shock wave), a rage (magenta: a wind-up, a forward swing, a punch), or a
// wind (green: a zone along the power vector whose pull builds up over the 250 steps of the
// power). A wind is never drawn twice in a row.
//
// The delayed calls of the design: the return 0.5 s after the throw and the shock wave's 0.3 s
// are counted in physics steps; the re-hinging 0.02 s after the catch is a timed call, as the
// axe is switched off until then.
//
// Mended where the design had a fault:
//   - a thrown axe that never comes within reach of the hand (stuck on a ledge, held by a
//     shield) is caught anyway `returnTimeout` steps after its return began: the cool-down,
//     held while the axe is out, otherwise stayed frozen for the rest of the fight;
//   - the wind zone is switched off when the wind ends (it stayed out, an invisible still zone);
//   - the caught axe is hung from the hand whole: the handle at the hand, the head on the
//     handle, both at rest (re-hinged where the head was, some 4 units from the hand, the
//     joints snapped the pieces back and flung the fighter).

#include "game/weapons/WeaponFrame.h"

namespace eng {
class AreaEffector;
class CircleCollider;
class HingeJoint;
class PointEffector;
class SpriteRenderer;
class Transform;
} // namespace eng

namespace game {

class WeaponCollisionManager;

class DoubleAxe : public WeaponFrame {
public:
    enum Power { Throwing = 0, Rage = 1, WindPower = 2 };

    static constexpr int kThrowCooldown = 50;
    static constexpr int kWindCooldown = 250;
    static constexpr int kRageCooldown = 150;
    static constexpr float kThrowImpulse = 20;
    static constexpr int kReturnAfterSteps = 25;   // 0.5 s
    static constexpr double kActivateAfter = 0.02;   // s
    static constexpr int kShockSteps = 15;         // 0.3 s
    static constexpr float kCatchSqr = 20;
    // Damage of the head and the handle, held and thrown.
    static constexpr float kHeldHead = 0.04f, kHeldHandle = 0.0075f;
    static constexpr float kThrownHead = 0.155f, kThrownHandle = 0.085f;

    eng::Vec2 Powerhit;                 // twice the last non-zero raw input
    int RecupHit = 0;                   // nothing sets it
    eng::RigidBody* rbSword = nullptr;  // the head
    eng::PointEffector* KnockBack = nullptr;
    eng::CircleCollider* KnockBackTaille = nullptr;
    eng::AudioClip* PowerPunch = nullptr;
    eng::AudioClip* PowerWind = nullptr;
    eng::Transform* bras = nullptr;     // the hand the axe comes back to
    eng::SpriteRenderer* IndicColor = nullptr;
    int PowerChoice = 0;
    bool Wind = false;
    bool Throw = false;
    bool Return = false;
    eng::HingeJoint* jointArme = nullptr;   // the handle to the hand
    eng::HingeJoint* jointLame = nullptr;   // the head to the handle
    float Distance = 0;
    eng::SceneObject* Manche = nullptr;     // the handle
    eng::CircleCollider* electricChocWave = nullptr;
    eng::SceneObject* ElectricWaveEffect = nullptr;
    eng::RigidBody* manche = nullptr;
    WeaponCollisionManager* lameChar = nullptr;
    eng::SceneObject* Vent = nullptr;
    eng::AreaEffector* WindParam = nullptr;
    float windPower = 0;
    bool rage = false;
    eng::SceneObject* axePunch = nullptr;

    // Where the head sits on the handle (the handle's own units), for the catch.
    eng::Vec2 headOnHandle{0, 2.0f};
    // Steps after the return began before a far axe is caught anyway.
    int returnTimeout = 150;

    void ReturnAxe() { Return = true; }
    void ActivateAxe();
    void colide();
    void removeRage() { rage = false; }

    int returnSteps() const { return returnSteps_; }

protected:
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const eng::Collision& c) override;

private:
    void powerHit();
    void rageStep();
    void windStep();
    void returnStep();
    void catchAxe();
    void paintChoice();
    void setDamage(float head, float handle);

    WeaponCollisionManager* handleHits_ = nullptr;
    int returnIn_ = 0, shockIn_ = 0;
    int returnSteps_ = 0;
};

} // namespace game
