#pragma once
// The on-screen sticks, one per screen half. A press and drag on the background turns into an
// input vector of length at most 0.25 (x and y are +-1 at the background's edges); IsTouching
// tells a held stick from a released one, which is how weapons see a release. Keys and game
// pads drive the same input (the stick is drawn where they push it).
//
// How much of its look a stick shows is drawing only (its images' alpha; what takes presses
// is the layouts' business): without a touch screen the sticks stay out of sight until a
// finger or the mouse has used one in this run, and over a knock-out zone of the arena a
// stick shows only faintly, so the spikes or the lava under it stay in plain sight.
//
// LeftJoystick and RightJoystick are the two sides' sticks; they add nothing but the side.

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/GameStatics.h"

namespace eng {
class Image;
}

namespace game {

class StickBase : public eng::Component, public eng::PointerHandler {
public:
    static constexpr float kReach = 0.25f;
    static constexpr float kFaintOverZone = 0.15f;   // share of its look over a knock-out zone
    static constexpr float kLookSpeed = 8;           // the look's fade, per second
    // A finger or the mouse has used a stick in this run (the sticks show from then on).
    static inline bool pointerSeen = false;
    static inline const ResetBetweenRuns statics_{pointerSeen};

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

    // The share of its look the stick shows now, and the share it is fading to.
    float lookAlpha() const { return lookAlpha_; }
    float lookTarget() const;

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
    void driveFromDevice();
    void updateLook();
    bool overKnockout() const;
    void placeKnob();
    // Moves the background's bottom-right corner there, kept on the stick's half of the screen.
    void moveCornerTo(eng::Vec3 corner);
    // Zero input, knob back to the centre, not touching.
    void release();
    bool right_;
    bool deviceDriving_ = false;   // keys or a pad hold the stick
    bool pointerHeld_ = false;     // a finger or the mouse holds it (wins over keys and pads)
    // The background, the ring and the knob with their colours as built.
    struct Look {
        eng::Image* image = nullptr;
        eng::Color colour;
    };
    Look looks_[3];
    float lookAlpha_ = -1;         // -1: not drawn yet (the first frame takes the target)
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
