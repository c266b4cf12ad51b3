#pragma once
// The hammer: the sword's charged power with a heavy head. The gauge fills on the sword's
// timer and a release with a full gauge starts the same hundred-step power, but instead of
// driving the head along the aim it pushes the head along the head's own axis, across the
// handle: towards the side of the last aim, so the hammer swings round its grip and smashes.
// An aim straight up or down has no side and gives no push (the gauge still drains). Outside
// the power the stick steers the head with a force. Its knock-back field (set at start) throws
// the other fighter away from the head.
//
// Compared with the sword: a refilling gauge holds the legs' push at zero in every step (not
// only until it is past -3.1); the gauge line is drawn in front of both fighters.

#include "game/weapons/melee/Sword.h"

namespace eng {
class CircleCollider;
class PointEffector;
} // namespace eng

namespace game {

class Hammer : public Sword {
public:
    static constexpr float kKnockBackForce = 1035;
    static constexpr float kKnockBackRadius = 1.1f;
    // The sorting layer "Foreground": in front of both fighters (their own gauges' layer).
    static constexpr int kForeground = 1;
    // The head lies across the handle: its own axis is the hammer's turned a quarter to the
    // left (degrees), so a push along it swings the hammer round its grip.
    static constexpr float kHeadAcross = 90;

    eng::PointEffector* KnockBack = nullptr;
    eng::CircleCollider* KnockBackTaille = nullptr;

protected:
    void start() override;
    bool refillHoldsPower() const override { return true; }
    void dashMove() override;
    void betweenDashes() override { steer(rbSword, maniment); }
};

} // namespace game
