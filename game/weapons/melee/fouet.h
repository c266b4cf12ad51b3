#pragma once
// The whip. Its component sits on the tip, a free body held to the fighter's arm by forces
// alone and drawn as a rope. The stick does not steer the tip: every physics step a target is
// put at the arm plus the raw stick vector * 40 (10 units at full reach, on the arm at rest),
// and the tip is pulled towards it by a spring whose force grows with the cube of the
// distance, plus a direct push along the stick. The whip has no power hit. Its trail and its
// ready sign take the side's colours once its cool-down has run out; striking a weapon brakes
// the tip in that contact and in the next three steps.
//
// The spring's pull is that of `springReach` at any greater distance: a cube that grows
// without end throws a tip that was left far from the arm (behind a wall, in the void) further
// with every step, until its position is no number at all.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class CircleCollider;
class LineRenderer;
class ParticleSystem;
class PointEffector;
class SpriteRenderer;
class Transform;
} // namespace eng

namespace game {

class fouet : public WeaponFrame {
public:
    static constexpr float kReach = 40;              // target = arm + raw stick * 40
    static constexpr float kKnockBackForce = 1030;
    static constexpr float kKnockBackRadius = 1.26f;
    static constexpr float kClashBrake = 1.3f;       // the tip's speed divided at a clash
    static constexpr float kStepBrake = 1.4f;        // ... and in each braking step after it
    static constexpr int kBrakeSteps = 3;
    static constexpr int kRopePoints = 4;            // tip, middle, middle, arm
    static constexpr eng::Color kReadySignBlue{0, 0.3f, 1, 1};
    static constexpr eng::Color kReadySignRed{1, 0.3f, 0, 1};

    eng::SceneObject* Bras = nullptr;      // the fighter's arm: the rope's inner end
    float speed = 0;                       // direct stick force factor
    eng::Vec2 YoyoMoove;                   // this step's raw stick vector (not normalised)
    int yoyoPower = 0;                     // while above 0 the tip's constraints are left alone
    eng::SceneObject* YOYO = nullptr;      // the tip's trail
    eng::ParticleSystem* TrailYOYO = nullptr;
    bool IsBlue = true;
    eng::LineRenderer* filDuYoyo = nullptr;     // the rope, at least 4 points
    eng::SpriteRenderer* ImageIsReady = nullptr;
    eng::PointEffector* KnockBack = nullptr;
    eng::CircleCollider* KnockBackTaille = nullptr;
    int stopCounter = 0;                   // braking steps left
    int nbFilCoin = 0;                     // the rope's point count
    eng::Transform* PositionCible = nullptr;   // the target point
    float springReach = 14;                // distance beyond which the spring pulls no harder

    // The spring's force for the offset `d` from the tip to the target, the step's length
    // included: d * |d|^2 * dt, with |d| taken no further than springReach.
    eng::Vec2 springForce(eng::Vec3 d) const;

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    // Step 7: the trail and the ready sign in the side's colours.
    void paintReady() override;
};

} // namespace game
