#pragma once
// Which stick a fighter part reads (the body driver and every weapon use this one rule):
//   blue side, two-player match or LeftUser:  the left stick
//   blue side, one-player and not LeftUser:    the right stick
//   red side, human:                            the right stick
//   red side, AI:                               the red body driver's direction (no stick)
//   blue side, AI (the demo):                   the blue body driver's direction (no stick)

#include "engine/core/Math.h"

namespace game {

class GameManager;
class LeftJoystick;
class RightJoystick;
class PlayerDirection;

struct StickReading {
    eng::Vec2 input;        // raw input (length <= 0.25 from a stick; direction * 0.25 for the AI)
    bool touching = false;  // the stick's IsTouching
    bool fromStick = false; // false for the AI: callers keep their own JoystickOnZero
};

// `sideDriver` is the body driver of the reading side (may be null): when it is AI-driven, its
// direction replaces the stick.
StickReading readStick(bool red, const GameManager& config, const LeftJoystick* left, const RightJoystick* right,
                       const PlayerDirection* sideDriver);

} // namespace game
