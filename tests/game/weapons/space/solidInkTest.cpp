// The loose bar squaring up: its two sides close a quarter of their gap a step each (so their
// sum stays and a bar of L by 1 turns towards a square of side (L + 1) / 2), and a square block
// larger than 5 shrinks by 0.5 a step until it is no more than 5. Mended: a bar put out already about square
// keeps its own size (its sides started at 0, or at the last bar's size); a bar fallen out of
// play goes out.
#include <gtest/gtest.h>

#include "game/weapons/space/solidInk.h"
#include "LineWeaponFixture.h"

using namespace eng;

namespace {

class SolidInkTest : public linetest::LineWeaponTest {
protected:
    SceneObject* bar = nullptr;
    game::solidInk* squares = nullptr;

    void build() {
        bar = body("Barre", {0, 10}, 1.2f, {1, 1});
        squares = &bar->addComponent<game::solidInk>();
        bar->setActive(false);
        scene().commit();
    }
    // The bar put out as the ink puts it: scaled first, then switched on.
    void putOut(float length) {
        bar->setActive(false);
        bar->transform().setLocalScale({length, 1, 1});
        bar->setActive(true);
    }
    Vec3 scale() const { return bar->transform().localScale(); }
};

} // namespace

// Where a bar of each length settles: (L + 1) / 2, or within the last half unit below 5 once
// that is more.
struct SquareCase {
    const char* name;
    float length;
    float smallest, largest;   // of the side it settles at
};

class SolidInkSquares : public SolidInkTest, public ::testing::WithParamInterface<SquareCase> {};

TEST_P(SolidInkSquares, ABarTurnsIntoASquareBlockNoLargerThanFive) {
    build();
    putOut(GetParam().length);
    steps(1);
    const float gap = GetParam().length - 1;
    EXPECT_NEAR(scale().x, GetParam().length - 0.25f * gap, 1e-4f) << "a quarter of the gap off the length ...";
    EXPECT_NEAR(scale().y, 1 + 0.25f * gap, 1e-4f) << "... onto the thickness";
    for (int i = 0; i < 20; ++i) {
        ASSERT_NEAR(scale().x + scale().y, GetParam().length + 1, 1e-3f) << "the sides keep their sum while they close";
        if (std::fabs(scale().x - scale().y) <= 0.1f) break;
        steps(1);
    }
    steps(60);
    EXPECT_NEAR(scale().x, scale().y, 0.1f) << "square";
    EXPECT_GE(scale().x, GetParam().smallest);
    EXPECT_LE(scale().x, GetParam().largest);
}

INSTANTIATE_TEST_SUITE_P(Design, SolidInkSquares,
                         ::testing::Values(SquareCase{"FiveLongMakesThree", 5, 2.95f, 3.05f},
                                           SquareCase{"NineLongMakesFive", 9, 4.5f, 5.0f},
                                           SquareCase{"FifteenLongShrinksToFive", 15, 4.5f, 5.0f}),
                         linetest::ByName());

TEST_F(SolidInkTest, ABarPutOutAlreadyAboutSquareKeepsItsOwnSize) {
    build();
    putOut(15);
    steps(80);   // a first bar settles at about 5 by 5
    ASSERT_GT(scale().x, 4.5f);
    putOut(1.05f);   // the next one comes out near square: one unit thick, 1.05 long
    steps(1);
    EXPECT_NEAR(scale().x, 1.05f, 1e-4f) << "not the last bar's size, nor nothing";
    EXPECT_NEAR(scale().y, 1, 1e-4f);
}

TEST_F(SolidInkTest, ABarThatHasFallenOutOfPlayGoesOut) {
    build();
    bar->getComponent<RigidBody>()->setGravityScale(1);
    putOut(8);
    int fell = 0;
    while (bar->activeSelf() && fell < 400) {
        steps(1);
        ++fell;
    }
    EXPECT_FALSE(bar->activeSelf()) << "nothing catches it here: it goes out once out of play";
    EXPECT_LT(bar->transform().position().y, game::solidInk::kOutOfPlay + 1.5f);
    EXPECT_GT(bar->transform().position().y, game::solidInk::kOutOfPlay - 1.5f) << "not before";
}
