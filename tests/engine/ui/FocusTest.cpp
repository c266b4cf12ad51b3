// Keys and pads on a screen of buttons: the first key shows the focus, directions move it to
// the nearest button that way (held, they repeat), the activate keys click it, the back key
// runs the screen's back action (taken from the input when used), other screens' buttons and
// buttons that cannot be pressed are passed over, and a pointer press hides the frame.

#include "UiFixture.h"

#include <SDL_scancode.h>

#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"

namespace {

using eng::Focusable;
using eng::FocusNavigator;

class FocusTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        eng::SceneObject* c = canvas();
        // A row of three at the middle, one below the middle one, one on another screen.
        for (const char* n : {"Left", "Middle", "Right"}) {
            const float x = n[0] == 'L' ? 340 : n[0] == 'M' ? 640 : 940;
            add(c, n, {x, 400});
        }
        add(c, "Below", {640, 200});
        add(c, "Elsewhere", {640, 600})->onScreen(1);
        frameObj = element(c, "Frame", {0, 0}, {10, 10});
        auto* fr = frameObj->getComponent<eng::RectTransform>();
        fr->setAnchors({0, 0}, {0, 0});
        fr->setPivot({0, 0});
        nav = &rt.scene().createObject("Navigator")->addComponent<FocusNavigator>();
        nav->frame = fr;
        nav->onBack = [this](int screen) {
            ++backs;
            return screen == 0;
        };
        lay();
    }
    Focusable* add(eng::SceneObject* c, const char* name, eng::Vec2 at) {
        eng::SceneObject* o = element(c, name, at, {160, 80});
        std::string n = name;
        o->addComponent<eng::Button>([this, n] { clicked += n + " "; });
        return &o->addComponent<Focusable>();
    }
    void key(int code, int holdFrames = 1) {
        rt.input().setKey(code, true);
        for (int i = 0; i < holdFrames; ++i) rt.frame(0.02f);
        rt.input().setKey(code, false);
        rt.frame(0.02f);
    }
    std::string focused() const { return nav->focused() ? nav->focused()->object().name() : ""; }

    FocusNavigator* nav = nullptr;
    eng::SceneObject* frameObj = nullptr;
    std::string clicked;
    int backs = 0;
};

TEST_F(FocusTest, TheFirstKeyShowsTheFocusAndTheNextMoveIt) {
    EXPECT_FALSE(frameObj->activeSelf()) << "no frame for a pointer player";
    key(SDL_SCANCODE_RIGHT);
    EXPECT_TRUE(nav->frameShown());
    EXPECT_EQ(focused(), "Left") << "the screen's first button";
    EXPECT_TRUE(frameObj->activeSelf());
    key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), "Middle");
    key(SDL_SCANCODE_D);   // the blue side's keys too
    EXPECT_EQ(focused(), "Right");
    key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), "Right") << "nothing further that way";
    key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(focused(), "Below") << "the nearest below, off to the side";
    key(SDL_SCANCODE_UP);
    EXPECT_EQ(focused(), "Middle") << "straight up, not the one above it is nearest to";
    // The frame lies around the focused button (6 units of padding).
    const eng::Rect f = frameObj->getComponent<eng::RectTransform>()->worldRect();
    EXPECT_NEAR(f.x, 640 - 80 - 6, 0.5f);
    EXPECT_NEAR(f.width, 160 + 12, 0.5f);
}

TEST_F(FocusTest, HeldDirectionsRepeatAndPadSticksMoveItToo) {
    key(SDL_SCANCODE_LEFT);   // shows the focus on the first
    const int repeatFrames = int((FocusNavigator::kRepeatDelay + FocusNavigator::kRepeatPeriod) / 0.02f) + 2;
    key(SDL_SCANCODE_RIGHT, repeatFrames);
    EXPECT_EQ(focused(), "Right") << "one step, then the repeat";
    rt.input().setDeviceStick(1, {{-0.9f, 0.1f}, true});
    rt.frame(0.02f);
    EXPECT_EQ(focused(), "Middle");
    rt.input().setDeviceStick(1, {{0, 0}, false});
    rt.frame(0.02f);
}

TEST_F(FocusTest, ActivateClicksAndPassesOverWhatCannotBePressed) {
    key(SDL_SCANCODE_RETURN);   // first key: shows only
    EXPECT_EQ(clicked, "");
    key(SDL_SCANCODE_RETURN);
    key(SDL_SCANCODE_SELECT);   // a pad's A
    EXPECT_EQ(clicked, "Left Left ");
    rt.scene().find("Middle")->getComponent<eng::Button>()->interactable = false;
    key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), "Right") << "a button that cannot be pressed takes no focus";
    key(SDL_SCANCODE_SPACE);
    EXPECT_EQ(clicked, "Left Left Right ");

    nav->showScreen(1);
    EXPECT_EQ(focused(), "Elsewhere");
    key(SDL_SCANCODE_LEFT);
    EXPECT_EQ(focused(), "Elsewhere") << "the other screen's buttons are not on this one";
}

TEST_F(FocusTest, TheBackKeyIsTheScreensWhenItHasABackAction) {
    rt.input().setKey(SDL_SCANCODE_ESCAPE, true);
    rt.scene().commit();
    // The UI runs first in the frame: what a component sees after it.
    bool seen = true;
    struct Watcher : eng::Component {
        bool* seen;
        void update() override { *seen = runtime().input().backPressed(); }
    };
    auto& w = rt.scene().createObject("Watcher")->addComponent<Watcher>();
    w.seen = &seen;
    rt.scene().commit();
    rt.frame(0.02f);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(seen) << "screen 0 went back: nothing else sees the press";
    rt.input().setKey(SDL_SCANCODE_ESCAPE, false);
    rt.frame(0.02f);
    nav->showScreen(1);
    rt.input().setKey(SDL_SCANCODE_AC_BACK, true);   // a pad's B
    rt.frame(0.02f);
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(seen) << "screen 1 has no way back: the press goes on (the quit prompt)";
}

TEST_F(FocusTest, APointerPressHidesTheFrameUntilTheNextKey) {
    key(SDL_SCANCODE_RIGHT);
    key(SDL_SCANCODE_RIGHT);
    ASSERT_TRUE(frameObj->activeSelf());
    press(1, {100, 100});
    release(1);
    EXPECT_FALSE(frameObj->activeSelf());
    key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), "Middle") << "the focus is where it was; the key only shows it again";
    EXPECT_TRUE(frameObj->activeSelf());
}

} // namespace
