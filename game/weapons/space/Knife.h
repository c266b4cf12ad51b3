#pragma once
// The knife (catalogue row 12), of the yoyo template: no steering of its own, it follows the
// hand. Its power hit is a slash that flies out along the last aim and carries the fighter
// with it (the slash's teleportKnife); a trace is drawn from where the slash left to the knife
// as it follows. Three slashes come 20 steps apart; after the third the knife turns white and
// waits 250 steps. Ready, the blade shows its side's ready colour.
//
// The design's YoyoMoove and YoyoPower are the frame's `direction` and `Power`.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class CircleCollider;
class LineRenderer;
class PointEffector;
class SpriteRenderer;
} // namespace eng

namespace game {

class Knife : public WeaponFrame {
public:
    static constexpr int kSlashCooldown = 20;
    static constexpr int kLongWait = 250;
    static constexpr int kSlashesBeforeWait = 3;
    static constexpr float kSlashImpulse = 50;
    static constexpr int kTraceFollowSteps = 30;
    static constexpr float kTraceWidth = 1;
    static constexpr float kTraceEndShrink = 0.05f;
    static constexpr float kTraceStartShrink = 0.051f;
    static constexpr float kTraceHiddenBelow = 0.1f;
    static constexpr float kKnockBackForce = 1006;
    static constexpr float kKnockBackRadius = 1.2f;

    float speed = 0;                                  // not read: the knife is not steered
    int numberOfUlt = 0;                              // slashes since the last long wait
    bool IsBlue = true;
    eng::LineRenderer* TraceKnife = nullptr;          // the slash's trace
    int timeSlach = 0;                                // steps the trace still follows the knife
    float speedYoyoPower = 0;                         // not read
    float distance = 0;                               // not read
    eng::SpriteRenderer* ImageIsReady = nullptr;      // the blade: ready colour, white in the long wait
    eng::SceneObject* SliceKnife = nullptr;           // the slash (with its teleportKnife)
    eng::PointEffector* KnockBack = nullptr;
    eng::CircleCollider* KnockBackTaille = nullptr;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void slash();
};

} // namespace game
