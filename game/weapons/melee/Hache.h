#pragma once
// The axe (catalogue row 19). The stick steers the arm that holds it (`Bras`), with the
// direction the previous step left. Its power hit is a leap and a slam: for 20 steps the torso
// is thrown up and forward, for the next 39 (after one step of rest) it is pulled down and
// forward and the axe slammed down; the torso does not turn meanwhile. The first time the axe
// then meets the ground, no sooner than 26 steps after firing, the shock object (`Montagne`)
// comes out where the axe is, once per power hit. The cool-down is 270 steps; the axe plays on
// its side's power layer (18 / 19) until 120 steps after firing.
//
// Where the design leaves it open: the leap and the slam go the way the stick last aimed (the
// power vector `Power`); the stick's direction of the step, which the design reads, is zero at
// the release and for as long as the player leaves the stick alone, which would make every leap
// straight up.

#include "game/weapons/SymbolWeapon.h"

namespace game {

class Hache : public SymbolWeapon {
public:
    static constexpr int kCooldown = 270;
    static constexpr int kLeapAbove = 250;       // Cooldown: the leap's 20 steps, the firing step included
    static constexpr int kSlamAbove = 210;       // Cooldown: the slam while 210 < Cooldown < 250
    static constexpr int kRestoreAt = 150;       // Cooldown: the axe's layer back, the torso free
    static constexpr int kImpactFrom = 1;        // Cooldown range in which the ground makes the shock
    static constexpr int kImpactUntil = 244;

    eng::SceneObject* Montagne = nullptr;        // the shock object spawned on landing
    eng::RigidBody* Bras = nullptr;              // the arm, steered
    eng::RigidBody* AutreBras = nullptr;         // not read
    eng::SpriteRenderer* symboleUlt1 = nullptr;  // two more symbols
    eng::SpriteRenderer* symboleUlt2 = nullptr;
    float ReculLance = 0;                        // not read
    bool StopContinue = false;                   // not read
    eng::RigidBody* Corps = nullptr;             // the torso
    bool Impact = false;                         // the landing shock was spawned

    // The leap and the slam, per step (the step length is applied): the torso's impulse of the
    // leap (forward along the aim, up), of the slam (forward, down), and the axe's of the slam.
    float leapForward = 150;
    float leapUp = 1000;
    float slamForward = 150;
    float slamDown = -300;
    float axeSlamDown = -500;

protected:
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(const eng::Collision& c) override { landing(c); }
    void onTriggerStay(const eng::Collision& c) override { landing(c); }
    void steerWeapon() override { steer(Bras, maniment); }
    void paintSymbols(eng::Color c) override;

private:
    void powerHit();
    void leapAndSlam();
    void landing(const eng::Collision& c);
};

} // namespace game
