#pragma once
// The travelling object of the wand's teleport spell. 33 steps after it is put out, the
// fighter below PointToChange goes non-solid (the shield with its own timer, DestroyerManager,
// is left alone); in the next step the fighter is carried so that its torso (Corps) lands just
// beyond the object, every body keeping its place in the fighter, stopping short of solid
// ground on the way and never inside it; in the step after that it is solid again, moving with
// (xVeloce, yVeloce) / 1.1, and the object switches itself off. Switched off before that, it
// gives the fighter back at once.

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "game/weapons/space/Teleportation.h"

namespace game {

class teleport : public eng::Component {
public:
    static constexpr int kSolidUntil = 33;   // the fighter goes non-solid in this step
    static constexpr int kMoveAt = 34;
    static constexpr int kEndFrom = 35;
    static constexpr float kBeyond = 10;     // the torso lands DistanceToTeleport / kBeyond past the object
    static constexpr float kVelocityDivisor = 1.1f;

    eng::SceneObject* Corps = nullptr;          // the torso: the jump's reference point
    eng::SceneObject* PointToChange = nullptr;  // the root of the fighter that is moved
    eng::Vec3 DistanceToTeleport;               // own position - Corps position, at the move
    float xVeloce = 0, yVeloce = 0;             // the moved bodies' velocity, times 1.1
    int time = 0;                               // steps since the object was put out

    const Teleportation& teleportation() const { return move_; }
    // Set-up: room for the fighter's bodies, so the move allocates nothing in the fight (the
    // builder calls it once the fields are set; start() does too).
    void prepare() { move_.reserveFor(*this, PointToChange); }

protected:
    void start() override { prepare(); }
    void onEnable() override { time = 0; }
    void onDisable() override;
    void fixedUpdate() override;

private:
    Teleportation move_;
};

} // namespace game
