// The on-screen sticks and their layouts: the mapping of a drag to an input of reach 0.25, the
// knob, release, floating bases kept on their half, two fingers on two sticks, keys and pads
// driving the same input, and the layout controllers that show the backgrounds.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <cmath>

#include "game/SceneNames.h"
#include "game/fighters/RightJoystickTouchContoller.h"
#include "game/fighters/StickTouchZone.h"
#include "game/fighters/TwoPlayerJoyStickerController.h"
#include "game/match/GameManager.h"
#include "StickFixture.h"

namespace names = game::names;

using namespace eng;
using game::LeftJoystick;
using game::RightJoystick;
using game::StickBase;

namespace {

constexpr float kSize = fightertest::StickFixture::kSize;

class Joystick : public fightertest::StickFixture {};

struct CornerCase {
    const char* name;
    Vec2 offset;   // from the background's bottom-right corner, in pixels
    Vec2 sign;     // expected direction of the input
    // Divides the knob's travel: the larger it is, the less the knob moves for the same input.
    int handleDistance;
};

class JoystickCorner : public Joystick, public ::testing::WithParamInterface<CornerCase> {};

// A corner lies half a size from the centre on both axes and reads as 1 there, so the raw input is
// (1, 1) apart from signs. Cut down to a length of 0.25, each axis keeps 0.25 / sqrt(2) = 0.177.
// The knob then moves 0.177 of the size divided by the handle distance: about 0.044 of the size
// for 4, and 0.177 for 1.
TEST_P(JoystickCorner, GivesExactlyTheReachInTheCornersDirectionAndMovesTheKnobBySizeOverDistance) {
    const CornerCase& c = GetParam();
    auto& stick = addStick<LeftJoystick>(names::LeftJoystick, false);
    stick.joystickHandleDistance = c.handleDistance;
    settle();

    // kLeftCorner is the background's bottom-right corner, so the offsets run left and up from it:
    // {-kSize, 0} is the bottom-left corner and {0, kSize} the top-right one.
    press(1, kLeftCorner + c.offset);
    ASSERT_TRUE(stick.IsTouching);
    Vec2 in = stick.GetInputDirection().xy();
    EXPECT_FLOAT_EQ(in.magnitude(), 0.25f);
    EXPECT_NEAR(in.x, c.sign.x * 0.25f / std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(in.y, c.sign.y * 0.25f / std::sqrt(2.0f), 1e-6f);
    EXPECT_FLOAT_EQ(stick.unNormalizedInput.x, c.sign.x);
    EXPECT_FLOAT_EQ(stick.unNormalizedInput.y, c.sign.y);
    Vec2 knob = knobOffset(stick);
    EXPECT_NEAR(knob.x, in.x * kSize / float(c.handleDistance), 1e-4f);
    EXPECT_NEAR(knob.y, in.y * kSize / float(c.handleDistance), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Corners, JoystickCorner,
                         ::testing::Values(CornerCase{"BottomLeft", {-kSize, 0}, {-1, -1}, 4},
                                           CornerCase{"TopLeft", {-kSize, kSize}, {-1, 1}, 4},
                                           CornerCase{"TopRight", {0, kSize}, {1, 1}, 4},
                                           CornerCase{"BottomRight", {0, 0}, {1, -1}, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Joystick, FullDeflectionWithTheDefaultDistanceMovesTheKnobASixteenthOfTheSize) {
    auto& stick = addStick<LeftJoystick>(names::LeftJoystick, false);
    settle();
    // The sixteenth expected below depends on this default: 0.25 * kSize / 4.
    ASSERT_EQ(stick.joystickHandleDistance, 4);
    press(1, centreOf(kLeftCorner) + Vec2{100, 0});   // far beyond the reach, straight right
    EXPECT_FLOAT_EQ(stick.inputVector.x, 0.25f);
    EXPECT_FLOAT_EQ(stick.inputVector.y, 0.0f);
    EXPECT_FLOAT_EQ(knobOffset(stick).x, kSize / 16);
}

TEST_F(Joystick, PressOffCentreGivesInputAtOnceAndReleaseZeroesItInTheSameFrame) {
    auto& stick = addStick<RightJoystick>(names::RightJoystick, true);
    settle();
    Vec2 c = centreOf(kRightCorner);

    // Within the reach the input is not cut: the offset keeps its length as well as its direction,
    // and it counts from the press itself, before any drag.
    press(3, c + Vec2{12, 6});   // inside the reach: (0.1, 0.05)
    EXPECT_TRUE(stick.IsTouching);
    EXPECT_NEAR(stick.inputVector.x, 0.1f, 1e-5f);
    EXPECT_NEAR(stick.inputVector.y, 0.05f, 1e-5f);

    // Far outside the reach the input stops at 0.25 in length, while unNormalizedInput goes on
    // past -1. That is the value the last check still finds after the release.
    drag(3, c + Vec2{-200, 0});
    EXPECT_FLOAT_EQ(stick.inputVector.x, -0.25f);

    lift(3);
    EXPECT_FALSE(stick.IsTouching);
    EXPECT_EQ(stick.inputVector, Vec3{});
    EXPECT_EQ(knobOffset(stick), Vec2{});
    EXPECT_LT(stick.unNormalizedInput.x, -1.0f) << "the unclamped input keeps its last value";
}

// Both backgrounds get their bottom-right corner as pivot, but each is anchored to its own side of
// the screen: the left one at (0, 0), the right one at (1, 0).
TEST_F(Joystick, StartPinsTheBackgroundByItsBottomRightCornerToItsScreenCorner) {
    auto& left = addStick<LeftJoystick>(names::LeftJoystick, false);
    auto& right = addStick<RightJoystick>(names::RightJoystick, true);
    settle();
    auto* lr = left.getComponent<RectTransform>();
    auto* rr = right.getComponent<RectTransform>();
    EXPECT_EQ(lr->pivot, Vec2(1, 0));
    EXPECT_EQ(lr->anchorMin, Vec2(0, 0));
    EXPECT_EQ(rr->anchorMin, Vec2(1, 0));
    EXPECT_EQ(rr->anchorMax, Vec2(1, 0));
    // Lets the canvas lay the sticks out with their new pivots and anchors. Changing these must
    // not shift a background from where it was placed.
    rt.step();
    EXPECT_EQ(corner(left.object()), kLeftCorner);
    EXPECT_EQ(corner(right.object()), kRightCorner);
}

TEST_F(Joystick, FloatingBasesFollowTheFingerButStayOnTheirHalf) {
    auto& left = addStick<LeftJoystick>(names::LeftJoystick, false);
    auto& right = addStick<RightJoystick>(names::RightJoystick, true);
    left.joystickStaysInFixedPosition = right.joystickStaysInFixedPosition = false;
    settle();

    press(1, centreOf(kLeftCorner));
    drag(1, centreOf(kLeftCorner) + Vec2{40, 0});   // beyond the reach: the base follows by 40
    EXPECT_FLOAT_EQ(corner(left.object()).x, kLeftCorner.x + 40);
    // A target far to the right and above the screen, so that both bounds of the left half are
    // tried in one drag.
    drag(1, {1270, 2000});
    rt.step();   // the canvas lays the moved base out again: the move holds
    EXPECT_FLOAT_EQ(corner(left.object()).x, 640) << "its right edge stops at the screen's middle";
    // The corner read is the bottom-right one. With the top edge held at the screen's 720, the
    // bottom lies one size lower.
    EXPECT_FLOAT_EQ(corner(left.object()).y, 720 - kSize);

    press(2, centreOf(kRightCorner));
    drag(2, {5, -900});
    rt.step();
    // For the right stick the left edge is the one that stops at 640, which puts the corner one
    // size further right.
    EXPECT_FLOAT_EQ(corner(right.object()).x, 640 + kSize) << "its left edge never crosses the middle";
    EXPECT_FLOAT_EQ(corner(right.object()).y, 0);
}

TEST_F(Joystick, FixedBasesNeverMove) {
    auto& left = addStick<LeftJoystick>(names::LeftJoystick, false);
    settle();
    press(1, centreOf(kLeftCorner));
    // The finger crosses into the other half, well outside the background, yet the stick still
    // belongs to it: the base stays and the input is held at the reach.
    drag(1, {900, 600});
    rt.step();
    EXPECT_EQ(corner(left.object()), kLeftCorner);
    EXPECT_FLOAT_EQ(left.inputVector.magnitude(), 0.25f);
}

TEST_F(Joystick, TwoFingersDriveTheTwoSticksIndependently) {
    auto& left = addStick<LeftJoystick>(names::LeftJoystick, false);
    auto& right = addStick<RightJoystick>(names::RightJoystick, true);
    settle();

    // Both fingers go down before the single step, so the sticks have to sort out two presses that
    // arrive in the same frame.
    rt.input().pressFinger(1, centreOf(kLeftCorner) + Vec2{0, 100});
    rt.input().pressFinger(2, centreOf(kRightCorner) + Vec2{-100, 0});
    rt.step();
    EXPECT_NEAR(left.inputVector.y, 0.25f, 1e-6f);
    EXPECT_NEAR(left.inputVector.x, 0.0f, 1e-6f);
    EXPECT_NEAR(right.inputVector.x, -0.25f, 1e-6f);

    drag(2, centreOf(kRightCorner) + Vec2{0, -100});
    EXPECT_NEAR(left.inputVector.y, 0.25f, 1e-6f) << "the other finger's drag leaves the left stick alone";
    EXPECT_NEAR(right.inputVector.y, -0.25f, 1e-6f);

    // Each stick follows the finger that pressed it: lifting finger 1 must end the left stick's
    // touch and leave the right one with the input of its last drag.
    lift(1);
    EXPECT_FALSE(left.IsTouching);
    EXPECT_TRUE(right.IsTouching);
    EXPECT_NEAR(right.inputVector.y, -0.25f, 1e-6f);
}

TEST_F(Joystick, KeysDriveTheStickAndTheirReleaseReadsAsAStickRelease) {
    auto& left = addStick<LeftJoystick>(names::LeftJoystick, false);
    auto& right = addStick<RightJoystick>(names::RightJoystick, true);
    // Side 0 answers the letter keys, such as D, and side 1 the arrow keys, such as Up. Each stick
    // has to ignore the keys of the other side.
    left.deviceSide = 0;
    right.deviceSide = 1;
    settle();

    rt.input().setKey(SDL_SCANCODE_D, true);
    rt.input().setKey(SDL_SCANCODE_UP, true);
    rt.step();
    EXPECT_TRUE(left.IsTouching);
    // A key pushes the stick to its full reach, and IsTouching is set just as for a finger, so
    // code that waits for a release need not know which device was used.
    EXPECT_FLOAT_EQ(left.inputVector.x, 0.25f);
    EXPECT_FLOAT_EQ(knobOffset(left).x, 0.25f * kSize / 4) << "the knob shows where the keys push";
    EXPECT_FLOAT_EQ(right.inputVector.y, 0.25f);

    rt.input().setKey(SDL_SCANCODE_D, false);
    rt.step();
    EXPECT_FALSE(left.IsTouching);
    EXPECT_EQ(left.inputVector, Vec3{});
    EXPECT_EQ(knobOffset(left), Vec2{});
    EXPECT_TRUE(right.IsTouching);
}

TEST_F(Joystick, AFingerWinsOverTheKeysWhileItHoldsTheStick) {
    auto& left = addStick<LeftJoystick>(names::LeftJoystick, false);
    left.deviceSide = 0;
    settle();
    press(1, centreOf(kLeftCorner) + Vec2{-100, 0});
    rt.input().setKey(SDL_SCANCODE_D, true);
    rt.step();
    EXPECT_FLOAT_EQ(left.inputVector.x, -0.25f);
    lift(1);
    // D has been held the whole time, so the input swings from -0.25 to 0.25 without a new key
    // press.
    rt.step();
    EXPECT_FLOAT_EQ(left.inputVector.x, 0.25f) << "the keys take over once the finger is gone";
}

TEST_F(Joystick, InAOnePlayerMatchTheRightStickAnswersTheBlueKeys) {
    auto& gm = makeGameManager();
    // With one player the right stick is read as side 0 although its deviceSide is 1, so the A key
    // moves it and not the arrow keys.
    gm.OnePlayer = true;
    auto& right = addStick<RightJoystick>(names::RightJoystick, true);
    right.deviceSide = 1;
    settle();
    rt.input().setKey(SDL_SCANCODE_A, true);
    rt.step();
    EXPECT_FLOAT_EQ(right.inputVector.x, -0.25f);
    EXPECT_EQ(right.effectiveDeviceSide(), 0);
}

TEST_F(Joystick, MissingImagesAreReportedAndTheStickStaysIdle) {
    // Must exist before the sticks settle, so that it is there when their start-up reports come.
    fightertest::ErrorLog log;
    // Two ways of being incomplete: this stick has no background image at all, while the next has
    // a background but no child that could serve as its handle.
    SceneObject* bare = scene().createObject("Bare Stick", canvas);
    bare->addComponent<RectTransform>();
    auto& noImages = bare->addComponent<LeftJoystick>();
    SceneObject* noHandle = content::ui::panel(scene(), canvas, "No Handle", content::ui::Anchor::bottomLeft(),
                                               {300, 400}, {200, 200}, Color::white());
    auto& handleless = noHandle->addComponent<RightJoystick>();
    settle();
    EXPECT_TRUE(log.has("There is no joystick image attached to this script."));
    EXPECT_TRUE(log.has("There is no joystick handle image attached to this script."));

    press(1, {200, 500});
    EXPECT_FALSE(handleless.IsTouching);
    EXPECT_EQ(handleless.inputVector, Vec3{});
    EXPECT_FALSE(noImages.IsTouching);
}

TEST_F(Joystick, ATouchZoneBringsAFloatingStickUnderTheFingerBeforeItTakesThePress) {
    auto& left = addStick<LeftJoystick>(names::LeftJoystick, false);
    left.joystickStaysInFixedPosition = false;
    // The zone stretches over the left half of the screen through its anchors, from (0, 0) to
    // (0.5, 1), with no extra size of its own. Its clear image shows nothing to the player.
    SceneObject* zone = content::ui::element(scene(), canvas, "Left Touch Zone", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}},
                                             {0, 0}, {0, 0});
    zone->addComponent<Image>(Shape::rect({1, 1}), Color::clear());
    zone->addComponent<game::StickTouchZone>().stick = &left;
    settle();

    press(1, {500, 400});
    // The base is moved first and the press is handed on afterwards. In the other order the stick
    // would measure the finger from its old place and start with a push nobody made.
    EXPECT_EQ(centreOf(corner(left.object())), Vec2(500, 400));
    EXPECT_TRUE(left.IsTouching);
    EXPECT_NEAR(left.inputVector.magnitude(), 0, 1e-5f) << "measured from where the finger came down";
    drag(1, {490, 408});
    EXPECT_LT(left.inputVector.x, 0);
    EXPECT_GT(left.inputVector.y, 0);
    lift(1);
    EXPECT_FALSE(left.IsTouching);

    // The press lands on the zone while its stick is hidden. The stick is shown again before the
    // check, to prove that the press was not kept and applied later.
    left.object().setActive(false);
    press(2, {300, 300});
    left.object().setActive(true);
    EXPECT_FALSE(left.IsTouching) << "a hidden stick takes no presses";
}

// ---------------------------------------------------------------- layouts

class Layout : public fightertest::StickFixture {
protected:
    LeftJoystick* left = nullptr;
    RightJoystick* right = nullptr;
    game::TwoPlayerJoyStickerController* two = nullptr;

    Image* bg(StickBase* s) { return s->getComponent<Image>(); }
    Image* childImage(StickBase* s, int i) { return s->transform().child(i).object().getComponent<Image>(); }

    // Gives both sticks the same settings. The controller gets the background images and finds the
    // sticks through them, so these must be assigned before settle() lets it start.
    void buildTwoPlayer(bool fixed, bool alwaysVisible) {
        left = &addStick<LeftJoystick>(names::LeftJoystick, false);
        right = &addStick<RightJoystick>(names::RightJoystick, true);
        left->joystickStaysInFixedPosition = right->joystickStaysInFixedPosition = fixed;
        two = &scene().createObject("Layout")->addComponent<game::TwoPlayerJoyStickerController>();
        two->leftJoystickBackgroundImage = bg(left);
        two->rightJoystickBackgroundImage = bg(right);
        two->leftJoystickAlwaysVisible = two->rightJoystickAlwaysVisible = alwaysVisible;
        settle();
    }
};

TEST_F(Layout, HiddenSticksShowWhereAFingerComesDownOnThemAndHideWhenThatFingerLifts) {
    // Fixed and not always visible: both backgrounds and their child images are expected to be off
    // before the first touch.
    buildTwoPlayer(true, false);
    EXPECT_FALSE(bg(left)->enabled());
    EXPECT_FALSE(childImage(left, 1)->enabled()) << "the handle is child 1";
    EXPECT_FALSE(bg(right)->enabled());

    rt.input().pressFinger(4, centreOf(kLeftCorner));
    rt.step();
    EXPECT_TRUE(bg(left)->enabled());
    EXPECT_TRUE(childImage(left, 0)->enabled());
    EXPECT_FALSE(bg(right)->enabled());

    // Being on the right half is not enough for a fixed stick: the finger has to come down on the
    // background itself for it to appear.
    rt.input().pressFinger(5, {700, 600});   // right half, outside the fixed background
    rt.step();
    EXPECT_FALSE(bg(right)->enabled());

    // Finger 5 did not show the left stick, so lifting it must not hide that stick; the controller
    // has to remember that finger 4 did.
    lift(5);
    EXPECT_TRUE(bg(left)->enabled()) << "another finger's release changes nothing on the left";
    lift(4);
    EXPECT_FALSE(bg(left)->enabled());
    EXPECT_FALSE(childImage(left, 1)->enabled());
}

TEST_F(Layout, FloatingSticksComeToTheTouchClampedToTheirHalf) {
    buildTwoPlayer(false, true);
    rt.input().pressFinger(1, {400, 300});
    rt.step();
    // The background is centred on the touch, so its bottom-right corner lies half a size to the
    // right of the finger and half a size below it.
    EXPECT_EQ(corner(left->object()), Vec2(400 + kSize / 2, 300 - kSize / 2));

    // Finger 1 is still down. This touch is 10 from the middle and 20 from the top, too close to
    // both for a centred background, so it is pushed back inside on both axes.
    rt.input().pressFinger(2, {630, 700});
    rt.step();
    EXPECT_EQ(corner(left->object()), Vec2(640, 720 - kSize)) << "the last touch on the half wins";

    rt.input().pressFinger(3, {700, 20});
    rt.step();
    EXPECT_EQ(corner(right->object()), Vec2(640 + kSize, 0));
}

TEST_F(Layout, ATapOnAButtonOverTheHalfLeavesAFloatingStickWhereItIs) {
    buildTwoPlayer(false, true);
    content::ui::panel(scene(), canvas, "Home", content::ui::Anchor::topLeft(), {20, -20}, {150, 60}, Color::white());
    settle();
    // The panel begins 20 from the left and top edges and measures 150 by 60, so it covers x from
    // 20 to 170 and y from 640 to 700. The touch is on the left half but also on the panel, which
    // takes it first.
    rt.input().pressFinger(1, {90, 670});
    rt.step();
    EXPECT_EQ(corner(left->object()), kLeftCorner);
}

TEST_F(Layout, ATouchOnTheMiddleLineBelongsToNeitherSide) {
    buildTwoPlayer(false, true);
    // 640 is exactly half the width of 1280. A touch counts for a side only when it is strictly
    // past this line, so neither stick moves.
    rt.input().pressFinger(1, {640, 300});
    rt.step();
    EXPECT_EQ(corner(left->object()), kLeftCorner);
    EXPECT_EQ(corner(right->object()), kRightCorner);
}

// This controller switches child 0 together with the background and leaves child 1 visible,
// whereas the two-player layout treats child 1 as the handle. The order of the stick's children
// therefore matters to both.
TEST_F(Layout, RightOnlyLayoutUsesChildZeroAsItsHandle) {
    right = &addStick<RightJoystick>(names::RightJoystick, true);
    auto& c = scene().createObject("Layout")->addComponent<game::RightJoystickTouchContoller>();
    c.rightJoystickBackgroundImage = bg(right);
    c.rightJoyStickAlwaysVisible = false;
    settle();
    EXPECT_FALSE(childImage(right, 0)->enabled());
    EXPECT_TRUE(childImage(right, 1)->enabled());

    rt.input().pressFinger(7, centreOf(kRightCorner));
    rt.step();
    EXPECT_TRUE(bg(right)->enabled());
    EXPECT_TRUE(childImage(right, 0)->enabled());
    lift(7);
    EXPECT_FALSE(bg(right)->enabled());
    EXPECT_FALSE(childImage(right, 0)->enabled());
}

TEST_F(Layout, MissingSticksAreReported) {
    fightertest::ErrorLog log;
    auto& both = scene().createObject("Layout")->addComponent<game::TwoPlayerJoyStickerController>();
    auto& one = scene().createObject("Layout 2")->addComponent<game::RightJoystickTouchContoller>();
    SceneObject* plain = content::ui::panel(scene(), canvas, "Plain", content::ui::Anchor::centre(), {0, 0},
                                            {50, 50}, Color::white());
    // The two controllers lack their stick in different ways: this one gets an image whose object
    // carries no stick script, the other gets no image at all.
    both.leftJoystickBackgroundImage = plain->getComponent<Image>();
    one.rightJoystickBackgroundImage = nullptr;
    settle();
    EXPECT_TRUE(log.has("There is no LeftJoystick script attached to the Left Joystick game object."));
    EXPECT_TRUE(log.has("There is no RightJoystick script attached to Right Joystick game object."));
    rt.input().pressFinger(1, {100, 100});
    rt.step();   // nothing to place, nothing breaks
}

} // namespace
