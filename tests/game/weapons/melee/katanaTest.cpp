// The katana's blaze: the steering is ten times stronger in exactly the 148 steps that follow a
// power hit (the blaze runs out in the step FireCooldown passes from 3 to 2, after that step's
// steering), the blaze effect shows for as long, and the steering factor comes back as it was.
#include <gtest/gtest.h>

#include "game/weapons/melee/katana.h"
#include "game/weapons/melee/MeleeFixture.h"

using namespace eng;

namespace {

constexpr float kManiment = 10;   // slow enough to stay below Box2D's speed limit while it burns
constexpr float kMass = 0.5f;   // the fixture's weapon body
constexpr float kDt = 0.02f;

class KatanaTest : public meleetest::MeleeTest {
protected:
    game::katana* k = nullptr;
    SceneObject* blaze = nullptr;

    void SetUp() override {
        MeleeTest::SetUp();
        k = &build<game::katana>(false, [this](game::katana& w) {
            w.maniment = kManiment;
            blaze = scene().createObject("fire", weaponObject);
            blaze->setActive(false);
            w.fire = blaze;
        });
    }
};

} // namespace

TEST_F(KatanaTest, TheSteeringIsTenTimesStrongerForExactlyTheHundredAndFortyEightStepsAfterThePowerHit) {
    fire();
    ASSERT_EQ(powers(), 1);
    EXPECT_EQ(k->FireCooldown, 150);
    EXPECT_TRUE(blaze->activeSelf());
    EXPECT_EQ(symbol->color, (Color{1, 1, 1, 0.3f})) << "the symbol fades while the blade burns";

    weaponBody->setVelocity({});
    hold({1, 0});   // steered right from the step after the release on
    int tenfold = 0, blazing = 0;
    for (int step = 1; step <= 160; ++step) {
        const float factor = k->maniment;   // what this step's steering uses
        if (factor == 10 * kManiment) ++tenfold;
        const float before = weaponBody->velocity().x;
        steps(1);
        if (blaze->activeSelf()) ++blazing;
        // The steering uses the direction of the step before: none in the first (the release).
        const float expected = step == 1 ? 0 : factor * kDt * kDt / kMass;
        ASSERT_NEAR(weaponBody->velocity().x - before, expected, 1e-4f) << "step " << step;
        if (step == 148) {
            EXPECT_EQ(k->maniment, kManiment) << "divided back in the step FireCooldown passes 3 -> 2";
            EXPECT_EQ(k->FireCooldown, 2);
            EXPECT_EQ(symbol->color, Color::white());
        }
    }
    EXPECT_EQ(tenfold, 148);
    EXPECT_EQ(blazing, 147) << "the blaze is out at the end of step 148";
    EXPECT_EQ(k->maniment, kManiment) << "the steering factor is exactly what it was";
}
