// The developer keys: slow motion, pause, one step while paused, the collider overlay, and
// the physics steps each frame then runs.
#include <gtest/gtest.h>

#include <memory>

#include "app/DevKeys.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace {

class DevKeysTest : public ::testing::Test {
protected:
    eng::Runtime rt;
    app::DevKeys keys;

    // One window-style frame of `dt`, with the key pressed (and let go) in it.
    void frame(float dt, int key = -1) {
        rt.input().beginFrame();
        if (key >= 0) {
            rt.input().setKey(key, true);
            rt.input().setKey(key, false);
        }
        float run = keys.beginFrame(rt, dt);
        rt.frame(run);
        keys.endFrame(rt);
    }
    long long stepsOver(int frames, float dt = 1.0f / 60) {
        long long before = rt.clock().stepCount();
        for (int i = 0; i < frames; ++i) frame(dt);
        return rt.clock().stepCount() - before;
    }
};

TEST_F(DevKeysTest, SlowMotionPauseAndSingleStepsSetWhatTheFramesRun) {
    EXPECT_EQ(stepsOver(60), 50) << "one second at full speed";

    frame(1.0f / 60, SDL_SCANCODE_T);
    EXPECT_FLOAT_EQ(rt.clock().timeScale(), 0.25f);
    EXPECT_NEAR(double(stepsOver(240)), 50, 1) << "four seconds of slow motion make one of game time";

    frame(1.0f / 60, SDL_SCANCODE_P);
    EXPECT_TRUE(keys.paused());
    EXPECT_EQ(stepsOver(120), 0);
    const double pausedAt = rt.clock().time();

    long long before = rt.clock().stepCount();
    frame(1.0f / 60, SDL_SCANCODE_N);
    EXPECT_EQ(rt.clock().stepCount() - before, 1) << "exactly one step";
    EXPECT_EQ(rt.clock().timeScale(), 0) << "and paused again";
    EXPECT_NEAR(rt.clock().time() - pausedAt, 0.02, 1e-9);
    frame(0.1f, SDL_SCANCODE_N);   // a long frame still gives one step
    EXPECT_EQ(rt.clock().stepCount() - before, 2);

    frame(1.0f / 60, SDL_SCANCODE_T);   // back to full speed while paused: still paused
    EXPECT_EQ(rt.clock().timeScale(), 0);
    frame(1.0f / 60, SDL_SCANCODE_P);
    EXPECT_FLOAT_EQ(rt.clock().timeScale(), 1);
    EXPECT_NEAR(double(stepsOver(60)), 50, 1);
}

TEST_F(DevKeysTest, SlowMotionAndPauseOutlastTheGamesOwnTimeScale) {
    frame(0.02f, SDL_SCANCODE_T);
    rt.clock().setTimeScale(1);   // a fight starts: the game puts the clock back to normal
    frame(0.02f);
    EXPECT_FLOAT_EQ(rt.clock().timeScale(), 0.25f);
    rt.clock().setTimeScale(0);   // the quit prompt stops the game: left alone
    frame(0.02f);
    EXPECT_EQ(rt.clock().timeScale(), 0);
    rt.clock().setTimeScale(1);   // and closes
    frame(0.02f);
    EXPECT_FLOAT_EQ(rt.clock().timeScale(), 0.25f);

    frame(0.02f, SDL_SCANCODE_P);
    rt.clock().setTimeScale(1);
    long long before = rt.clock().stepCount();
    frame(0.1f);
    EXPECT_EQ(rt.clock().stepCount(), before) << "still paused";
}

TEST_F(DevKeysTest, NOnlyStepsWhilePaused) {
    long long before = rt.clock().stepCount();
    frame(0.02f, SDL_SCANCODE_N);
    EXPECT_EQ(rt.clock().stepCount() - before, 1) << "an ordinary frame";
    EXPECT_FLOAT_EQ(rt.clock().timeScale(), 1);
}

TEST_F(DevKeysTest, F1AndCToggleTheColliderOverlay) {
    frame(0.02f, SDL_SCANCODE_F1);   // no renderer (headless): nothing to toggle, nothing breaks
    std::unique_ptr<eng::Renderer> r = eng::Renderer::createOffscreen(320, 180, rt);
    ASSERT_TRUE(r);
    rt.setRenderer(r.get());
    frame(0.02f, SDL_SCANCODE_F1);
    EXPECT_TRUE(r->debugColliders);
    frame(0.02f, SDL_SCANCODE_C);
    EXPECT_FALSE(r->debugColliders);
    rt.setRenderer(nullptr);
}

} // namespace
