// Move and scale tweens on frame time: end values, delays, "from" tweens, loops and the
// ease curves the menus use.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

namespace {

using eng::EaseType;
using eng::LoopType;
using eng::SceneObject;
using eng::TweenParams;
using eng::TweenSystem;
using eng::Vec3;

// Linear easing makes the expected values easy to work out: half of the time is half of the way.
// An axis given as std::nullopt has no target and is left alone.
TweenParams linear(std::optional<float> x, std::optional<float> y, float time, float delay = 0,
                   LoopType loop = LoopType::None) {
    TweenParams p;
    p.x = x;
    p.y = y;
    p.time = time;
    p.delay = delay;
    p.ease = EaseType::Linear;
    p.loop = loop;
    return p;
}

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = rt.scene().createObject("parent");
        obj = rt.scene().createObject("obj", parent);
        // With the parent at x 100 and the child at local x 10, the child stands at world x 110.
        // The two spaces differ, so a tween that mixed them up would miss its expected values.
        parent->transform().setPosition({100, 0, 0});
        obj->transform().setLocalPosition({10, 20, 5});
        rt.scene().commit();
    }
    // Runs `seconds` of frame time in frames of 0.1 s.
    void run(float seconds) {
        // The count is rounded to the nearest whole frame, so 0.5 s gives 5 updates.
        for (int i = 0, n = int(seconds / 0.1f + 0.5f); i < n; ++i) tw().update(0.1f);
    }
    TweenSystem& tw() { return rt.tweens(); }
    Vec3 local() const { return obj->transform().localPosition(); }

    eng::Runtime rt;
    SceneObject *parent, *obj;
};

TEST_F(TweenTest, MoveToReachesTheTargetInWorldOrLocalSpace) {
    tw().moveTo(obj, linear(200, std::nullopt, 1));
    run(0.5f);
    // From 110 the way to 200 is 90, and half of it gives 110 + 45 = 155.
    EXPECT_NEAR(obj->transform().position().x, 155, 1e-3) << "halfway from world x 110 to 200";
    EXPECT_FLOAT_EQ(local().y, 20) << "an axis without a target stays free";
    // The total is now 1.1 s for a tween of 1 s: the extra frame must not carry the object past
    // 200.
    run(0.6f);
    EXPECT_FLOAT_EQ(obj->transform().position().x, 200);
    EXPECT_FLOAT_EQ(local().z, 5);
    EXPECT_FALSE(tw().isTweening(obj));

    TweenParams p = linear(-30, 40, 0.5f);
    // The same numbers now mean the parent's space. Read as world positions, -30 would end at
    // local x -130.
    p.isLocal = true;
    tw().moveTo(obj, p);
    run(0.5f);
    EXPECT_FLOAT_EQ(local().x, -30);
    EXPECT_FLOAT_EQ(local().y, 40);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsTakenWhenTheTweenStarts) {
    TweenParams p = linear(110, std::nullopt, 1, 0.5f);
    p.isLocal = true;
    tw().moveTo(obj, p);
    run(0.3f);
    EXPECT_FLOAT_EQ(local().x, 10);
    obj->transform().setLocalPosition({50, 20, 5});   // moved while the tween waits
    run(0.2f);
    run(0.5f);
    // The delay ends at 0.5 s, where the object stands at 50, so half a second later it is at 50 +
    // 60 / 2 = 80. A start taken at the moveTo call would give 10 + 100 / 2 = 60.
    EXPECT_NEAR(local().x, 80, 1e-3) << "half of the way from where it stood at the start";
    run(0.5f);
    EXPECT_FLOAT_EQ(local().x, 110);
}

TEST_F(TweenTest, MoveFromJumpsToThePointAfterTheDelayAndComesBack) {
    TweenParams p = linear(-500, 300, 1, 0.2f);
    p.isLocal = true;
    // Here the parameters name the start, and the place where the object stands is the target.
    tw().moveFrom(obj, p);
    run(0.1f);
    EXPECT_FLOAT_EQ(local().x, 10) << "still in place during the delay";
    run(0.1f);
    // The 0.2 s delay has just run out, so the jump is visible before any of the way back is
    // covered.
    EXPECT_FLOAT_EQ(local().x, -500);
    EXPECT_FLOAT_EQ(local().y, 300);
    run(0.5f);
    // Half of the 510 units back from -500 are done: -500 + 255 = -245.
    EXPECT_NEAR(local().x, -245, 1e-3);
    run(0.5f);
    EXPECT_FLOAT_EQ(local().x, 10);
    EXPECT_FLOAT_EQ(local().y, 20);
}

