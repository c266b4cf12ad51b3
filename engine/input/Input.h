#pragma once
// The frame's input: touches with finger ids and phases (the mouse is finger 0), the back
// key, and the stick vectors that keys and game pads produce for each side.
// The app feeds SDL events in; tests and replays inject touches and sticks directly.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;        // screen pixels, origin bottom-left
    Vec2 deltaPosition;   // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Stick input from keys or a game pad for one side (0 = blue, 1 = red): a direction of
// length at most 1 and whether the stick counts as held.
struct DeviceStick {
    Vec2 direction;
    bool held = false;
};

class Input {
public:
    Input();
    ~Input();

    // Touches of the current frame, in finger-id order of first appearance.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }
    // The primary pointer (first finger, or the mouse) went down this frame.
    bool primaryPointerDown() const { return primaryDown_; }
    Vec2 primaryPointerPosition() const { return primaryPos_; }
    // The back key (Escape; the phone's back key) went down this frame.
    bool backPressed() const { return backPressed_; }

    DeviceStick deviceStick(int side) const { return sticks_[side & 1]; }

    // Frame driving. beginFrame() turns last frame's Began into Stationary/Moved and drops
    // Ended touches; events then update the list.
    void beginFrame();
    void handleEvent(const SDL_Event& e, int screenW, int screenH);
    void endFrame();

    // Injection (tests, replays, demo), screen pixels with the origin at the bottom-left.
    void pressFinger(int fingerId, Vec2 pos);
    void moveFinger(int fingerId, Vec2 pos);
    void releaseFinger(int fingerId);
    void setDeviceStick(int side, DeviceStick s) { sticks_[side & 1] = s; stickOverride_[side & 1] = true; }
    void clearDeviceStickOverride(int side) { stickOverride_[side & 1] = false; }
    void pressBack() { backPressed_ = true; }

    // Keyboard key state, SDL scancodes.
    bool keyDown(int scancode) const;       // held now
    bool keyPressed(int scancode) const;    // went down this frame

private:
    void updateDeviceSticks();
    struct Pads;
    std::vector<Touch> touches_;
    bool primaryDown_ = false;
    Vec2 primaryPos_;
    bool backPressed_ = false;
    DeviceStick sticks_[2];
    bool stickOverride_[2] = {false, false};
    std::vector<uint8_t> keys_, keysPressed_;
    Pads* pads_ = nullptr;
};

} // namespace eng
