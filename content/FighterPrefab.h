#pragma once
// The fighter ragdoll of either side, named as the game expects: blue "Perso" with "Tete",
// "Corps", "Corps 2" and the arm tip "bout"; red "Perso 2" with "Tete (3)", "Corps d",
// "Corps 2 d" and the arm tip "bout2". Every part is a direct child of the root.
//
// The body hangs from the arm tip, which the body driver moves; two torso parts balance
// themselves upright, the legs swing in alternation and the lower legs ("pied") lift the
// body after a ground contact. Every value that shapes the feel of a fighter is in
// FighterTuning.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {
class Scene;
class SceneObject;
class RigidBody;
class SpriteRenderer;
} // namespace eng

namespace game {
class AbilityGauge;
class PlayerDirection;
class Equilibre;
class Jambe;
class Pied;
class DefendAbility;
} // namespace game

namespace content {

struct FighterTuning {
    // Driving.
    float speed = 13.0f;               // arm-tip speed, units per second
    // Arm-tip speed when the AI drives the fighter. Slower than a player's hand, so that the
    // level's decisions, not the rush at the other torso, decide a fight (docs/balance.md).
    float aiSpeed = 8.0f;
    // Legs and feet (lower legs).
    float legRevSpeed = 1000.0f;        // leg swing rate, degrees per second
    float puissanceJump = 0.0f;        // added to the 5.5 units/s lift after a ground contact
    float footJumpX = 0.0f;            // sideways part of that lift
    float footFriction = 0.8f;
    // Masses (whole body about 13).
    float massHead = 1.0f;
    float massTorso = 2.5f;            // "Corps": carries the shield, takes the power jump
    float massTorso2 = 2.5f;           // "Corps 2": lifted by the feet
    float massUpperArm = 0.5f;
    float massForearm = 0.5f;
    float massHand = 0.3f;             // the other arm's hand
    float massArmTip = 0.35f;           // the driven arm tip: light, so the body hangs from it
    float massThigh = 1.0f;
    float massShin = 1.0f;
    float gravityScale = 1.7f;
    float angularDrag = 0.05f;
    float linearDrag = 0.0f;
    // Hinge limits, degrees.
    eng::JointLimits neck{-10, 10};
    eng::JointLimits waist{-15, 15};
    eng::JointLimits hip{-50, 50};     // beyond the +-45 at which a walking leg turns back
    float kneeBend = 40.0f;            // standing knee range (the leg rules set it every step)
    // The other arm, for a fighter facing right, from its starting pose (hanging 25 degrees back).
    eng::JointLimits backShoulder{-100, 15};
    eng::JointLimits backElbow{-10, 120};
    // Shield of the power block.
    float shieldBaseScale = 1.0f;      // diameter at the start of a block
    float growFactor = 0.25f;          // growth per physics step
    float shieldSizeMax = 6.0f;        // full-strength size before the block's division
    int shieldTime = 140;              // full-strength duration before the block's division
    float shieldMass = 0.1f;
    // Body sizes, units.
    float headDiameter = 0.94f;
    float abilityGaugeWidth = 2.4f;    // the ability charge's gauge over the head
    float abilityGaugeHeight = 0.34f;
    float limbWidth = 0.30f;
    float torsoWidth = 0.36f;
    // The side mark worn with the colour-blind side colours: its size (of the torso's width)
    // and its drawing order over the side's base (over the skin, under the other side).
    float sideMarkSize = 1.3f;
    int sideMarkOrder = 19;
    float thighLength = 0.95f;
    float shinLength = 1.15f;
    float lowerTorsoLength = 0.80f;
    float upperTorsoLength = 0.90f;
    float upperArmLength = 0.72f;
    float forearmLength = 0.68f;
    float handDiameter = 0.34f;
    // Look.
    float outlineWidth = 0.09f;        // the dark outline shown when the side's outline option is on
    float eyeDiameter = 0.17f;
};

// Key points of a fighter built with `t`, standing with its feet at the origin and facing
// right: the joints and the head's centre (the menu's previews stand the same way).
struct StandingPose {
    eng::Vec2 hip, waist, neck, shoulder, head, elbow, wrist, backElbow, backWrist, knee, foot;
};
StandingPose standingPose(const FighterTuning& t);

struct FighterRefs {
    eng::SceneObject* root = nullptr;      // "Perso" / "Perso 2"
    eng::RigidBody* head = nullptr;        // "Tete" / "Tete (3)": frozen at a round end
    eng::RigidBody* torso = nullptr;       // "Corps" / "Corps d": frozen during the opening
    eng::RigidBody* torso2 = nullptr;      // "Corps 2" / "Corps 2 d"
    eng::SceneObject* armTip = nullptr;    // "bout" / "bout2": carries the body driver; weapons hang from it
    eng::RigidBody* armTipBody = nullptr;
    game::PlayerDirection* driver = nullptr;
    eng::SceneObject* legs[2] = {nullptr, nullptr};   // carry Jambe
    eng::SceneObject* feet[2] = {nullptr, nullptr};   // carry Pied
    eng::SceneObject* shield = nullptr;    // the power block's shield (inactive)
    eng::SceneObject* offHand = nullptr;   // the other arm's tip, for two-handed weapons (may be null)
    eng::SceneObject* upperArm = nullptr;  // the driven arm: upper arm and forearm
    eng::SceneObject* forearm = nullptr;
    eng::SceneObject* offForearm = nullptr;   // "bras 2" / "bras 2 (3)"
    eng::SpriteRenderer* abilityBar = nullptr;
    game::AbilityGauge* abilityGauge = nullptr;   // what the player sees of the ability bar
    game::Equilibre* balance[2] = {nullptr, nullptr};  // on "Corps" and "Corps 2"
    game::Jambe* legDrivers[2] = {nullptr, nullptr};
    game::Pied* footDrivers[2] = {nullptr, nullptr};
    game::DefendAbility* shieldBody = nullptr;
    std::vector<eng::SceneObject*> parts;  // every body part with a rigid body
    // The dressing (content/appearance): the parts that draw the chosen skin, the face, the
    // wings (wings n at index n) and the accessories (number n at index n - 1, inactive).
    std::vector<eng::SceneObject*> dressedParts;
    eng::SceneObject* face = nullptr;
    std::vector<eng::SceneObject*> wings;
    std::vector<eng::SceneObject*> accessories;
};

// Builds the fighter standing with its feet at `position` (the ground's top), facing the
// other side: blue faces right, red faces left.
FighterRefs buildFighter(eng::Scene& scene, bool red, eng::Vec2 position, const FighterTuning& tuning = {});

} // namespace content