TEST_F(TweenTest, ScaleToAndScaleFromKeepZ) {
    // z gets a value other than 1, so a tween that reset it to the usual scale would be noticed.
    obj->transform().setLocalScale({1, 1, 3});
    tw().scaleTo(obj, linear(2, 0.5f, 1));
    run(1);
    EXPECT_EQ(obj->transform().localScale(), (Vec3{2, 0.5f, 3}));
    tw().scaleFrom(obj, linear(0, 0, 1));
    // A tiny frame shows the start of the tween: after 0.0001 s of 1 s the scale is 2 * 0.0001 =
    // 0.0002, within the tolerance of 0.
    tw().update(0.0001f);
    EXPECT_NEAR(obj->transform().localScale().x, 0, 1e-3);
    run(1);
    EXPECT_EQ(obj->transform().localScale(), (Vec3{2, 0.5f, 3}));
}

TEST_F(TweenTest, LoopRestartsAndPingPongComesBack) {
    TweenParams p = linear(110, std::nullopt, 1, 0, LoopType::Loop);
    p.isLocal = true;
    tw().moveTo(obj, p);
    run(1.5f);
    // One full run and half of the next: 10 + 100 * 0.5 = 60.
    EXPECT_NEAR(local().x, 60, 1e-2) << "halfway through the second run";
    // Ten more whole runs end at the same point of the loop. The tolerance is wider here because
    // the rounding errors of many frames add up.
    run(10);
    EXPECT_NEAR(local().x, 60, 1e-2);
    EXPECT_TRUE(tw().isTweening(obj)) << "a loop never ends by itself";

    // The loop left the object near 60. It is put back because the next tween takes its start from
    // where the object stands.
    obj->transform().setLocalPosition({10, 20, 5});
    p.loop = LoopType::PingPong;
    tw().moveTo(obj, p);
    run(0.5f);
    EXPECT_NEAR(local().x, 60, 1e-2);
    run(0.7f);
    // At 1.2 s the leg out is done and 0.2 s of the way back has passed: 110 - 20 = 90.
    EXPECT_NEAR(local().x, 90, 1e-2) << "on the way back";
    run(0.8f);
    EXPECT_NEAR(local().x, 10, 1e-2) << "back at the start after two legs";
    run(0.3f);
    // At 2.3 s the third leg has run for 0.3 s: 10 + 30 = 40.
    EXPECT_NEAR(local().x, 40, 1e-2) << "and off again";
}

TEST_F(TweenTest, NewTweenReplacesTheRunningOneOfTheSameKind) {
    TweenParams p = linear(1000, std::nullopt, 1);
    p.isLocal = true;
    tw().moveTo(obj, p);
    tw().scaleTo(obj, linear(3, 3, 1));
    run(0.5f);
    p.x = 0;
    tw().moveTo(obj, p);
    EXPECT_EQ(tw().activeCount(), 2u) << "the new move replaced the old one; the scale goes on";
    // The new move takes its own full second, while the scale needs just the half second it had
    // left. If the old move were still alive, it would pull x towards 1000.
    run(1);
    EXPECT_FLOAT_EQ(local().x, 0);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 3);
}

TEST_F(TweenTest, StopDestroyAndInactiveObjects) {
    TweenParams p = linear(110, std::nullopt, 1);
    p.isLocal = true;
    tw().moveTo(obj, p);
    run(0.5f);
    tw().stop(obj);
    run(1);
    EXPECT_NEAR(local().x, 60, 1e-3) << "a stopped tween leaves the object where it was";

    tw().moveTo(obj, p);
    // The parent is switched off, not the object itself, so the tween has to respect the state of
    // the objects above it.
    parent->setActive(false);
    run(1);
    EXPECT_TRUE(tw().isTweening(obj)) << "waits while its object is inactive";
    EXPECT_NEAR(local().x, 60, 1e-3);
    parent->setActive(true);
    // A full second is needed to get from 60 to 110, so the second spent inactive did not count
    // towards the tween.
    run(1);
    EXPECT_FLOAT_EQ(local().x, 110);

    tw().moveTo(obj, p);
    tw().scaleTo(parent, linear(2, 2, 1));
    rt.scene().destroy(obj);
    rt.scene().processDestroys();
    tw().update(0.1f);
    EXPECT_FALSE(tw().isTweening(obj));
    // The one left is the parent's scale tween, which has used just 0.1 s of its second.
    EXPECT_EQ(tw().activeCount(), 1u);
    tw().stopAll();
    EXPECT_EQ(tw().activeCount(), 0u);
}

