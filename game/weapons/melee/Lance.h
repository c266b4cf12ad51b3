#pragma once
// The lance: a long spear held at its grip and steered by the stick. Its power is a thrust of
// 70 steps: the grip slides along the shaft, sending the lance forward a stroke at a time and
// drawing it back a third slower, while a push drives it along the aim and its rotation is held
// so it pokes straight; each forward stroke has its sound. At the end of the 70 steps the grip
// goes back to its rest and the lance turns freely again. Cool-down 200 steps.
//
// The stroke is counted as the design counts the grip's place on the shaft (the joint's anchor
// y): from -0.1 (rest) up to 0.65 on a forward stroke. Our lance points along +y from its grip,
// so the lance going forward is the grip sliding back down the shaft: the joint's anchor is
// (0, -y) for the design's (0, y).

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class HingeJoint;
class SpriteRenderer;
} // namespace eng

namespace game {

class Lance : public WeaponFrame {
public:
    static constexpr int kCooldown = 200;
    static constexpr int kThrustUntil = 130;   // Cooldown above this: the 70 steps of the thrust
    static constexpr int kYoyoPower = 30;
    static constexpr float kStrokeEnd = 0.65f;   // past it the lance goes back ...
    static constexpr float kRest = -0.1f;        // ... and below this forward again
    static constexpr float kThrustPush = 5;      // of speed, along the aim, on a forward stroke
    static constexpr float kBackSlower = 1.5f;   // the way back at NewAnchorSpeed / 1.5

    float speed = 0;                      // steering force factor
    eng::HingeJoint* JointManche = nullptr;   // the grip's hinge, whose anchor slides
    eng::Vec2& YoyoMoove = direction;     // this step's direction
    eng::Vec2& YoyoPower = Power;         // the power vector
    int yoyoPower = 0;
    eng::SceneObject* YOYO = nullptr;
    bool IsBlue = true;
    float speedYoyoPower = 0;
    float NewAnchorSpeed = 0;             // the grip's slide per step on a forward stroke
    bool AvantArriere = false;            // the stroke is going back
    eng::SpriteRenderer* ImageIsReady = nullptr;
    float realVelocity = 0;
    bool avant = false;                   // this forward stroke's sound was played
    // Ours, beside the design's fields: what shows at the point while the lance thrusts.
    eng::SceneObject* thrustTrail = nullptr;

    // The grip's place on the shaft as the design counts it (forward is up).
    float anchorY() const;

protected:
    void start() override;
    void fixedUpdate() override;
    void steerWeapon() override { steer(rb, speed); }

private:
    void fire();
    void thrust();
    void endThrust();
    void setAnchorY(float y);
};

} // namespace game
