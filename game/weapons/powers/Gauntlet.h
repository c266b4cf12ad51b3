#pragma once
// The gauntlets (catalogue row 9): a glove on each hand, one driver on the main glove for both.
// While the fighter stands on the ground the other hand follows the stick too. A release, once
// the cool-down of 239 steps is over, fires the rocket punch: for 29 steps both gloves rocket
// along the aim taken at the release (jets lit), then both fists fly off along it, the gloves
// hidden until the fists have had 39 steps of flight. The gloves' cuffs turn black when the
// punch is fired and white again when it is ready.

#include <vector>

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class CircleCollider;
class Collider;
class HingeJoint;
class PointEffector;
class SpriteRenderer;
} // namespace eng

namespace game {

class Gauntlet : public WeaponFrame {
public:
    static constexpr int kUltSteps = 150;
    static constexpr int kPowerCooldown = 239;
    static constexpr int kRocketAbove = 121;   // the gloves rocket while UltTime (before its decrement) is above this
    static constexpr int kAimLockedFrom = 120; // the power vector is kept while UltTime is 120 or more
    static constexpr int kLaunchAt = 119;
    static constexpr int kShowAt = 80;
    static constexpr int kArmedFromCooldown = 1;   // arming needs Cooldown <= 1
    static constexpr float kOtherHandDivisor = 1.7f;
    static constexpr float kOwnGloveDivisor = 1.2f;
    static constexpr float kFistImpulse = 25;
    static constexpr float kKnockBackForce = 1060;
    static constexpr float kKnockBackRadius = 1.1f;

    eng::SceneObject* bras = nullptr;
    float SecondAngle = 0;
    eng::Vec2 power;                   // the rocket's direction
    float speed = 0;                   // the rocket's speed
    float speedMain = 0;               // the other hand's speed
    float Distance = 0;
    eng::HingeJoint* BoomGrab = nullptr;
    float Veloce = 0;
    eng::SceneObject* AutreMain = nullptr;     // the other hand
    eng::SceneObject* AutreGloves = nullptr;   // the other glove
    int UltTime = 0;                   // the rocket's steps left
    eng::SpriteRenderer* imageGant = nullptr;        // the gloves' cuffs
    eng::SpriteRenderer* autreImageGant = nullptr;
    PlayerDirection* Directionplayer = nullptr;   // this fighter's driver (is it on the ground?)
    eng::SceneObject* Propulse1 = nullptr;     // the jets
    eng::SceneObject* Propulse2 = nullptr;
    eng::SceneObject* PunchJet1 = nullptr;     // the flying fists
    eng::SceneObject* PunchJet2 = nullptr;
    eng::PointEffector* KnockBack = nullptr;
    eng::CircleCollider* KnockBackTaille = nullptr;

    // Whether the gloves show (they are hidden while the fists fly).
    bool glovesShown() const { return shown_; }

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void showGloves(bool on);
    void launchFists();
    void paintCuffs(eng::Color c);

    eng::RigidBody* otherHand_ = nullptr;
    eng::RigidBody* otherGlove_ = nullptr;
    // What hiding a glove switches off: its sprites and colliders, found at start.
    std::vector<eng::SpriteRenderer*> sprites_;
    std::vector<eng::Collider*> colliders_;
    bool shown_ = true;
};

} // namespace game