TEST_F(TweenTest, RunsOnScaledFrameTime) {
    TweenParams p = linear(110, std::nullopt, 1);
    p.isLocal = true;
    tw().moveTo(obj, p);
    rt.clock().setTimeScale(0.5f);
    // Whole frames are run here instead of update(), because the time scale is applied on the way
    // from the clock to the tweens. Ten frames of 0.1 s at half speed make 0.5 s, half of the way
    // from 10 to 110.
    for (int i = 0; i < 10; ++i) rt.frame(0.1f);
    EXPECT_NEAR(local().x, 60, 1e-3);
    rt.clock().setTimeScale(0);
    rt.frame(0.1f);
    EXPECT_NEAR(local().x, 60, 1e-3) << "paused with the game";
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop walks the enum by number, so it relies on Linear being the first curve,
    // EaseOutElastic the last and the values between having no gaps. A curve added after the last
    // one is not covered until this bound is moved.
    for (int e = int(EaseType::Linear); e <= int(EaseType::EaseOutElastic); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(TweenSystem::ease(EaseType(e), 0), 0, 1e-6);
        EXPECT_FLOAT_EQ(TweenSystem::ease(EaseType(e), 1), 1);
        EXPECT_FLOAT_EQ(TweenSystem::ease(EaseType(e), 2), 1) << "clamped past the end";
    }
}

TEST(EaseTest, CurvesHaveTheirShape) {
    struct Case {
        EaseType type;
        float at, value;
    };
    // The points are chosen so that the usual formulas give round results. EaseInOutCubic at 0.25
    // is 4 * 0.25^3 = 0.0625, EaseOutSine at 1/3 is the sine of 30 degrees, and EaseOutExpo at 0.1
    // is 1 - 2^-1 = 0.5. EaseOutBounce touches 1 for the first time at 1 / 2.75.
    const Case cases[] = {
        {EaseType::Linear, 0.3f, 0.3f},        {EaseType::EaseInQuad, 0.5f, 0.25f},
        {EaseType::EaseOutQuad, 0.5f, 0.75f},  {EaseType::EaseInOutQuad, 0.5f, 0.5f},
        {EaseType::EaseInCubic, 0.5f, 0.125f}, {EaseType::EaseOutCubic, 0.5f, 0.875f},
        {EaseType::EaseInOutCubic, 0.25f, 0.0625f}, {EaseType::EaseInOutSine, 0.5f, 0.5f},
        {EaseType::EaseOutSine, 1.0f / 3, 0.5f}, {EaseType::EaseInOutExpo, 0.5f, 0.5f},
        {EaseType::EaseOutExpo, 0.1f, 0.5f},   {EaseType::EaseInExpo, 0.9f, 0.5f},
        {EaseType::EaseOutBounce, 1 / 2.75f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        EXPECT_NEAR(TweenSystem::ease(c.type, c.at), c.value, 1e-4);
    }
    // For these two just the side of the range is checked, not the exact amount, so the size of
    // the pull may be tuned freely.
    EXPECT_LT(TweenSystem::ease(EaseType::EaseInBack, 0.2f), 0) << "back pulls away first";
    EXPECT_GT(TweenSystem::ease(EaseType::EaseOutBack, 0.7f), 1) << "and overshoots at the end";
}

TEST(EaseTest, SpringOvershootsThenSettles) {
    float peak = 0, peakAt = 0, prev = 0;
    bool rising = true;
    for (int i = 1; i <= 100; ++i) {
        float t = float(i) / 100, v = TweenSystem::ease(EaseType::Spring, t);
        // The strict comparison keeps the earliest time at which the highest value occurs.
        if (v > peak) {
            peak = v;
            peakAt = t;
        }
        // Just the first 30 samples have to rise. As prev starts at 0, the very first one must
        // already be above the start value.
        if (t <= 0.3f) rising = rising && v > prev;
        prev = v;
    }
    EXPECT_TRUE(rising) << "it sets off towards the target at once";
    EXPECT_GT(peak, 1.05f) << "it overshoots";
    EXPECT_LT(peak, 1.3f);
    EXPECT_LT(peakAt, 0.6f) << "early on";
    // From 80% of the time onwards the curve must stay within 0.02 of the target, so the swing has
    // died down before the tween ends.
    for (float t = 0.8f; t <= 1.0f; t += 0.02f)
        EXPECT_NEAR(TweenSystem::ease(EaseType::Spring, t), 1, 0.02f) << "and has settled by the end, t = " << t;
}

} // namespace
