// Touches, the mouse, keys and game pads as the app feeds them in: SDL events go through
// Input::handleEvent, endFrame() closes each frame as the runtime does.

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

using eng::DeviceStick;
using eng::Input;
using eng::Touch;
using eng::TouchPhase;
using eng::Vec2;

// Drives Input and checks what a game would read from it during and after each frame. Small
// builders make single SDL events, the fixture feeds them in with this window size, and closing
// the frame turns a new touch into a resting one and drops a finished one. Other tests inject
// fingers, keys or sticks without events. The pad tests go through SDL's own queue: they set axes
// and buttons on virtual joysticks, and Input learns of it only when pump() runs. Width and height
// differ, so mixed-up axes show in the results.
constexpr int kW = 1000, kH = 500;

// Builds a finger event in SDL's normalised coordinates, 0 to 1 with y downwards. The default
// touch id stands for an ordinary touch device; one test passes SDL_MOUSE_TOUCHID to imitate a
// touch made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Mouse coordinates are window pixels counted from the top, unlike the fractions finger() takes. A
// which of 0 is a real mouse, while SDL_TOUCH_MOUSEID marks an event made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The state follows from the type, so the two cannot disagree. The repeat flag marks the
// auto-repeat SDL sends while a key stays down.
SDL_Event key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class InputTest : public ::testing::Test {
protected:
    void feed(const SDL_Event& e) { in.handleEvent(e, kW, kH); }
    void nextFrame() { in.endFrame(); }
    // Expects exactly one touch and returns it. A wrong count is recorded without stopping the
    // test. Callers ask again after every event or frame rather than keep the reference.
    const Touch& only() {
        EXPECT_EQ(in.touchCount(), 1);
        return in.touches().at(0);
    }
    Input in;
};

TEST_F(InputTest, FingerGoesThroughEveryPhaseWithPixelPositionsAndDeltas) {
    feed(finger(SDL_FINGERDOWN, 55, 0.25f, 0.2f));
    EXPECT_EQ(only().phase, TouchPhase::Began);
    // Normalised coordinates become pixels with the origin at the bottom-left.
    EXPECT_FLOAT_EQ(only().position.x, 250);
    // 0.2 of 500 is 100 pixels from the top, so measured from the bottom y is 400.
    EXPECT_FLOAT_EQ(only().position.y, 400);
    EXPECT_TRUE(in.primaryPointerDown());
    EXPECT_FLOAT_EQ(in.primaryPointerPosition().y, 400);
    // Input hands out its own small ids in place of SDL's 55. The id is kept here to check that
    // the release still carries it.
    int id = only().fingerId;
    EXPECT_GE(id, 1) << "finger 0 is the mouse";

    nextFrame();
    EXPECT_EQ(only().phase, TouchPhase::Stationary);
    EXPECT_FALSE(in.primaryPointerDown());

    feed(finger(SDL_FINGERMOTION, 55, 0.3f, 0.2f));
    feed(finger(SDL_FINGERMOTION, 55, 0.3f, 0.1f));
    EXPECT_EQ(only().phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(only().deltaPosition.x, 50);   // both motions of the frame add up
    // SDL's y falls from 0.2 to 0.1, which is a rise from 400 to 450 once the axis is turned
    // round.
    EXPECT_FLOAT_EQ(only().deltaPosition.y, 50);

    nextFrame();
    EXPECT_EQ(only().phase, TouchPhase::Stationary);
    // Closing the frame clears the movement, so a resting finger does not report the last delta
    // again.
    EXPECT_TRUE(only().deltaPosition.isZero());

    feed(finger(SDL_FINGERUP, 55, 0.3f, 0.1f));
    // An ended touch stays listed until the frame closes, so a game that polls once a frame can
    // still see it.
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    EXPECT_EQ(only().fingerId, id);
    nextFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    feed(finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f));
    feed(finger(SDL_FINGERUP, 1, 0.6f, 0.5f));
    // The release is held back for a frame, or a quick tap would never show as Began. The motion
    // updates the position to 0.6 * 1000 = 600 without changing the phase.
    EXPECT_EQ(only().phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(only().position.x, 600);
    EXPECT_TRUE(in.primaryPointerDown());
    nextFrame();
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(only().position.x, 600);
    nextFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, InjectedPressReleasePressOfOneFingerKeepsEveryPhase) {
    in.pressFinger(3, {10, 10});
    in.releaseFinger(3);
    in.pressFinger(3, {20, 20});
    in.moveFinger(3, {30, 30});
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary};
    // The second press waits behind the first release. The move to 30 arrives while it waits and
    // is merged into it, so that press begins at 30 and neither 20 nor a Moved phase is ever seen.
    const float expectedX[] = {10, 10, 30, 30};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(only().phase, expected[f]);
        EXPECT_FLOAT_EQ(only().position.x, expectedX[f]);
        nextFrame();
    }
}

