#pragma once
// The two-player sword: a self-contained sword that handles its own contacts. The blade is moved
// along the stick every physics step (as the body driver moves the arm tip), a gauge charges on
// a timer as the sword's does, and releasing the stick with the gauge at -3.1 or lower dashes
// the blade along the last aim while the gauge runs out. Its contacts push what they hit with
// forces that grow with the impact speed and depend on the part hit, and show the hit effect;
// a clash with a weapon freezes its own steering for up to 70 steps. It takes no health.
// Everything but the contacts runs only while `active` is set.
//
// Its input is the one input rule of every weapon: for two players on one screen (what the
// sword is made for) that is the left stick for blue and the right one for red; in any other
// match the fixed sticks would steer the blade with a stick its fighter does not hold (in a
// one-player match, the red AI's blade with the player's own).
//
// Gauge: Propulsion 0 is empty, -3.4 or lower is full.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class LineRenderer;
}

namespace game {

class EpeDoublePlayer : public WeaponFrame {
public:
    static constexpr float kGaugeFull = -3.4f;
    static constexpr float kGaugeRefillStep = 0.3f;   // per refill tick
    static constexpr float kGaugeDashStep = 0.07f;    // per dash step
    static constexpr float kDashFrom = -3.1f;         // a release dashes with the gauge here or lower
    static constexpr int kDashSteps = 100;
    static constexpr int kDashLockedAbove = 29;       // RecupHit above this ignores the stick
    static constexpr int kSteersFrom = 30;            // the blade is steered while RecupHit is at most this
    static constexpr float kArmLength = 0.2f;         // direction length that arms
    static constexpr int kMaxFreeze = 70;             // choctime's ceiling
    static constexpr float kSpeedPerFrozenStep = 1.5f;   // a clash freezes the steering rv / 1.5 steps
    static constexpr float kSparkFromSpeed = 15;      // a clash shows the hit effect above this speed
    static constexpr float kSparkFromStrength = 5;    // a weak-point hit shows it above this strength
    static constexpr double kRefillFirstDelay = 0.7;
    static constexpr double kRefillPeriod = 0.4;

    eng::Vec2 Powerhit;             // power vector: twice the last non-zero raw input
    float speed = 0;                // steering speed of the blade
    float speed2 = 0;               // dash speed
    eng::RigidBody* rbautre = nullptr;   // the body hit last
    float chocpower = 0;            // push strength
    int choctime = 0;               // steps of frozen steering after a clash
    float Propulsion = 0;           // the gauge
    bool active = true;
    int RecupHit = 0;               // steps left of the dash and its recovery
    eng::LineRenderer* SwordCharge = nullptr;   // the gauge line; point 1 is (0, Propulsion, 0)
    eng::SceneObject* collision = nullptr;      // the hit effect
    eng::SceneObject* Gaz = nullptr;            // the dash jet
    eng::Color Base;                // the gauge line's own start colour
    bool zeroAtteintGaz = false;    // spent by a dash and refilling

    // One tick of the gauge refill (on the timer, during the dash too).
    void recupstate();

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void showGauge();
    // Shows the hit effect at p unless it is showing already.
    void showHit(eng::Vec2 p);
    void push(eng::RigidBody* other, eng::Vec2 force);
};

} // namespace game
