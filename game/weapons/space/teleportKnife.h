#pragma once
// The knife's slash as it carries its fighter: the teleport of the wand's spell, faster and
// with a longer jump. In the step after the slash is put out the fighter below PointToChange
// goes non-solid (colliders named "Slice Teleportation" stay solid); at step 8 it is carried
// so that its torso (Corps) lands half the slash's lead beyond the slash, every body keeping
// its place in the fighter, stopping short of solid ground on the way and never inside it; at
// step 15 it is solid again, moving with (xVeloce, yVeloce) / 1.1, and the slash switches
// itself off. Switched off before that, it gives the fighter back at once.

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "game/weapons/space/Teleportation.h"

namespace game {

class teleportKnife : public eng::Component {
public:
    static constexpr int kSolidUntil = 1;
    static constexpr int kMoveAt = 8;
    static constexpr int kEndFrom = 15;
    static constexpr float kBeyond = 0.5f;   // the torso lands DistanceToTeleport * kBeyond past the slash
    static constexpr float kVelocityDivisor = 1.1f;

    eng::SceneObject* Corps = nullptr;
    eng::SceneObject* PointToChange = nullptr;
    eng::Vec3 DistanceToTeleport;
    float xVeloce = 0, yVeloce = 0;
    int time = 0;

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