TEST_F(InputTest, FingersKeepTheirIdsAndOrder) {
    feed(finger(SDL_FINGERDOWN, 100, 0.1f, 0.5f));
    feed(finger(SDL_FINGERDOWN, 200, 0.9f, 0.5f));
    ASSERT_EQ(in.touchCount(), 2);
    int first = in.touches()[0].fingerId, second = in.touches()[1].fingerId;
    EXPECT_NE(first, second);
    EXPECT_TRUE(in.primaryPointerDown());
    EXPECT_FLOAT_EQ(in.primaryPointerPosition().x, 100) << "the first finger is the primary pointer";
    nextFrame();

    // One finger leaves and another lands in the same frame, so the list briefly holds three: the
    // ended one, the held one and the new one.
    feed(finger(SDL_FINGERUP, 100, 0.1f, 0.5f));
    feed(finger(SDL_FINGERDOWN, 300, 0.5f, 0.5f));
    EXPECT_FALSE(in.primaryPointerDown()) << "a finger added to a held one is not the primary pointer";
    ASSERT_EQ(in.touchCount(), 3);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_NE(in.touches()[2].fingerId, first) << "an id on show this frame is not handed out again";
    nextFrame();

    ASSERT_EQ(in.touchCount(), 2);
    // With the ended touch gone the others close up. The held finger moves from index 1 to 0 but
    // keeps its id, so a finger has to be followed by id and not by index.
    EXPECT_EQ(in.touches()[0].fingerId, second);
    feed(finger(SDL_FINGERMOTION, 200, 0.8f, 0.5f));
    EXPECT_EQ(in.findTouch(second)->phase, TouchPhase::Moved);
}

