// The stick keys a player chose: they steer the side's stick in place of the default ones, a
// binding that would share a key (or take a key the menus keep) is refused and changes nothing,
// and both sides may swap their keys in one call.
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

using eng::Input;
using eng::KeyBinding;

const KeyBinding kIjkl{SDL_SCANCODE_I, SDL_SCANCODE_K, SDL_SCANCODE_J, SDL_SCANCODE_L};

TEST(KeyBindings, AReboundSideSteersWithItsNewKeysAndNoLongerWithTheOldOnes) {
    Input in;
    ASSERT_TRUE(in.setKeyBinding(0, kIjkl));
    in.setKey(SDL_SCANCODE_W, true);
    EXPECT_FALSE(in.deviceStick(0).held);
    in.setKey(SDL_SCANCODE_W, false);
    in.setKey(SDL_SCANCODE_I, true);
    in.setKey(SDL_SCANCODE_L, true);
    EXPECT_TRUE(in.deviceStick(0).held);
    EXPECT_GT(in.deviceStick(0).direction.x, 0.5f);
    EXPECT_GT(in.deviceStick(0).direction.y, 0.5f);
    EXPECT_FALSE(in.deviceStick(1).held);
    in.setKey(SDL_SCANCODE_I, false);
    in.setKey(SDL_SCANCODE_L, false);
    EXPECT_FALSE(in.deviceStick(0).held);   // let go: a stick release
}

TEST(KeyBindings, ABindingThatCannotBeUsedIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        KeyBinding b;
    };
    const Case cases[] = {
        {"a key twice", {SDL_SCANCODE_I, SDL_SCANCODE_I, SDL_SCANCODE_J, SDL_SCANCODE_L}},
        {"the other side's key", {SDL_SCANCODE_I, SDL_SCANCODE_K, SDL_SCANCODE_J, SDL_SCANCODE_UP}},
        {"Escape", {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_K, SDL_SCANCODE_J, SDL_SCANCODE_L}},
        {"the back key", {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_K, SDL_SCANCODE_J, SDL_SCANCODE_L}},
        {"a pad's A", {SDL_SCANCODE_SELECT, SDL_SCANCODE_K, SDL_SCANCODE_J, SDL_SCANCODE_L}},
        {"no key", {0, SDL_SCANCODE_K, SDL_SCANCODE_J, SDL_SCANCODE_L}},
        {"past the last key", {SDL_NUM_SCANCODES, SDL_SCANCODE_K, SDL_SCANCODE_J, SDL_SCANCODE_L}},
    };
    for (const Case& c : cases) {
        Input in;
        EXPECT_FALSE(in.setKeyBinding(0, c.b)) << c.what;
        EXPECT_EQ(in.keyBinding(0), KeyBinding::defaults(0)) << c.what;
        in.setKey(SDL_SCANCODE_W, true);
        EXPECT_TRUE(in.deviceStick(0).held) << c.what;
    }
}

TEST(KeyBindings, BothSidesCanSwapTheirKeysInOneCall) {
    Input in;
    EXPECT_FALSE(in.setKeyBinding(0, KeyBinding::defaults(1)));   // one at a time they clash
    ASSERT_TRUE(in.setKeyBindings(KeyBinding::defaults(1), KeyBinding::defaults(0)));
    in.setKey(SDL_SCANCODE_UP, true);
    EXPECT_TRUE(in.deviceStick(0).held);
    EXPECT_FALSE(in.deviceStick(1).held);
    EXPECT_FALSE(in.setKeyBindings(kIjkl, kIjkl));
    EXPECT_EQ(in.keyBinding(0), KeyBinding::defaults(1));
}

TEST(KeyBindings, TheFirstKeyOfAFrameIsWhatARebindingTakes) {
    Input in;
    EXPECT_EQ(in.firstKeyPressed(), -1);
    in.setKey(SDL_SCANCODE_K, true);
    EXPECT_EQ(in.firstKeyPressed(), SDL_SCANCODE_K);
    in.endFrame();
    in.beginFrame();
    EXPECT_EQ(in.firstKeyPressed(), -1);   // held, not pressed again
    EXPECT_EQ(eng::keyName(SDL_SCANCODE_K), "K");
    EXPECT_EQ(eng::keyName(0), "?");
}

} // namespace
