// Tweens started from named parameters, as the menus write them, and the callback at a
// tween's end: what each name sets, what a wrong name or value does, and when the callback
// runs (once at the end; never for a loop, a stopped or replaced tween, or a destroyed object).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenHash.h"

namespace {

using eng::EaseType;
using eng::LoopType;
using eng::TweenHash;
using eng::TweenParams;

TEST(TweenHash, EveryNameSetsItsParameter) {
    int called = 0;
    TweenHash h{{"x", 3.5f},          {"y", 2},        {"time", 0.25},          {"delay", 0.5f},
                {"islocal", true},    {"easetype", EaseType::Spring}, {"looptype", LoopType::PingPong},
                {"oncomplete", std::function<void()>([&called] { ++called; })}};
    // Complaints about the pairs are collected here; the argument is optional, and other tests
    // call params() without it.
    std::vector<std::string> errors;
    TweenParams p = h.params(&errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(p.x, 3.5f);
    EXPECT_EQ(p.y, 2.0f) << "an int is a number too";
    EXPECT_FLOAT_EQ(p.time, 0.25f) << "and a double";
    EXPECT_FLOAT_EQ(p.delay, 0.5f);
    EXPECT_TRUE(p.isLocal);
    EXPECT_EQ(p.ease, EaseType::Spring);
    EXPECT_EQ(p.loop, LoopType::PingPong);
    // Calling an empty std::function throws, so the test stops here if no callback was set.
    ASSERT_TRUE(p.onComplete);
    p.onComplete();
    EXPECT_EQ(called, 1);
}

TEST(TweenHash, UnsetNamesKeepTheDefaultsAndTheLastPairWins) {
    TweenParams p = TweenHash{{"X", 1.0f}, {"x", 2.0f}}.params();
    EXPECT_EQ(p.x, 2.0f) << "names are case-insensitive; the last one counts";
    EXPECT_FALSE(p.y) << "an axis not named stays free";
    // The expected values come from a default TweenParams, not from numbers written here, so the
    // test still holds when a default is changed.
    TweenParams d;
    EXPECT_EQ(p.time, d.time);
    EXPECT_EQ(p.delay, d.delay);
    EXPECT_EQ(p.isLocal, d.isLocal);
    EXPECT_EQ(p.ease, d.ease);
    EXPECT_EQ(p.loop, d.loop);
}

TEST(TweenHash, CurvesAndLoopsByName) {
    struct Case {
        const char* name;
        EaseType ease;
    } eases[] = {{"linear", EaseType::Linear}, {"easeOutQuad", EaseType::EaseOutQuad},
                 {"EASEINOUTBACK", EaseType::EaseInOutBack}, {"easeOutElastic", EaseType::EaseOutElastic}};
    for (const Case& c : eases) {
        SCOPED_TRACE(c.name);
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma inside them would split the macro's arguments. The name is passed as a
        // std::string here and as a literal below, which covers both forms of text.
        EXPECT_EQ((TweenHash{{"easetype", std::string(c.name)}}.params().ease), c.ease);
    }
    EXPECT_EQ((TweenHash{{"looptype", "pingPong"}}.params().loop), LoopType::PingPong);
    EXPECT_EQ((TweenHash{{"looptype", "loop"}}.params().loop), LoopType::Loop);
}

TEST(TweenHash, WrongNamesAndValuesAreReportedAndChangeNothing) {
    // Each row holds a single wrong pair and a piece of the message it must cause. Types are not
    // converted into each other: true is no number for "time", and 1 is no truth value for
    // "islocal".
    struct Case {
        TweenHash hash;
        const char* says;
    } cases[] = {
        {TweenHash{{"speed", 3.0f}}, "unknown parameter \"speed\""},
        {TweenHash{{"time", true}}, "\"time\" wants a number"},
        {TweenHash{{"x", "far"}}, "\"x\" wants a number"},
        {TweenHash{{"islocal", 1}}, "\"islocal\" wants true or false"},
        {TweenHash{{"easetype", "wobbly"}}, "\"easetype\" wants an ease type"},
        {TweenHash{{"looptype", 2.0f}}, "\"looptype\" wants a loop type"},
        {TweenHash{{"oncomplete", 1.0f}}, "\"oncomplete\" wants a function"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> errors;
        TweenParams p = c.hash.params(&errors);
        // One wrong pair gives exactly one message. The test stops here otherwise, as errors[0] is
        // read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        TweenParams d;
        EXPECT_FALSE(p.x);
        EXPECT_EQ(p.time, d.time);
        EXPECT_EQ(p.isLocal, d.isLocal);
        EXPECT_EQ(p.ease, d.ease);
        EXPECT_EQ(p.loop, d.loop);
        EXPECT_FALSE(p.onComplete);
    }
}

class TweenCallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        obj = rt.scene().createObject("obj");
        rt.scene().commit();
    }
    // Advances the tweens in frames of 0.1 s. Adding 0.5 before the cut to int rounds to the
    // nearest frame count, so a quotient just under 4 still gives 4 updates.
    void run(float seconds) {
        for (int i = 0, n = int(seconds / 0.1f + 0.5f); i < n; ++i) rt.tweens().update(0.1f);
    }
    // Builds a move along x with a linear curve; y is not named and stays free. Passing {} as done
    // hands over an empty function, for tweens whose end is of no interest.
    TweenHash hash(float x, float time, std::function<void()> done, LoopType loop = LoopType::None) {
        return TweenHash{{"x", x}, {"time", time}, {"easetype", EaseType::Linear}, {"looptype", loop},
                         {"oncomplete", std::move(done)}};
    }
    eng::Runtime rt;
    eng::SceneObject* obj = nullptr;
};

TEST_F(TweenCallbackTest, RunsOnceAtTheEndWithTheObjectInPlace) {
    int calls = 0;
    float seenX = 0;
    rt.tweens().moveTo(obj, hash(4, 0.5f, [&] {
        ++calls;
        seenX = obj->transform().position().x;
    }));
    // The tween lasts 0.5 s, so the checks stand one frame before its end, at 0.4 s, and one
    // after, at 0.6 s. Rounding in the summed frame times cannot move the end across either of
    // them.
    run(0.4f);
    EXPECT_EQ(calls, 0);
    run(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(seenX, 4) << "the end value is written before the callback";
    run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenCallbackTest, ACallbackMayStartTheNextTweenOfItsObject) {
    // The new tween is started from inside update(), while the system is still dealing with the
    // one that just ended, so the set of tweens changes under it. The first move ends at 0.2 s; at
    // 0.3 s the way back is under way, and by 0.6 s it is over.
    rt.tweens().moveTo(obj, hash(2, 0.2f, [&] { rt.tweens().moveTo(obj, hash(0, 0.2f, {})); }));
    run(0.3f);
    EXPECT_TRUE(rt.tweens().isTweening(obj)) << "the way back runs";
    run(0.3f);
    EXPECT_NEAR(obj->transform().position().x, 0, 1e-4);
}

TEST_F(TweenCallbackTest, NeverForLoopsStoppedReplacedOrDestroyedTweens) {
    // One counter serves all the cases, so the single check at the end covers them together.
    int calls = 0;
    auto count = [&calls] { ++calls; };
    rt.tweens().moveTo(obj, hash(1, 0.2f, count, LoopType::Loop));
    // One second takes the 0.2 s loop past its end several times, and none of these passes may
    // call back.
    run(1);
    rt.tweens().stop(obj);
    rt.tweens().moveTo(obj, hash(1, 0.5f, count));
    run(0.2f);
    rt.tweens().stop(obj);
    rt.tweens().moveTo(obj, hash(1, 0.5f, count));
    rt.tweens().moveTo(obj, hash(2, 0.5f, {}));   // replaces it
    // Longer than the 0.5 s of the replaced tween, which would have reached its end and called
    // back had it still been running.
    run(1);
    rt.tweens().moveTo(obj, hash(1, 0.5f, count));
    rt.scene().destroy(obj);
    rt.scene().processDestroys();
    run(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenCallbackTest, TheSystemStartsTweensFromAHashAndReportsWhatItIgnores) {
    std::vector<std::string> lines;
    // Log level and sink are shared by the whole program, so the level is kept and put back for
    // the tests that follow.
    eng::LogLevel before = eng::Log::level();
    eng::Log::setLevel(eng::LogLevel::Warn);
    eng::Log::setSink([&](eng::LogLevel, std::string_view cat, std::string_view msg) {
        if (cat == "tween") lines.emplace_back(msg);
    });
    // The unknown name is dropped and reported, but the rest of the hash still counts: x reaches 3
    // below.
    rt.tweens().scaleTo(obj, TweenHash{{"x", 3.0f}, {"time", 0.2f}, {"bounce", true}});
    // The sink refers to the local vector lines, so it has to be removed before the test returns.
    // This happens ahead of the assertions because a failing ASSERT returns at once.
    eng::Log::setSink({});
    eng::Log::setLevel(before);
    run(0.3f);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("bounce"), std::string::npos);
}

} // namespace