TEST_F(InputTest, MouseIsFingerZeroAndTouchMadeEventsAreDropped) {
    // Mouse events that SDL makes from touches, and touches it makes from the mouse.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    feed(mouseMotion(20, 20, SDL_TOUCH_MOUSEID));
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    // SDL also delivers the real event behind each of these copies, so counting them would turn
    // one press into two touches.
    EXPECT_EQ(in.touchCount(), 0);

    feed(mouseMotion(50, 50));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 40, 40, 0, SDL_BUTTON_RIGHT));
    EXPECT_EQ(in.touchCount(), 0) << "hovering and other buttons are not touches";

    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    EXPECT_EQ(only().fingerId, 0);
    EXPECT_FLOAT_EQ(only().position.x, 100);
    EXPECT_FLOAT_EQ(only().position.y, kH - 50);
    EXPECT_TRUE(in.primaryPointerDown());
    nextFrame();
    // The button is down now, so motion moves the touch: 130 - 100 gives the delta of 30 below.
    feed(mouseMotion(130, 50));
    EXPECT_EQ(only().phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(only().deltaPosition.x, 30);
    nextFrame();
    feed(mouseButton(SDL_MOUSEBUTTONUP, 130, 50));
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    nextFrame();
    // After the release the same kind of event is only hovering again and must not bring the touch
    // back.
    feed(mouseMotion(200, 50));
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, LosingFocusCancelsTouchesAndReleasesKeys) {
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_D));
    nextFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    feed(e);
    EXPECT_EQ(only().phase, TouchPhase::Canceled);
    EXPECT_FALSE(in.keyDown(SDL_SCANCODE_D));
    // D belongs to side 0, so releasing the keys has to release that stick as well. Otherwise it
    // would stay held, as the key-up may go to another window.
    EXPECT_FALSE(in.deviceStick(0).held);
    // The finger's late release changes nothing.
    feed(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    nextFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// Keys to hold together, the side they belong to (0 for WASD, 1 for the arrows) and the stick
// direction they should add up to.
struct KeyStickCase {
    const char* name;
    std::vector<SDL_Scancode> keys;
    int side;
    Vec2 direction;
};

// Joins the InputTest fixture with a parameter, so the cases reuse feed() and nextFrame() while
// the plain InputTest tests stay without one.
class KeyStickTest : public InputTest, public ::testing::WithParamInterface<KeyStickCase> {};

TEST_P(KeyStickTest, KeysDriveTheirSideAndReleaseReadsAsRelease) {
    const KeyStickCase& c = GetParam();
    for (auto sc : c.keys) feed(key(SDL_KEYDOWN, sc));
    DeviceStick s = in.deviceStick(c.side);
    // Held means that a key of the side is down, not that the direction is non-zero. For A and D
    // together the direction cancels to zero and the stick must still count as held.
    EXPECT_TRUE(s.held);
    EXPECT_NEAR(s.direction.x, c.direction.x, 1e-6);
    EXPECT_NEAR(s.direction.y, c.direction.y, 1e-6);
    EXPECT_FALSE(in.deviceStick(1 - c.side).held) << "the other side is not touched";
    nextFrame();
    EXPECT_TRUE(in.deviceStick(c.side).held) << "held across frames";
    for (auto sc : c.keys) feed(key(SDL_KEYUP, sc));
    // The release shows at once, before the frame is closed.
    EXPECT_FALSE(in.deviceStick(c.side).held);
    EXPECT_TRUE(in.deviceStick(c.side).direction.isZero());
}

// Two perpendicular keys give a vector such as (1, -1), whose length is the square root of 2.
// Scaled to length 1, each part is about 0.7071.
const float kDiag = 0.70710678f;
INSTANTIATE_TEST_SUITE_P(Bindings, KeyStickTest,
                         ::testing::Values(KeyStickCase{"W", {SDL_SCANCODE_W}, 0, {0, 1}},
                                           KeyStickCase{"A", {SDL_SCANCODE_A}, 0, {-1, 0}},
                                           KeyStickCase{"SD", {SDL_SCANCODE_S, SDL_SCANCODE_D}, 0, {kDiag, -kDiag}},
                                           KeyStickCase{"AD", {SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, {0, 0}},
                                           KeyStickCase{"Up", {SDL_SCANCODE_UP}, 1, {0, 1}},
                                           KeyStickCase{"Right", {SDL_SCANCODE_RIGHT}, 1, {1, 0}},
                                           KeyStickCase{"UpLeft", {SDL_SCANCODE_UP, SDL_SCANCODE_LEFT}, 1,
                                                        {-kDiag, kDiag}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(InputTest, KeysPressedAndBackKeyLastOneFrame) {
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    EXPECT_TRUE(in.backPressed());
    EXPECT_TRUE(in.keyPressed(SDL_SCANCODE_ESCAPE));
    nextFrame();
    // The key is still down, so keyDown stays true, but a repeat is not a new press. Taking it for
    // one would fire the back action over and over.
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true));   // auto-repeat
    EXPECT_FALSE(in.backPressed());
    EXPECT_FALSE(in.keyPressed(SDL_SCANCODE_ESCAPE));
    EXPECT_TRUE(in.keyDown(SDL_SCANCODE_ESCAPE));
    feed(key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    nextFrame();
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));   // the phone's back key
    EXPECT_TRUE(in.backPressed());
    // Codes outside SDL's range have to read as not pressed instead of indexing past the key
    // table.
    EXPECT_FALSE(in.keyDown(-1));
    EXPECT_FALSE(in.keyDown(100000));
}

TEST_F(InputTest, InjectedStickOverridesKeysUntilCleared) {
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_W));
    in.setDeviceStick(0, {{1, 0}, true});
    // Keys are still tracked under the override. Once it is cleared, W and A together give (-1, 1)
    // scaled to length 1, hence -kDiag for x.
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_A));
    EXPECT_FLOAT_EQ(in.deviceStick(0).direction.x, 1);
    in.clearDeviceStickOverride(0);
    EXPECT_FLOAT_EQ(in.deviceStick(0).direction.x, -kDiag);
}

