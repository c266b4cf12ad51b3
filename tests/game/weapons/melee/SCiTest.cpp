// The saw's power: every object under the saw is five times as long along the saw for 85 steps
// and then exactly as long as before, the blade's collider with it; the readiness symbol, which
// hangs under the saw too, keeps its size (the design's stretch would take it along).
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/weapons/melee/MeleeFixture.h"
#include "game/weapons/melee/SCi.h"

using namespace eng;

namespace {

class SCiTest : public meleetest::MeleeTest {
protected:
    game::SCi* saw = nullptr;
    SceneObject* blade = nullptr;
    BoxCollider* edge = nullptr;

    void SetUp() override {
        MeleeTest::SetUp();
        saw = &build<game::SCi>(false, [this](game::SCi&) {
            blade = scene().createObject("Lame", weaponObject);
            blade->transform().setLocalPosition({0, 0.45f, 0});
            blade->transform().setLocalScale({1, 0.8f, 1});
            edge = &blade->addComponent<BoxCollider>(Vec2{0.4f, 2});
            edge->setOffset({0, 1});
        });
    }
    // The collider's length along the saw (its box is 2 long at a y scale of 0.8: 1.6), give or
    // take the skin Box2D keeps around a polygon.
    static constexpr float kLength = 1.6f;
    float bladeLength() const {
        Vec2 lo, hi;
        edge->bounds(lo, hi);
        return hi.y - lo.y;   // the saw stands upright
    }
};

} // namespace

TEST_F(SCiTest, TheBladeIsFiveTimesAsLongForEightyFiveStepsAndTheSymbolKeepsItsSize) {
    weaponBody->setConstraints(FreezeAll);   // upright, where it is
    steps(1);
    ASSERT_NEAR(bladeLength(), kLength, 0.05f);
    const Vec3 symbolScale = symbol->transform().localScale();
    fire({0, 1});
    ASSERT_EQ(powers(), 1);
    EXPECT_EQ(blade->transform().localScale(), (Vec3{1, 4, 1}));
    int longSteps = 0;
    while (blade->transform().localScale().y > 1.5f && longSteps < 200) {
        EXPECT_EQ(symbol->transform().localScale(), symbolScale) << "the symbol is not the blade";
        EXPECT_NEAR(bladeLength(), 5 * kLength, 0.05f) << "the collider with it";
        steps(1);
        ++longSteps;
    }
    EXPECT_EQ(longSteps, 85);
    EXPECT_EQ(saw->Cooldown, 135);
    EXPECT_EQ(blade->transform().localScale(), (Vec3{1, 0.8f, 1})) << "exactly as long as before";
    EXPECT_NEAR(bladeLength(), kLength, 0.05f);
}
