#pragma once
// A fighter carried through space by a power move: the portals, the wand's teleport spell,
// the knife's slash, and the electric weapons that make a fighter non-solid. One object of
// this class is one such move, owned by the component that makes it:
//
//   begin()  the fighter below `root` goes non-solid and is held: every collider that is
//            enabled is disabled, every rigid body frozen in place (Hold::InPlace) or in its
//            rotation only (Hold::Rotation); the caller's filters name what it leaves alone.
//   carry()  every held body moves by the same shift, so each keeps its place in the fighter
//            and the joints stay as they were (moving every body onto one point snaps them).
//            The shift is shortened where solid ground lies on the way (when asked); where the
//            fighter would land inside the ground it lands at the nearest clear place (up
//            first), or the jump is shortened.
//   end()    gives back exactly what begin() changed: the colliders it disabled that are still
//            disabled, the constraints it set that are still as it set them, and a velocity to
//            every held body. Enabling every collider and clearing every constraint below the
//            fighter instead would make solid again what other components switched off and
//            cancel the opening freeze. When the round is decided meanwhile, the fighter stays
//            frozen where it is (the round's end freezes it anyway). Scenery that moved into the
//            held fighter meanwhile (a lift, a rising pillar) finds it moved clear of it.
//
// A fighter stays in place while it is non-solid: without its colliders it would sink into
// the ground it stands on, and come out inside it.
//
// reserveFor() gives room for a fighter at set-up, so begin() and end() allocate nothing in a
// running fight.

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Collider;
class Component;
class RigidBody;
class SceneObject;
} // namespace eng

namespace game {

class Teleportation {
public:
    // An object below the fighter that the move leaves as it is.
    using Leave = bool (*)(const eng::SceneObject&);
    enum class Hold { InPlace, Rotation };

    // When asked, the way counts: the torso (the reference body) stops short of the first ground
    // on its way, and no body may pass through ground to reach its landing.
    struct Route {
        const eng::RigidBody* reference = nullptr;
        bool stopAtGround = false;
    };

    // Clearance kept from ground met on the way, units.
    static constexpr float kWayClearance = 0.8f;
    // Room reserved beyond the pieces a fighter has at set-up.
    static constexpr size_t kSpare = 16;
    // A landing inside the ground moves to the nearest clear place within kMostRaise, searched in
    // steps of kRaiseStep: up first, then to the sides (never down through a floor).
    static constexpr float kRaiseStep = 0.25f;
    static constexpr float kMostRaise = 3.0f;
    // Below each body's centre, the point that must be clear too (the feet's soles).
    static constexpr float kSoleDepth = 0.45f;

    // Set-up: the component that makes the moves (the round's state is read through it) and
    // room for every body and collider below `root`.
    void reserveFor(const eng::Component& owner, const eng::SceneObject* root);

    // Makes the fighter below `root` non-solid and holds it (ends a move still running first).
    // Colliders whose object `keepSolid` names stay enabled; bodies whose object `leaveBody`
    // names are neither held nor carried.
    void begin(eng::SceneObject* root, Hold hold, Leave keepSolid = nullptr, Leave leaveBody = nullptr);
    // Moves every held body by `shift`, within the rules above; returns the shift it used.
    eng::Vec2 carry(eng::Vec2 shift, const Route& route);
    eng::Vec2 carry(eng::Vec2 shift) { return carry(shift, Route{}); }
    // Gives back what begin() changed. Every held body then moves with `velocity`, or with the
    // velocity it had when begin() held it.
    void end(std::optional<eng::Vec2> velocity = std::nullopt);

    bool active() const { return active_; }
    eng::SceneObject* fighter() const { return root_; }
    int heldBodies() const { return int(bodies_.size()); }

    // The fighter's root above a part: the first ancestor that is not itself a body (a
    // fighter's parts hang from its root; a part's own child is not a fighter).
    static eng::SceneObject* fighterRoot(eng::SceneObject& part);

private:
    struct Held {
        eng::RigidBody* body;
        unsigned before;      // its constraints before the hold
        unsigned held;        // the constraints the hold gave it
        eng::Vec2 velocity;   // its velocity when held
    };
    bool landsClear(eng::Vec2 shift) const;
    void moveAll(eng::Vec2 shift);
    // `shift`, or the nearest shift around it that lands every held body clear of the ground.
    std::optional<eng::Vec2> nearestClear(eng::Vec2 shift) const;
    // The held body nearest the fighter's middle (its torso, near enough).
    const eng::RigidBody* middleBody() const;
    // No held body passes through ground on its straight way by `shift`.
    bool wayClear(eng::Vec2 shift) const;
    // Moves a fighter that something moved into while it was held out of the ground.
    void settle();

    const eng::Component* owner_ = nullptr;
    eng::SceneObject* root_ = nullptr;
    std::vector<eng::Collider*> colliders_;   // the ones this move disabled
    std::vector<Held> bodies_;
    std::vector<eng::Vec2> targets_;          // carry()'s scratch
    bool active_ = false;
};

} // namespace game
