// The queue every stand-in answers through: due callbacks in order at a tick, nothing from
// inside a call, nothing posted during a tick before the next one, cancels that hold.

#include <gtest/gtest.h>

#include <string>

#include "services/common/EventQueue.h"

namespace {

TEST(EventQueue, DeliversDueCallbacksInTimeThenPostingOrder) {
    services::EventQueue q;
    std::string got;
    q.post(1.0, [&] { got += "b"; });
    q.post(0.5, [&] { got += "a"; });
    q.post(1.0, [&] { got += "c"; });
    q.post(-3, [&] { got += "0"; });
    EXPECT_EQ(got, "");
    q.tick(0.4);
    EXPECT_EQ(got, "0");
    q.tick(2.0);
    EXPECT_EQ(got, "0abc");
    q.tick(1.0);   // time does not go back
    EXPECT_DOUBLE_EQ(q.now(), 2.0);
    EXPECT_EQ(q.pending(), 0u);
}

TEST(EventQueue, WhatACallbackPostsOrCancelsWaitsOrHolds) {
    services::EventQueue q;
    int chain = 0, cancelled = 0, ticksInside = 0;
    services::EventQueue::Id victim = 0;
    std::function<void()> again = [&] {
        ++chain;
        q.post(0, again);
        q.tick(100);   // a tick from inside a callback is ignored
        ++ticksInside;
    };
    q.post(0, again);
    q.post(0, [&] { q.cancel(victim); });
    victim = q.post(0, [&] { ++cancelled; });
    q.tick(1);
    EXPECT_EQ(chain, 1) << "posted during the tick: waits for the next one";
    EXPECT_EQ(cancelled, 0) << "cancelled by an earlier callback of the same tick";
    EXPECT_DOUBLE_EQ(q.now(), 1);
    q.tick(1);
    EXPECT_EQ(chain, 2);
    q.post(0, [&] { q.cancelAll(); });
    q.post(0, [&] { ++cancelled; });
    q.tick(2);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(q.pending(), 0u);
}

} // namespace
