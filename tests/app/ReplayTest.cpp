// The replay file: round trip, and a truncated or corrupt file is refused with a reason.
#include <gtest/gtest.h>

#include "app/Replay.h"

using app::Replay;

namespace {

Replay sample() {
    Replay r;
    r.setup.seed = 42;
    r.setup.fightMode = 2;
    r.setup.weaponBlue = 1;
    r.setup.weaponRed = 7;
    r.setup.map = 4;
    for (int i = 0; i < 20; ++i) {
        app::ReplayFrame f;
        f.step = uint64_t(i);
        f.dt = 0.02f;
        if (i % 5 == 0) f.ops.push_back({eng::InputOp::Kind::Press, 1, {100.5f, 200}, false});
        if (i % 7 == 0) f.ops.push_back({eng::InputOp::Kind::Key, 26, {}, true});
        f.sticks[0] = {{0.5f, -0.25f}, true};
        if (i == 0 || i == 12) f.screenWidth = 1600 + i, f.screenHeight = 900;   // a window's size, then a resize
        r.frames.push_back(f);
    }
    eng::PrefsEntry coins{"Coins", eng::PrefsEntry::Type::Int, 1400, 0, {}};
    eng::PrefsEntry score{"HighScore", eng::PrefsEntry::Type::Float, 0, 12.5, {}};
    eng::PrefsEntry text{"timeSpan", eng::PrefsEntry::Type::String, 0, 0, std::string("a\0b", 3)};
    r.settings = {coins, score, text};
    r.finalHash = 0x1234abcd5678ef90ull;
    return r;
}

} // namespace

TEST(Replay, RoundTripKeepsEveryFieldBitExact) {
    Replay a = sample();
    Replay b;
    std::string error;
    ASSERT_TRUE(Replay::decode(a.encode(), b, error)) << error;
    EXPECT_EQ(b.setup.seed, 42u);
    EXPECT_EQ(b.setup.weaponRed, 7);
    ASSERT_EQ(b.frames.size(), a.frames.size());
    EXPECT_EQ(b.frames[5].ops.size(), 1u);
    EXPECT_EQ(b.frames[5].ops[0].pos.x, 100.5f);
    EXPECT_EQ(b.frames[7].ops[0].kind, eng::InputOp::Kind::Key);
    EXPECT_EQ(b.frames[19].sticks[0].direction.y, -0.25f);
    EXPECT_TRUE(b.frames[19].sticks[0].held);
    EXPECT_EQ(b.frames[0].screenWidth, 1600);
    EXPECT_EQ(b.frames[12].screenWidth, 1612);
    EXPECT_EQ(b.frames[12].screenHeight, 900);
    EXPECT_EQ(b.frames[11].screenWidth, 0) << "no size record: unchanged";
    EXPECT_EQ(b.finalHash, a.finalHash);
    ASSERT_EQ(b.settings.size(), 3u);
    EXPECT_EQ(b.settings[0].key, "Coins");
    EXPECT_EQ(b.settings[0].i, 1400);
    EXPECT_EQ(b.settings[1].type, eng::PrefsEntry::Type::Float);
    EXPECT_EQ(b.settings[1].f, 12.5);
    EXPECT_EQ(b.settings[2].s, std::string("a\0b", 3));
}

TEST(Replay, EveryTruncationIsRefusedAsTruncated) {
    std::vector<uint8_t> bytes = sample().encode();
    for (size_t n = 8; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        Replay r;
        std::string error;
        ASSERT_FALSE(Replay::decode(cut, r, error)) << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Replay, FlippedBytesAreRefused) {
    std::vector<uint8_t> bytes = sample().encode();
    int refused = 0;
    for (size_t i = 8; i < bytes.size(); ++i) {
        std::vector<uint8_t> bad = bytes;
        bad[i] ^= 0x5a;
        Replay r;
        std::string error;
        if (!Replay::decode(bad, r, error)) ++refused;
    }
    EXPECT_EQ(refused, int(bytes.size() - 8)) << "the checksum catches what the field checks let through";
}

TEST(Replay, NotAReplayAndOtherVersionsSayWhy) {
    Replay r;
    std::string error;
    EXPECT_FALSE(Replay::decode({'h', 'e', 'l', 'l', 'o'}, r, error));
    EXPECT_EQ(error, "it is not a replay file");
    std::vector<uint8_t> bytes = sample().encode();
    bytes[8] = 9;
    EXPECT_FALSE(Replay::decode(bytes, r, error));
    EXPECT_NE(error.find("version 9"), std::string::npos);
}
