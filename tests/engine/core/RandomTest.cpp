// The one random generator: integer maximum excluded, float maximum included, seeds repeat.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using eng::Random;

// Samples generators started from fixed seeds, so the draws are the same in every run, and
// compares generators that were seeded alike. The argument types choose between the integer and
// the float range(), which treat the maximum differently.
TEST(Random, IntegerRangeExcludesTheMaximum) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        int v = r.range(3, 26);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 26);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 23u) << "every value of [3, 26) appears";
    EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(r.range(-5, -4), -5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random r(2);
    // Each extreme starts at the opposite end, so draws can only pull it outwards. The checks
    // after the loop ask for values close to both ends, not for the ends themselves.
    float lo = 1, hi = -1;
    for (int i = 0; i < 200000; ++i) {
        float v = r.range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -0.999f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SeedRepeatsTheSequence) {
    Random a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
    a.setSeed(1234);
    b.setSeed(1234);
    EXPECT_EQ(a.next(), b.next());
}
