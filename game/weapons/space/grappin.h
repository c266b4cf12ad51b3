#pragma once
// The grappling hook. Between power hits it is steered like every weapon. Its power hit throws
// the hook (the weapon's own body) out on a rope drawn from the hook back to the fighter's arm;
// the hook anchors on the first wall, floor, weapon or fighter it touches, and for a while that
// grows with the rope's length the arm is dragged along the rope towards it (and, while the rope
// is longer than 5 units, the hook a little towards the arm). The hook is stowed again when the
// arm comes within 2 units during a pull, when its return timer runs out (58 steps after a throw
// that anchors nowhere, 199 after the last anchoring) or when it touches an untagged object.
//
// States: stowed (isGrab, the resting hook steered with maniment), flying (rope out, GrabCount
// at 0 or below), pulling (rope out, GrabCount above 0: the pull steps left).
//
// Where this departs from the design's own steps, to mend its faults:
//   - a stow drops a release still pending from the flight: the stow at 2 units used to leave it,
//     and the hook flew off again by itself in the next step;
//   - a stow gives the hook back the drag it had before the throw (an anchoring's drag of 100 used
//     to stay on the stowed weapon until the next throw, leaving it stuck in treacle);
//   - contacts count as anchors only while the rope is out: a stowed hook brushing the ground or
//     a fighter used to take the anchoring's drag and a pull count;
//   - a pull with the arm exactly on the hook moves nothing (the logarithm of a distance of zero
//     made the arm's position NaN).
//
// The hook's resting and flying looks (GrabStatic, GrabShoot) and how the hook hangs in the hand
// are the scene's; a look that rides on the hook's body has no body of its own to freeze.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class Collider;
class LineRenderer;
class SpriteRenderer;
} // namespace eng

namespace game {

class grappin : public WeaponFrame {
public:
    static constexpr int kThrowReturn = 60;       // timeGrab at a throw
    static constexpr int kAnchorReturn = 200;     // timeGrab at an anchoring
    static constexpr int kPullStepsPerUnit = 100; // GrabCount per unit of rope at an anchoring
    static constexpr float kStowWithin = 2;       // a pull stows below this distance
    static constexpr float kReelBeyond = 5;       // and reels the hook in above it
    static constexpr float kThrowFactor = 1.2f;   // the throw's impulse: Power * shoot * 1.2
    static constexpr float kReelShare = 0.25f;    // the hook's reel: -speed * 0.25
    static constexpr float kFlyingLinearDrag = 0; // the hook in flight
    static constexpr float kFlyingAngularDrag = 1;
    static constexpr float kAnchoredLinearDrag = 100;   // the hook held where it anchored
    static constexpr float kAnchoredAngularDrag = 50;
    static constexpr float kRopeZ = -2;

    eng::SceneObject* bras = nullptr;          // the arm at the inner end of the rope (with a body)
    eng::LineRenderer* filDuGrappin = nullptr; // the rope, 2 points
    float speed = 0;             // steering factor of the hook and speed factor of the pull
    float shoot = 0;             // throw impulse factor
    float Distance = 0;          // hook to bras (3D), at the start of each step
    eng::SceneObject* GrabStatic = nullptr;   // the hook resting on the weapon
    eng::SceneObject* GrabShoot = nullptr;    // the hook shown while the rope is out
    int GrabCount = 0;           // pull steps left; negative while idle
    bool isGrab = true;          // stowed and ready; false: the rope is out
    int timeGrab = 0;            // return timer, physics steps

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void fixedUpdate() override;
    // The rope drawn between the hook and the arm where the frame's physics left them.
    void lateUpdate() override;

private:
    void launch();
    void stow();
    void goBack();
    void pull();
    void setRope(eng::Vec3 end);
    void show(eng::SceneObject* look, bool on);
    eng::Vec3 weaponPosition() const;

    eng::RigidBody* brasBody_ = nullptr;
    eng::RigidBody* staticBody_ = nullptr;   // the body GrabStatic's force goes to
    eng::RigidBody* shootBody_ = nullptr;    // GrabShoot's own body, if it has one
    float heldLinearDrag_ = 0;               // the hook's drag before its first throw
    float heldAngularDrag_ = 0;
};

} // namespace game
