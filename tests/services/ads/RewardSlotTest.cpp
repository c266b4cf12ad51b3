// A rewarded video pays its handler exactly once when the network says the reward was
// earned, whatever order and however often its events arrive, and never when it was not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/RewardSlot.h"

using services::RewardSlot;

namespace {

// One video's events as a network might deliver them: e = earned, c = closed, f = failed.
struct Order {
    const char* events;
    int grants;
};
void PrintTo(const Order& o, std::ostream* os) { *os << '"' << o.events << '"'; }

class RewardEventOrder : public ::testing::TestWithParam<Order> {};

const Order kOrders[] = {
    {"ec", 1},    // the usual order
    {"ce", 1},    // the reward arrives after the close
    {"eec", 1},   // earned twice
    {"ecee", 1},  // repeated after the close
    {"cee", 1},
    {"e", 1},     // no close at all (the app was sent to the background)
    {"c", 0},     // skipped
    {"f", 0},     // could not be shown
    {"fc", 0},
    {"cc", 0},
    {"", 0},      // never a word from the network
    {"fe", 1},    // the network contradicts itself: the reward it reported counts
    {"ef", 1},    // failed after the reward: the reward stands
};

INSTANTIATE_TEST_SUITE_P(Slot, RewardEventOrder, ::testing::ValuesIn(kOrders), [](const auto& p) {
    std::string n = p.param.events;
    return n.empty() ? std::string("NoEvents") : n;
});

TEST_P(RewardEventOrder, PaysOnceExactlyWhenEarned) {
    RewardSlot slot;
    int paid = 0;
    slot.set([&] { ++paid; });
    const RewardSlot::VideoId video = slot.videoShown();
    int paidByCalls = 0;
    for (const char* e = GetParam().events; *e; ++e) {
        if (*e == 'e') paidByCalls += slot.earned(video) ? 1 : 0;
        if (*e == 'c') slot.closed(video);
        if (*e == 'f') slot.failed(video);
    }
    EXPECT_EQ(paid, GetParam().grants);
    EXPECT_EQ(paidByCalls, paid) << "earned() says true exactly for the call that paid";
    EXPECT_EQ(slot.wasGranted(video), paid == 1);
}

TEST(RewardSlot, EachVideoPaysItsOwnHandlerOnceWhateverTheInterleaving) {
    RewardSlot slot;
    std::vector<std::string> paid;
    slot.set([&] { paid.push_back("skin 7"); });
    const auto first = slot.videoShown();
    slot.failed(first);   // could not be shown: the player tries another offer
    slot.set([&] { paid.push_back("revive"); });
    const auto second = slot.videoShown();
    slot.earned(first);   // a stale reward of the first video arrives late
    slot.earned(second);
    slot.closed(second);
    slot.earned(second);
    slot.earned(first);
    EXPECT_EQ(paid, (std::vector<std::string>{"skin 7", "revive"}))
        << "the late reward pays the offer of its own video, once";
}

TEST(RewardSlot, TheHandlerStaysForTheNextVideoUntilReplaced) {
    RewardSlot slot;
    int paid = 0;
    slot.set([&] { ++paid; });
    for (int i = 0; i < 3; ++i) {
        const auto v = slot.videoShown();
        slot.earned(v);
        slot.closed(v);
    }
    EXPECT_EQ(paid, 3);
    slot.clear();
    const auto v = slot.videoShown();
    EXPECT_FALSE(slot.earned(v)) << "an empty slot pays nothing";
    slot.set([&] { ++paid; });
    EXPECT_FALSE(slot.earned(v)) << "a handler put in after the show does not pay that video";
    EXPECT_EQ(paid, 3);
}

// The handler may start the next offer itself, and a network may report the reward again
// from inside the handler's own work.
TEST(RewardSlot, AHandlerThatShowsTheNextVideoOrReportsAgainIsPaidOnce) {
    RewardSlot slot;
    int paid = 0;
    RewardSlot::VideoId current = 0, next = 0;
    slot.set([&] {
        ++paid;
        slot.earned(current);
        slot.set([&] { paid += 100; });
        next = slot.videoShown();
    });
    current = slot.videoShown();
    EXPECT_TRUE(slot.earned(current));
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(slot.earned(next));
    EXPECT_EQ(paid, 101);
}

TEST(RewardSlot, EventsOfUnknownOrForgottenVideosAreIgnored) {
    RewardSlot slot;
    int paid = 0;
    slot.set([&] { ++paid; });
    EXPECT_FALSE(slot.earned(0));
    EXPECT_FALSE(slot.earned(12345));
    slot.closed(999);
    const auto old = slot.videoShown();
    for (size_t i = 0; i < RewardSlot::kVideoHistory; ++i) slot.failed(slot.videoShown());
    EXPECT_FALSE(slot.earned(old)) << "a video older than the history is settled";
    EXPECT_EQ(paid, 0);
}

} // namespace
