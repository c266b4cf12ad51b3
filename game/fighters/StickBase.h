#pragma once
// The on-screen sticks, one per screen half. A press and drag on the background turns into an
// input vector of length at most 0.25 (x and y are +-1 at the background's edges); IsTouching
// tells a held stick from a released one, which is how weapons see a release. Keys and game
// pads drive the same input (the stick is drawn where they push it).

//
// LeftJoystick and RightJoystick are the two sides' sticks; they add nothing but the side.

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Image;
}

namespace game {

class StickBase : public eng::Component, public eng::PointerHandler {
public:
    static constexpr float kReach = 0.25f;

    bool joystickStaysInFixedPosition = true;
    int joystickHandleDistance = 4;
    bool IsTouching = false;

    eng::Vec3 GetInputDirection() const { return {inputVector.x, inputVector.y, 0}; }

    void onPointerDown(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onPointerUp(const eng::PointerEventData& e) override;

    // A floating stick moves so that the screen point is its centre, kept on its half (the
    // layouts do this where a finger comes down). Fixed sticks stay.
    void comeUnder(eng::Vec2 screenPoint);

    // Which key/pad side drives this stick (0 = blue, 1 = red); -1 = none. In a one-player
    // match the right stick answers to side 0 (the blue player's keys), as it is then the
    // blue fighter's source.
    int deviceSide = -1;
    int effectiveDeviceSide() const;

    eng::Vec3 inputVector;
    eng::Vec3 unNormalizedInput;

protected:
    explicit StickBase(bool right) : right_(right) {}
    void start() override;
    void update() override;
    void onDisable() override;

    eng::Image* bgImage = nullptr;
    eng::Image* joystickKnobImage = nullptr;
    eng::Vec3 fourCornersArray[4];
    eng::Vec2 bgImageStartPosition;

private:
    void placeKnob();
    // Moves the background's bottom-right corner there, kept on the stick's half of the screen.
    void moveCornerTo(eng::Vec3 corner);
    // Zero input, knob back to the centre, not touching.
    void release();
    bool right_;
    bool deviceDriving_ = false;   // keys or a pad hold the stick
    bool pointerHeld_ = false;     // a finger or the mouse holds it (wins over keys and pads)
};

class LeftJoystick : public StickBase {
public:
    LeftJoystick() : StickBase(false) {}
};

class RightJoystick : public StickBase {
public:
    RightJoystick() : StickBase(true) {}
};

} // namespace game
