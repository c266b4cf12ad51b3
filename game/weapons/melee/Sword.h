#pragma once
// The sword. The blade follows the arm tip; its power hit is a charged dash. A gauge fills
// on a timer (every 0.4 s after 0.7 s, shown by a line along the blade); releasing the
// stick with a full gauge, more than 100 steps into the fight, drives the blade along the
// last aimed direction with the jet showing, until the gauge empties or RecupHit runs out.
// The sword's power vector also swings the fighter's legs (WeaponMoove).
//
// Gauge: Propulsion 0 is empty, -3.4 or lower is full.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class LineRenderer;
}

namespace game {

class Jambe;

class Sword : public WeaponFrame {
public:
    static constexpr float kGaugeFull = -3.4f;
    static constexpr float kGaugeRefillStep = 0.35f;   // per refill tick
    static constexpr float kGaugeDashStep = 0.07f;     // per dash step
    static constexpr float kLegPushBack = -3.1f;       // refilling legs swing again past this
    static constexpr int kDashSteps = 100;
    static constexpr int kDashLockedAbove = 29;        // RecupHit above this ignores the stick
    static constexpr double kRefillFirstDelay = 0.7;
    static constexpr double kRefillPeriod = 0.4;

    eng::Vec2 Powerhit;            // power vector: twice the raw input (length 0.5 at full reach)
    int RecupHit = 0;              // steps left of the dash and its recovery
    eng::RigidBody* rbSword = nullptr;   // the blade, moved by the dash
    float speed2 = 0;              // dash speed factor
    float Propulsion = 0;          // the gauge
    float PropulsionPower = 0;
    eng::Color Base;               // the gauge line's own start colour
    bool zeroAtteintGaz = false;   // emptied by a dash and refilling
    bool playerPress = false;
    eng::SceneObject* Gaz = nullptr;            // the dash jet
    eng::LineRenderer* SwordCharge = nullptr;   // the gauge line
    eng::SceneObject* Jambe1 = nullptr;
    eng::SceneObject* Jambe2 = nullptr;

    // One tick of the gauge refill (runs on the timer, during the dash too).
    void recupstate();

protected:
    void start() override;
    void fixedUpdate() override;

    // The steps a weapon built on the sword's gauge (the hammer) does its own way:
    // step 8, whether a refilling gauge still holds the power vector at zero in this step;
    virtual bool refillHoldsPower() const { return Propulsion > kLegPushBack; }
    // step 9, what a step of the dash does: the blade driven along the locked aim;
    virtual void dashMove();
    // and a step outside the dash (RecupHit 0): the sword's blade only follows the arm tip.
    virtual void betweenDashes() {}

private:
    void showGauge();
    Jambe* Jambecode1 = nullptr;
    Jambe* Jambecode2 = nullptr;
};

} // namespace game
