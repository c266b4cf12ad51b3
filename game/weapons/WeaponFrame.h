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
//
// Most weapons run the whole frame with frameStep(), choosing its variant (FrameOrder):
//   1. counters first: timeFirsAtt += 1, Cooldown -= 1;
//   2. steering before reading (the direction the previous step left), if that is the variant;
//   3. input by the one input rule, normalised into `direction`;
//   4. power vector: Power = direction when it is not zero; the yoyo template skips this and
//      the arming while a pushed stick meets the 50 steps after a power hit (Cooldown >= 150);
//   5. steering after reading (this step's direction), if that is the variant;
//   6. arming, only while Cooldown <= 0 where the weapon has a cool-down; the symbol template
//      also paints its ready colour in every step the gate is open (paintReady());
//   7. the result says whether the power fires in this step (the request is cleared).
// A weapon whose power really happens calls powerFired() once: the round report counts it.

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

    // Where the steering force of frameStep() goes in the step.
    enum class Steering { None, BeforeReading, AfterReading };
    // The variant of the frame a weapon runs (its family's template).
    struct FrameOrder {
        Steering steering = Steering::None;
        bool cooldownGate = true;   // arm only while Cooldown <= 0
        bool yoyoSkip = false;      // the yoyo template's skip in the 50 steps after a power hit
        bool paintReady = false;    // the symbol template: paintReady() in every step it may arm
    };
    // The yoyo template: while Cooldown is at least this (the first 50 steps of its 200), a
    // pushed stick neither aims nor arms.
    static constexpr int kYoyoSkipFrom = 150;

    bool PlayerOneOrTwo = false;   // false: blue side; true: red side
    LeftJoystick* leftJoystick = nullptr;
    RightJoystick* rightJoystick = nullptr;
    eng::Vec2 direction;           // this step's unit direction, or zero
    eng::Vec2 Power;               // the power vector: the last non-zero direction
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
    // One step of the frame in the order above; true when the power fires in this step.
    bool frameStep(const FrameOrder& order);
    // Step 1: timeFirsAtt += 1, Cooldown -= 1.
    void countSteps();
    // Step 3: this step's input, normalised into `direction`.
    void readDirection() { direction = normalise(readInput()); }
    // Step 4: Power = direction when it is not zero.
    void keepPower() {
        if (!direction.isZero()) Power = direction;
    }
    // The steering of frameStep(); by default steer() on the weapon's own body. Weapons that
    // steer an arm, or more than one body, say so here.
    virtual void steerWeapon() { steer(); }
    // The symbol template's ready paint, called by frameStep() while the weapon may arm.
    virtual void paintReady() {}
    // The one call every weapon makes when its power move really happens (a release that
    // does nothing is not one): the round report counts the side's powers from it.
    void powerFired();

    // Steering: a force of direction * maniment * step length on `body` (default `rb`).
    void steer();
    void steer(eng::RigidBody* body, float factor);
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