// Game pads through SDL's virtual joysticks: the same events a real pad sends.
class PadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Set before SDL_Init so that the joystick drivers already start with it.
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        // SDL starts once for the whole suite. The result is kept so that each test can skip
        // itself on a machine without the subsystem.
        sdlUp = SDL_Init(SDL_INIT_GAMECONTROLLER) == 0;
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        if (!sdlUp) GTEST_SKIP() << "no SDL game controller subsystem: " << SDL_GetError();
        input = std::make_unique<Input>();
        pump();
    }
    void TearDown() override {
        // Counts down because detaching a joystick shifts the indices of those after it.
        for (int i = SDL_NumJoysticks(); i-- > 0;)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        // input is null when SetUp skipped, as TearDown runs even then. Otherwise the removal
        // events go to the Input that knew the pads, and none are left queued for the next test.
        if (input) pump();
        input.reset();
    }
    // Plugs in a virtual pad and returns its handle. SDL finds a joystick by instance id only once
    // it is open, and nothing here opens it, so Input must do so on the event that pump()
    // delivers. If it does not, the result is null, which the tests assert against.
    SDL_Joystick* attach() {
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        pump();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }
    // Compares instance ids because a device index changes as pads come and go.
    static void detach(SDL_Joystick* pad) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(pad)) SDL_JoystickDetachVirtual(i);
    }
    // Makes SDL read the virtual pads, which queues their changes as events, and then hands every
    // queued event to Input. Values set on a pad have no effect on Input before this.
    void pump() {
        SDL_GameControllerUpdate();
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) input->handleEvent(e, kW, kH);
    }
    static inline bool sdlUp = false;
    std::unique_ptr<Input> input;
};

TEST_F(PadTest, PadsDriveSidesInOrderWithDeadZoneAndHotPlug) {
    // The order of attaching decides the sides: the first pad drives side 0 and the second side 1.
    SDL_Joystick* pad1 = attach();
    SDL_Joystick* pad2 = attach();
    ASSERT_TRUE(pad1 && pad2);
    EXPECT_EQ(input->padCount(), 2);

    // Inside the dead zone: not held.
    SDL_JoystickSetVirtualAxis(pad1, SDL_CONTROLLER_AXIS_LEFTX, 5000);
    pump();
    // 5000 of 32767 is about 15 percent of the full way, which must count as a stick at rest.
    EXPECT_FALSE(input->deviceStick(0).held);

    // Full right on pad 1, full up on pad 2 (SDL's y axis points down).
    SDL_JoystickSetVirtualAxis(pad1, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(pad2, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    pump();
    EXPECT_TRUE(input->deviceStick(0).held);
    EXPECT_NEAR(input->deviceStick(0).direction.x, 1, 1e-4);
    EXPECT_NEAR(input->deviceStick(1).direction.y, 1, 1e-4);

    // Letting the stick go is a release.
    SDL_JoystickSetVirtualAxis(pad1, SDL_CONTROLLER_AXIS_LEFTX, 0);
    pump();
    EXPECT_FALSE(input->deviceStick(0).held);

    // The d-pad, diagonals normalised.
    SDL_JoystickSetVirtualButton(pad1, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    SDL_JoystickSetVirtualButton(pad1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    pump();
    // The axis went back to 0 above, so the direction comes from the two d-pad buttons alone.
    EXPECT_NEAR(input->deviceStick(0).direction.x, -kDiag, 1e-5);
    EXPECT_NEAR(input->deviceStick(0).direction.y, -kDiag, 1e-5);

    // Pad 2 unplugged: the red side is released; a new pad takes the free side.
    detach(pad2);
    pump();
    EXPECT_EQ(input->padCount(), 1);
    EXPECT_FALSE(input->deviceStick(1).held);
    // The new pad must fill the gap at side 1 and leave pad 1 where it is.
    SDL_Joystick* pad3 = attach();
    ASSERT_TRUE(pad3);
    SDL_JoystickSetVirtualAxis(pad3, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pump();
    EXPECT_EQ(input->padCount(), 2);
    EXPECT_NEAR(input->deviceStick(1).direction.x, -1, 1e-4);
    // The d-pad buttons of pad 1 were never let go, so side 0 must have stayed held through the
    // unplugging and the new arrival.
    EXPECT_TRUE(input->deviceStick(0).held) << "pad 1 still drives the blue side";
}

TEST_F(PadTest, KeysWinOverThePadOfTheSameSide) {
    SDL_Joystick* pad1 = attach();
    ASSERT_TRUE(pad1);
    SDL_JoystickSetVirtualAxis(pad1, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pump();
    input->setKey(SDL_SCANCODE_W, true);
    // The pad is still pushed fully right, yet the direction is straight up: the key replaces the
    // pad's input and is not added to it.
    EXPECT_NEAR(input->deviceStick(0).direction.y, 1, 1e-6);
    input->setKey(SDL_SCANCODE_W, false);
    // No pad event came in between, so Input must have kept the pad's position while the key was
    // in charge.
    EXPECT_NEAR(input->deviceStick(0).direction.x, 1, 1e-4);
}

} // namespace
