// The menu's motion helpers: the slide-in and scale-in helpers hand their values to the
// tweens and reset where the design says (never on the selection frames), the tab groups, the
// canvas scaling by screen shape, the popup that hides itself (also when shown again soon),
// the animation switch and the corner pin.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/menus/motion/Bottomleft.h"
#include "game/menus/motion/CanvasSetting.h"
#include "game/menus/motion/Deactive.h"
#include "game/menus/motion/ForSelection.h"
#include "game/menus/motion/ForStopAnimation.h"
#include "game/menus/motion/TweenMoveHelper.h"
#include "game/menus/motion/TweenScaleHelper.h"
#include "support/GameFixture.h"

namespace {

using game::TweenMoveHelper;
using game::TweenScaleHelper;
using eng::Vec3;

// Attaches one motion helper at a time to objects in a test scene, commits, advances frames of
// 0.02 s and compares transforms or active flags with the expected course. Some effects are read
// straight after the commit, such as the reset to startPos and the canvas match; the tweens and
// the popup's timer need frames to pass. Where a tween is checked midway, the margin allows for
// the frame it starts on. TweenMoveHelper's playTweenForOnce is static, so all move helpers share
// it.
class MotionTest : public testsupport::GameTest {
protected:
    // Rounds to the nearest whole number of frames, so the times below are best given as multiples
    // of 0.02 s.
    void run(double seconds) {
        for (int i = 0, n = int(seconds / 0.02 + 0.5); i < n; ++i) rt.frame(0.02f);
    }
    // The parent stands at x = 100, so local and world positions differ and a tween working in the
    // wrong space would end 100 units off. Every call makes its own parent.
    eng::SceneObject* at(const char* name, Vec3 local) {
        eng::SceneObject* parent = scene().createObject("Panel");
        parent->transform().setPosition({100, 0, 0});
        eng::SceneObject* o = scene().createObject(name, parent);
        o->transform().setLocalPosition(local);
        return o;
    }
};

// The reset needs both MoveTo and an object that is not a selection frame. The two SelSpr names
// keep their place at {7, 8, 0}, and so does a plain button that moves from a point.
TEST_F(MotionTest, AMoveToStartsFromStartPosExceptOnSelectionFrames) {
    struct Case {
        const char* name;
        TweenMoveHelper::ToTransform to;
        bool reset;
    } cases[] = {
        {"Play Button", TweenMoveHelper::ToTransform::MoveTo, true},
        {"Play Button", TweenMoveHelper::ToTransform::MoveFrom, false},
        {"SelSprWeapon", TweenMoveHelper::ToTransform::MoveTo, false},
        {"SelSprSkin", TweenMoveHelper::ToTransform::MoveFrom, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* o = at(c.name, {7, 8, 0});
        auto& h = o->addComponent<TweenMoveHelper>();
        h.toTransform = c.to;
        h.startPos = {1, 2, 0};
        h.playOnce = true;   // no tween: only the reset is seen
        scene().commit();
        // Read before any frame runs, so the reset has to happen within the commit.
        EXPECT_EQ(o->transform().localPosition(), (c.reset ? Vec3{1, 2, 0} : Vec3{7, 8, 0}));
    }
}

TEST_F(MotionTest, TheMoveHelpersValuesReachTheTween) {
    eng::SceneObject* o = at("Title", {0, 0, 0});
    auto& h = o->addComponent<TweenMoveHelper>();
    // The z of 99 is a marker value: the final position must still have z = 0.
    h.EndPoint = {-40, 30, 99};
    h.time = 0.5f;
    h.delay = 0.2f;
    h.islocal = true;
    h.startPos = {10, 0, 0};
    scene().commit();
    run(0.2);
    EXPECT_EQ(o->transform().localPosition(), (Vec3{10, 0, 0})) << "waits for its delay, at startPos";
    // The travel from 10 to -40 in 0.5 s is 2 units a frame. With the 0.2 s delay spent, 13 more
    // frames give about -16, or -14 if the tween starts one frame late; both lie within 1.5 of the
    // midpoint -15.
    run(0.26);
    Vec3 mid = o->transform().localPosition();
    EXPECT_NEAR(mid.x, -15, 1.5) << "linear by default: halfway";
    run(0.3);
    EXPECT_EQ(o->transform().localPosition(), (Vec3{-40, 30, 0})) << "only x and y are used";

    // MoveFrom runs the other way: the object jumps to EndPoint and returns to where it was
    // placed. The 205 units take 20 frames, so after two frames x is still near -180.
    eng::SceneObject* from = at("Banner", {5, 5, 0});
    auto& f = from->addComponent<TweenMoveHelper>();
    f.toTransform = TweenMoveHelper::ToTransform::MoveFrom;
    f.EndPoint = {-200, 5, 0};
    f.time = 0.4f;
    f.islocal = true;
    scene().commit();
    run(0.04);
    EXPECT_LT(from->transform().localPosition().x, -150) << "comes in from EndPoint";
    run(0.5);
    EXPECT_EQ(from->transform().localPosition(), (Vec3{5, 5, 0})) << "to where it stands";
}

// playOnce holds back only the tween that would start by itself, and an explicit PlayTween ignores
// it. The shared flag is still true after the commit and is cleared once frames run.
TEST_F(MotionTest, PlayOnceSuppressesTheTweenAndTheFirstFrameClearsTheSharedFlag) {
    eng::SceneObject* o = at("Title", {3, 0, 0});
    auto& h = o->addComponent<TweenMoveHelper>();
    h.EndPoint = {50, 0, 0};
    h.playOnce = true;
    h.islocal = true;
    h.startPos = {3, 0, 0};
    scene().commit();
    EXPECT_TRUE(TweenMoveHelper::playTweenForOnce);
    // Long enough for a tween of the default duration to have shown itself, since this test sets
    // no time.
    run(1.2);
    EXPECT_EQ(o->transform().localPosition(), (Vec3{3, 0, 0}));
    EXPECT_FALSE(TweenMoveHelper::playTweenForOnce);
    h.PlayTween();
    run(1.1);
    EXPECT_EQ(o->transform().localPosition().x, 50) << "PlayTween plays it anyway";
}

// One object grows to EndPoint, the other starts at EndPoint and grows back to its own scale of 1.
// The z of EndPoint is ignored: it is 0 for both, yet both end with a z scale of 1.
TEST_F(MotionTest, TheScaleHelperScalesToOrFrom) {
    eng::SceneObject* to = at("Coin", {0, 0, 0});
    auto& s = to->addComponent<TweenScaleHelper>();
    s.EndPoint = {2, 3, 0};
    s.time = 0.3f;
    eng::SceneObject* from = at("Popup", {0, 0, 0});
    auto& f = from->addComponent<TweenScaleHelper>();
    f.toTransform = TweenScaleHelper::ToTransform::ScaleFrom;
    f.EndPoint = {0, 0, 0};
    f.time = 0.3f;
    scene().commit();
    // Two of the 15 frames have passed, so a linear growth from 0 stands at about 0.13, well under
    // the 0.3 allowed.
    run(0.04);
    EXPECT_LT(from->transform().localScale().x, 0.3f) << "pops in from nothing";
    run(0.4);
    EXPECT_EQ(to->transform().localScale(), (Vec3{2, 3, 1}));
    EXPECT_EQ(from->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(MotionTest, ATabOpensItsPanelAndSlidesItsGroupsHighlight) {
    auto& tabs = scene().createObject("Tabs")->addComponent<game::ForSelection>();
    for (int i = 0; i < 3; ++i) {
        tabs.panels1.push_back(scene().createObject("A"));
        tabs.panels2.push_back(scene().createObject("B"));
    }
    // Only this list is filled, and the second group's highlight reads its target from it too: tab
    // 2 sends Highlight 2 to x = 100.
    tabs.XValue1 = {-100, 0, 100};
    tabs.selectImg1 = at("Highlight 1", {-100, 5, 0});
    tabs.selectImg2 = at("Highlight 2", {-100, 5, 0});
    scene().commit();
    tabs.openpanel2(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs.panels2[size_t(i)]->activeSelf(), i == 2);
        EXPECT_TRUE(tabs.panels1[size_t(i)]->activeSelf()) << "the other group is left alone";
    }
    run(0.1);
    EXPECT_GT(tabs.selectImg2->transform().localPosition().x, -100);
    // Brings the total to 12 frames, 0.24 s, two frames more than the slide needs. The height of 5
    // must survive, as only x moves.
    run(0.14);
    EXPECT_EQ(tabs.selectImg2->transform().localPosition(), (Vec3{100, 5, 0})) << "in 0.2 s, in the parent's space";
    EXPECT_EQ(tabs.selectImg1->transform().localPosition().x, -100);
    // Index 7 is past the three panels and the three x values alike.
    tabs.openPanel1(7);
    for (eng::SceneObject* p : tabs.panels1) EXPECT_FALSE(p->activeSelf()) << "a tab with no panel: all hidden";
}

TEST_F(MotionTest, TheCanvasMatchesTheHeightOnWidePhones) {
    struct Case {
        int w, h;
        double aspect;
        float match;
    } cases[] = {
        {2160, 1080, 2.0, 1}, {1920, 1080, 1.78, 0}, {2400, 1080, 2.22, 1}, {1900, 1000, 1.9, 0},
        {800, 600, 1.33, 0},  {9, 8, 1.12, 0},       {11, 8, 1.38, 0},     {1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_DOUBLE_EQ(game::CanvasSetting::aspect(c.w, c.h), c.aspect) << "halves round to even";
        // The zero height is meant for the aspect function alone and is never set as a screen
        // size.
        if (c.h == 0) continue;
        rt.setScreenSize(c.w, c.h);
        eng::SceneObject* o = scene().createObject("Canvas");
        auto& scaler = o->addComponent<eng::CanvasScaler>();
        // 0.5 is neither of the expected results, so the component must have written the value
        // that is read back.
        scaler.matchWidthOrHeight = 0.5f;
        o->addComponent<game::CanvasSetting>();
        scene().commit();
        EXPECT_EQ(scaler.matchWidthOrHeight, c.match);
    }
}

TEST_F(MotionTest, APopupHidesItselfAfterItsFullTimeEvenWhenShownAgainSoon) {
    eng::SceneObject* toast = scene().createObject("Toast");
    toast->addComponent<game::Deactive>();
    scene().commit();
    // 70 frames bring the time to 1.4 s, just short of the limit, and the next ten to 1.6 s, just
    // past it.
    run(1.4);
    EXPECT_TRUE(toast->activeSelf());
    run(0.2);
    EXPECT_FALSE(toast->activeSelf()) << "1.5 s after it was shown";

    toast->setActive(true);
    run(1.0);
    toast->setActive(false);   // closed by hand
    run(0.2);
    toast->setActive(true);    // and shown again
    // This is 1.8 s after the earlier showing began, so a timer left over from it would have fired
    // 0.3 s into the current one. The popup may go only 1.5 s after its latest activation, which
    // the last run passes.
    run(0.6);
    EXPECT_TRUE(toast->activeSelf()) << "the first showing's timer does not cut the second one short";
    run(1.0);
    EXPECT_FALSE(toast->activeSelf());
}

TEST_F(MotionTest, TheAnimationSwitchAndTheCornerPin) {
    eng::SceneObject* o = scene().createObject("Spinner");
    auto& anim = o->addComponent<eng::Animator>();
    // Switched off beforehand, so the enabled state after the commit is the work of
    // ForStopAnimation.
    anim.setEnabled(false);
    auto& stop = o->addComponent<game::ForStopAnimation>();
    scene().commit();
    EXPECT_TRUE(anim.enabled()) << "shown: the animation runs";
    stop.stopAnima();
    EXPECT_FALSE(anim.enabled());

    eng::SceneObject* camObj = scene().createObject("Main Camera");
    camObj->setTag("MainCamera");
    // An off-centre camera makes the pin prove that it follows the view and not the world origin.
    camObj->transform().setPosition({2, 3, -10});
    auto& cam = camObj->addComponent<eng::Camera>();
    cam.orthographicSize = 5;
    eng::SceneObject* pin = scene().createObject("Privacy");
    pin->addComponent<game::Bottomleft>();
    scene().commit();
    rt.frame(0.02f);
    // Viewport x = 1 and y = 0 is the bottom right corner, whatever the component's name suggests.
    Vec3 corner = cam.viewportToWorldPoint({1, 0, game::Bottomleft::kDepth});
    EXPECT_EQ(pin->transform().position(), corner);
    EXPECT_GT(corner.x, 2) << "the right edge";
    EXPECT_LT(corner.y, 3) << "the bottom edge";
}

} // namespace
