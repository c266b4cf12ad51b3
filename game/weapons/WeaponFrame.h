#pragma once
// The frame every weapon component is built on. Each physics step a weapon reads its side's
// stick (or, for an AI side, the red body driver's direction), turns it into a unit
// direction, remembers the last non-zero one as its power vector, arms a power hit while
// the stick is pushed and fires it on the step the stick is released. Weapons differ in how
// they steer their body, what the power hit does and how it recharges; they call the steps
// below in their own order.
//
// A release is a step in which the input reads zero while the stick is not held: pushing
// and letting go fires, passing the stick through the centre while touching does not. The
// AI fires by zeroing its direction for one step.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class RigidBody;
struct AudioClip;
} // namespace eng

namespace game {

class GameManager;
class LeftJoystick;
class RightJoystick;
class PlayerDirection;

class WeaponFrame : public eng::Component {
public:
    // A power hit needs more than this many physics steps of fight.
    static constexpr int kArmingSteps = 100;
    // Squared length of the direction that arms a power hit.
    static constexpr float kArmThreshold = 0.2f;
    // The AI's direction is scaled like a stick at full reach.
    static constexpr float kAiReach = 0.25f;

    bool PlayerOneOrTwo = false;   // false: blue side; true: red side
    LeftJoystick* leftJoystick = nullptr;
    RightJoystick* rightJoystick = nullptr;
    eng::Vec2 direction;           // this step's unit direction, or zero
    int timeFirsAtt = 0;           // physics steps since the weapon started
    bool PowerhitReady = false;    // armed: the stick was pushed while the weapon could fire
    bool directionChosen = false;  // released after arming: fire in this step
    int Cooldown = 0;              // steps until a power hit may be armed again (weapons with one)
    eng::RigidBody* rb = nullptr;  // the weapon's own body
    float maniment = 0;            // steering force factor
    bool JoystickOnZero = false;   // the stick's IsTouching, copied when a stick is read
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerAbility = nullptr;
    eng::SceneObject* Manager = nullptr;
    eng::SceneObject* Camera = nullptr;

    PlayerDirection* sideDriver() const { return DirPlayer; }
    GameManager* config() const { return SkinChoose; }

    // The direction of a raw input: unit length, or zero at 1e-5 or less.
    static eng::Vec2 normalise(eng::Vec2 v) { return v.normalized(); }

protected:
    // Start of every weapon: the "SoundEffect" source when none is set, the configuration,
    // the side's body driver ("bout2" red, "bout" blue), the sticks when the scene did not set
    // them, and the own body as `rb` when asked for.
    void frameStart(bool takeOwnBody);
    // Raw input of this step by the one input rule; updates JoystickOnZero when a stick is read.
    eng::Vec2 readInput();
    // Steering: a force of direction * maniment * step length on `rb`.
    void steer();
    // Arming from this step's direction; `gateOpen` is the cool-down gate of weapons with one.
    void arm(bool gateOpen = true);
    // True once when the stick was released after arming (and clears the request).
    bool takeRelease();
    float stepLength() const;

    GameManager* SkinChoose = nullptr;
    GameManager* gManag = nullptr;
    // The side's body driver ("bout2" / "bout"); its direction replaces the stick while it is AI-driven.
    PlayerDirection* DirPlayer = nullptr;
};

} // namespace game
