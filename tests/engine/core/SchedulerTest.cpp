// Timed calls and routines follow game time and the time scale (0 stops them).
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {
// Runs a Runtime through frames of 0.02 s and counts which timed calls and routine actions have
// happened by then. Owner is an empty component that the calls and routines are tied to, so that
// destroying or deactivating its object can be seen to end them. Each test has a fresh Runtime,
// and its successive run() calls add up on the same clock.
class Owner : public Component {};

struct SchedulerTest : ::testing::Test {
    Runtime rt;
    Owner* owner = nullptr;
    void SetUp() override {
        owner = &rt.scene().createObject("owner")->addComponent<Owner>();
        rt.scene().commit();
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. The quotient can fall just under a whole number,
        // and the cast alone would then lose a frame; 0.68 s has to give 34 frames.
        int frames = int(seconds / 0.02 + 0.5);
        for (int i = 0; i < frames; ++i) rt.frame(0.02f);
    }
};
} // namespace

TEST_F(SchedulerTest, RepeatingCallFiresAfterFirstDelayThenEveryPeriod) {
    int calls = 0;
    rt.scheduler().invokeRepeating(owner, 0.7, 0.4, [&] { ++calls; });
    run(0.68);
    EXPECT_EQ(calls, 0);
    run(0.04);   // 0.72 s
    EXPECT_EQ(calls, 1);
    run(0.8);    // 1.52 s: 0.7, 1.1, 1.5
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, TimeScaleZeroStopsTimedCallsAndPhysics) {
    int calls = 0;
    rt.scheduler().invoke(owner, 0.5, [&] { ++calls; });
    rt.clock().setTimeScale(0);
    long long steps = rt.clock().stepCount();
    run(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rt.clock().stepCount(), steps);
    rt.clock().setTimeScale(1);
    run(0.52);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, HalfTimeScaleHalvesTheRate) {
    int calls = 0;
    rt.scheduler().invokeRepeating(owner, 0.5, 0.5, [&] { ++calls; });
    rt.clock().setTimeScale(0.5f);
    // These are 101 frames of 0.01 s game time each: the calls due at 0.5 and 1.0 have fired and
    // the one at 1.5 has not. The extra frame keeps the second call off the exact boundary.
    run(2.02);   // 1.01 s of game time
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, CancelAndOwnerDestructionEndCalls) {
    int a = 0, b = 0;
    auto id = rt.scheduler().invokeRepeating(owner, 0.1, 0.1, [&] { ++a; });
    rt.scheduler().invokeRepeating(owner, 0.1, 0.1, [&] { ++b; });
    run(0.22);
    rt.scheduler().cancel(id);
    int aAtCancel = a;
    run(0.2);
    EXPECT_EQ(a, aAtCancel);
    rt.scene().destroy(&owner->object());
    // The destroy takes effect only at the end of a frame, so b is read after this one and not
    // straight after the request.
    run(0.02);
    int bAtDestroy = b;
    run(0.5);
    EXPECT_EQ(b, bAtDestroy);
}

TEST_F(SchedulerTest, RoutineWaitsThenActsAndStopsWithItsObject) {
    int stage = 0;
    bool flag = false;
    rt.scheduler().startRoutine(owner, Routine()
                                           .then([&] { stage = 1; })
                                           .wait(0.6)
                                           .then([&] { stage = 2; })
                                           .until([&] { return flag; })
                                           .then([&] { stage = 3; }));
    EXPECT_EQ(stage, 1) << "actions before the first wait run at once";
    run(0.58);
    EXPECT_EQ(stage, 1);
    run(0.04);
    EXPECT_EQ(stage, 2);
    run(0.2);
    EXPECT_EQ(stage, 2);
    flag = true;
    run(0.02);
    EXPECT_EQ(stage, 3);

    int ticks = 0;
    rt.scheduler().startRoutine(owner, Routine().wait(0.1).then([&] { ++ticks; }));
    // The routine still has its whole 0.1 s to wait, and the 0.3 s that follow would be enough to
    // reach its action if it were still running.
    owner->object().setActive(false);
    run(0.3);
    EXPECT_EQ(ticks, 0) << "a routine ends when its object is deactivated";
}
