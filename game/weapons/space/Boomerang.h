#pragma once
// The boomerang, held in the hand by a hinge (BoomGrab; enabled = held). It has no steering of
// its own: a pull towards the arm that grows with the square of the distance acts on it always.
// Its power hit lets go of the hinge and throws it along the last aim with a spin, harder
// hitting while it flies; it is caught again when it comes back within 5 units after at least 21
// steps of flight. Return kicks towards the arm come 38 steps after a weapon hit, 78 after a hit
// on a fighter, and every 38 steps after that while it flies. After a hit, it and its partner
// (AutreBoomerang) are on the untouchable layer for 17 steps, so that one throw hits once.
// The damage is done by its hit component (BoomStat), whose strength it switches between held
// and thrown.
//
// Mended: the partner goes back to the layer it had itself, not to this boomerang's (a partner
// of the other side was put on this side's layer, where it hit its own fighter), and only if it
// is still untouchable as this one left it; a flight ends after kLongestFlight steps with the
// boomerang back in the hand (one that never came within 5 units stayed out for the rest of the
// round, and its fighter fought bare-handed).

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class HingeJoint;
}

namespace game {

class WeaponCollisionManager;

class Boomerang : public WeaponFrame {
public:
    static constexpr float kThrowFactor = 1.3f;      // impulse Power * speed * 1.3
    static constexpr float kSpinFactor = 5;          // torque speed * 5
    static constexpr float kPullDistance = 7;        // the pull: offset * retrunspeed * |Distance / 7|
    static constexpr int kCatchAfter = 21;           // steps of flight before a catch
    static constexpr float kCatchWithin = 5;
    static constexpr float kTopSpeed = 50;
    static constexpr int kUntouchableSteps = 20;     // TimeRepear after a hit
    static constexpr int kRestoreFrom = 3;           // layers restored while TimeRepear starts at this or less
    static constexpr int kKickAt = 3;                // the kick comes as the countdown goes 3 -> 2
    static constexpr int kKickEvery = 40;
    static constexpr int kKickAfterFighter = 80;
    static constexpr float kKickFactor = 3;
    static constexpr float kClashKickDistance = 5;   // a weapon hit's kick: offset * retrunspeed / 7 * |Distance / 5|
    static constexpr int kLongestFlight = 300;       // ours: a flight ends back in the hand after 6 s
    // Hit strength, held and thrown.
    static constexpr float kHeldPush = 11.5f, kHeldDamage = 0.145f;
    static constexpr float kThrownPush = 13, kThrownDamage = 0.15f;

    eng::SceneObject* bras = nullptr;          // the arm the boomerang returns to
    float speed = 0;                           // throw impulse factor; the spin is five times it
    float retrunspeed = 0;                     // return force factor
    float Distance = 0;                        // to bras (3D), at the start of each step
    eng::HingeJoint* BoomGrab = nullptr;       // holds it in the hand; enabled = held
    WeaponCollisionManager* BoomStat = nullptr;   // its own hit component, found at start
    int timeToRetakeBoomerang = 0;             // steps since the throw
    float Veloce = 0;                          // its speed this step
    eng::SceneObject* AutreBoomerang = nullptr;   // the partner, whose layer goes with this one's
    int TimeRepear = 0;                        // countdown to the layers' restore after a hit
    int InitialLayer = 0;
    eng::SceneObject* explosion = nullptr;     // the hit effect, shown at contact points
    int timeRecoverBoomerang = 0;              // countdown to the next return kick
    // Ours, beside the design's fields: what shows behind it while it flies.
    eng::SceneObject* trail = nullptr;

    bool held() const;
    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void throwIt();
    void catchIt(bool putInTheHand);
    void untouchable(int kickIn);
    void restoreLayers();
    void showHit(eng::Vec2 at);
    eng::Vec2 towardsArm() const;
    void strength(float push, float damage);

    int partnerLayer_ = -1;   // the partner's layer before this boomerang made it untouchable
};

} // namespace game
