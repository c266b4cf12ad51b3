#pragma once
// The frame's input: touches with finger ids and phases (the mouse is finger 0), the back
// key, keyboard state, and the stick vectors that keys and game pads produce for each side.
// A pad's A and B buttons arrive as the keys Select and AC Back (the back key).
// The app feeds SDL events in; tests and replays inject touches and sticks directly, and
// both go through the same phase logic.
//
// A frame sees one fixed touch list: events that arrive before Runtime::frame() shape it,
// endFrame() then ages it (Began and Moved become Stationary, Ended and Canceled touches are
// dropped). A touch that begins and ends before one frame shows Began in that frame and
// Ended in the next, so no press is lost.

#include <cstdint>
#include <functional>
#include <string>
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

// Bindings of the device sticks, in one place so the docs and the code agree.
struct InputBindings {
    // Radial dead zone of a pad's left stick, as a fraction of full deflection.
    static constexpr float kPadDeadZone = 0.24f;
    // Most pads that can drive a side; pad 1 drives side 0 (blue), pad 2 side 1 (red), unless
    // the player chose the other way round (Input::setFirstPadSide).
    static constexpr int kMaxPads = 2;
};

// The four keys that steer one side's stick, SDL scancodes.
struct KeyBinding {
    int up = 0, down = 0, left = 0, right = 0;
    int key(int i) const { return i == 0 ? up : i == 1 ? down : i == 2 ? left : right; }
    int& key(int i) { return i == 0 ? up : i == 1 ? down : i == 2 ? left : right; }
    bool operator==(const KeyBinding&) const = default;
    // W A S D for side 0 (blue), the arrow keys for side 1 (red).
    static KeyBinding defaults(int side);
    // Every key a real key (1 .. SDL_NUM_SCANCODES - 1), none of them the back key, Escape or
    // Select (a pad's A and B arrive as those), and no key twice.
    bool valid() const;
};

// A key's name as a player reads it ("W", "Left", "Keypad 4"); "?" for no key.
std::string keyName(int scancode);

// One input operation as it reached the touch list or the keys; what replays record.
struct InputOp {
    enum class Kind : uint8_t { Press, Move, Release, Cancel, Key, Back };
    Kind kind = Kind::Press;
    int id = 0;        // finger id, or the key's scancode
    Vec2 pos;          // finger operations
    bool down = false; // key operations
};

class Input {
public:
    Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    // Touches of the current frame, in order of first appearance.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }
    // The touch with this finger id in the current frame, or null.
    const Touch* findTouch(int fingerId) const;
    // The primary pointer (the mouse, or a finger pressed while no other was down) went down
    // this frame, and where.
    bool primaryPointerDown() const { return primaryDown_; }
    Vec2 primaryPointerPosition() const { return primaryPos_; }
    // The back key (Escape; the phone's back key; a pad's B) went down this frame.
    bool backPressed() const { return backPressed_; }
    // The UI used this frame's back press (a panel went back): nothing after it sees one.
    void takeBackPress() { backPressed_ = false; }

    // Stick of a side (0 = blue, 1 = red) from its keys and its pad, or the injected value.
    DeviceStick deviceStick(int side) const { return sticks_[side & 1]; }
    // Number of game pads currently driving a side.
    int padCount() const;
    // The keys of a side's stick. setKeyBinding refuses (false, nothing changed) a binding
    // that is not valid() or shares a key with the other side's.
    const KeyBinding& keyBinding(int side) const { return bindings_[side & 1]; }
    bool setKeyBinding(int side, const KeyBinding& b);
    // Both sides at once (they may swap keys), on the same terms.
    bool setKeyBindings(const KeyBinding& blue, const KeyBinding& red);
    // The side the first connected pad drives (0 blue, the default; 1 red); the second pad
    // drives the other one.
    int firstPadSide() const { return firstPadSide_; }
    void setFirstPadSide(int side);
    // The first key that went down this frame (lowest scancode), or -1.
    int firstKeyPressed() const;

    // Frame driving. beginFrame() starts gathering the events of the next frame; endFrame()
    // (called by the runtime after the frame) ages the touch list and clears this-frame flags.
    void beginFrame();
    // `screenW`, `screenH`: the drawing size in pixels (finger coordinates are normalised,
    // mouse coordinates are scaled from the window size to it).
    void handleEvent(const SDL_Event& e, int screenW, int screenH);
    void endFrame();

    // Injection (tests, replays, demo), screen pixels with the origin at the bottom-left.
    void pressFinger(int fingerId, Vec2 pos);
    void moveFinger(int fingerId, Vec2 pos);
    void releaseFinger(int fingerId);
    void cancelFinger(int fingerId);
    // Cancels every held touch (focus lost, the app sent to the background).
    void cancelAllTouches();
    // An injected stick replaces the keys and pad of that side until the override is cleared.
    void setDeviceStick(int side, DeviceStick s) { sticks_[side & 1] = s; stickOverride_[side & 1] = true; }
    void clearDeviceStickOverride(int side);
    void pressBack() {
        backPressed_ = true;
        if (recorder) recorder({InputOp::Kind::Back, 0, {}, true});
    }

    // Sees every operation as it arrives (SDL events and injections alike).
    std::function<void(const InputOp&)> recorder;
    // Applies a recorded operation exactly as it first arrived.
    void replay(const InputOp& op);

    // Keyboard key state, SDL scancodes.
    bool keyDown(int scancode) const;       // held now
    bool keyPressed(int scancode) const;    // went down this frame
    bool anyKeyPressed() const;             // some key went down this frame
    void setKey(int scancode, bool down);   // as a key event would (tests, replays)

private:
    enum class EventKind : uint8_t { Press, Move, Release, Cancel };
    struct PendingEvent {
        EventKind kind;
        int fingerId;
        Vec2 pos;
    };
    // Per-touch bookkeeping beside touches_ (same index).
    struct TouchState {
        bool endPending = false;   // released in the frame it began: Ended next frame
        bool canceled = false;
    };
    struct FingerLink {   // an SDL finger and the finger id the game sees
        int64_t touchId;
        int64_t sdlFinger;
        int fingerId;
    };

    void apply(EventKind kind, int fingerId, Vec2 pos);
    void endTouch(int fingerId, bool cancel);
    int indexOf(int fingerId) const;
    bool hasPending(int fingerId) const;
    int freeFingerId() const;
    void updateDeviceSticks();
    void handleFinger(const SDL_Event& e, int screenW, int screenH);
    void handleMouse(const SDL_Event& e, int screenW, int screenH);
    void handlePad(const SDL_Event& e);

    struct Pads;
    std::vector<Touch> touches_;
    std::vector<TouchState> states_;
    std::vector<PendingEvent> pending_, replay_;
    std::vector<FingerLink> links_;
    bool mouseHeld_ = false;
    bool primaryDown_ = false;
    Vec2 primaryPos_;
    bool backPressed_ = false;
    DeviceStick sticks_[2];
    bool stickOverride_[2] = {false, false};
    KeyBinding bindings_[2] = {KeyBinding::defaults(0), KeyBinding::defaults(1)};
    int firstPadSide_ = 0;
    std::vector<uint8_t> keys_, keysPressed_;
    Pads* pads_ = nullptr;
    bool replayingPending_ = false;
};

} // namespace eng
