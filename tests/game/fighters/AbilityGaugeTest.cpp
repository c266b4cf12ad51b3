// The ability charge read as a gauge: hidden while the driver's bar is, a fill that grows
// from the casing's left end with the steps towards the firing one, gold over the last steps.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/fighters/AbilityGauge.h"
#include "game/fighters/PlayerDirection.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

class AbilityGaugeTest : public testsupport::GameTest {
protected:
    const Color side{0.3f, 0.5f, 1, 1}, gold{1, 0.8f, 0.25f, 1};
    game::PlayerDirection* driver = nullptr;
    SpriteRenderer* bar = nullptr;
    SpriteRenderer* casing = nullptr;
    SpriteRenderer* fill = nullptr;
    game::AbilityGauge* gauge = nullptr;

    void SetUp() override {
        driver = &scene().createObject("bout")->addComponent<game::PlayerDirection>();
        driver->setEnabled(false);   // its counter is set by hand here
        bar = &scene().createObject("Ability")->addComponent<SpriteRenderer>();
        bar->transform().setLocalScale({0, 0, 0});
        driver->AbilityBarre = bar;
        SceneObject* g = scene().createObject("Ability Gauge");
        casing = &g->addComponent<SpriteRenderer>(Shape::rounded({2.4f, 0.3f}, 0.15f));
        fill = &scene().createObject("Fill", g)->addComponent<SpriteRenderer>(Shape::rect({1, 1}));
        gauge = &g->addComponent<game::AbilityGauge>();
        gauge->driver = driver;
        gauge->casing = casing;
        gauge->fill = fill;
        gauge->fillColour = side;
        gauge->readyColour = gold;
        scene().commit();
        rt.frame(0.02f);
    }
    // The driver's step as the design has it: the bar shown with the counter's share.
    void charge(int count) {
        driver->AbilityControl = count;
        bar->transform().setLocalScale({count > 0 ? 3.0f * float(count) / 41.0f : 0, count > 0 ? 0.27f : 0, 1});
        rt.frame(0.02f);
    }
};

} // namespace

TEST_F(AbilityGaugeTest, HiddenWhileTheDriversBarIs) {
    EXPECT_FALSE(casing->enabled());
    EXPECT_FALSE(fill->enabled());
    charge(10);
    EXPECT_TRUE(casing->enabled());
    charge(0);
    EXPECT_FALSE(casing->enabled()) << "the stick let go, or the ability fired";
}

TEST_F(AbilityGaugeTest, TheFillGrowsFromTheLeftTowardsTheFiringStep) {
    struct Case {
        int count;
        bool ready;
    };
    const Case cases[] = {{1, false}, {20, false}, {38, false}, {39, true}, {44, true}};
    const float inner = 2.4f - 0.15f;   // the casing less its rounded ends
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        charge(c.count);
        float share = float(c.count) / game::AbilityGauge::kFiringStep;
        EXPECT_FLOAT_EQ(gauge->shown(), share);
        EXPECT_NEAR(fill->transform().localScale().x, inner * share, 1e-5f);
        EXPECT_NEAR(fill->transform().localPosition().x - fill->transform().localScale().x * 0.5f, -inner * 0.5f, 1e-5f)
            << "its left end stays put";
        EXPECT_EQ(gauge->ready(), c.ready);
        EXPECT_EQ(fill->color, c.ready ? gold : side);
    }
}
