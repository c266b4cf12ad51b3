// The charge line read as a gauge: the casing covers a full charge's length, and the ready
// look (the tip's colour, the halo) shows exactly while the line is at a full charge, or from
// where a weapon may fire before it is full.
#include <gtest/gtest.h>

#include <utility>

#include "engine/render/LineRenderer.h"
#include "game/weapons/ChargeGauge.h"
#include "game/weapons/melee/Sword.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

class ChargeGaugeTest : public testsupport::GameTest {
protected:
    const Color fillEnd{0.4f, 0.6f, 1, 1}, ready{1, 0.9f, 0.4f, 1};
    LineRenderer* line = nullptr;
    LineRenderer* casing = nullptr;
    LineRenderer* halo = nullptr;
    game::ChargeGauge* gauge = nullptr;

    void SetUp() override {
        SceneObject* o = scene().createObject("Sword Charge");
        line = &o->addComponent<LineRenderer>();
        line->points = {{0, 0, 0}, {0, 0, 0}};
        casing = &scene().createObject("Casing", o)->addComponent<LineRenderer>();
        halo = &scene().createObject("Halo", o)->addComponent<LineRenderer>();
        gauge = &o->addComponent<game::ChargeGauge>();
        gauge->line = line;
        gauge->full = game::Sword::kGaugeFull;
        gauge->casing = casing;
        gauge->halo = halo;
        gauge->fillEnd = fillEnd;
        gauge->readyColour = ready;
        scene().commit();
        rt.frame(0.02f);
    }
};

} // namespace

TEST_F(ChargeGaugeTest, TheCasingSpansAFullCharge) {
    ASSERT_EQ(casing->positionCount(), 2);
    EXPECT_EQ(casing->getPosition(1), Vec3(0, game::Sword::kGaugeFull, 0));
}

TEST_F(ChargeGaugeTest, TheReadyLookShowsExactlyAtAFullCharge) {
    struct Case {
        float charge;
        bool ready;
    };
    // Filling, full, past full (the refill clamps there), spent by a dash, refilling.
    const Case cases[] = {{-1.75f, false}, {-3.4f, true}, {-3.5f, true}, {0, false}, {-3.05f, false}, {-3.4f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charge);
        line->setPosition(1, {0, c.charge, 0});
        rt.frame(0.02f);
        EXPECT_EQ(gauge->ready(), c.ready);
        EXPECT_EQ(halo->enabled(), c.ready);
        EXPECT_EQ(line->endColor, c.ready ? ready : fillEnd);
        if (c.ready) {
            EXPECT_GT(halo->startColor.a, 0);
        }
    }
}

TEST_F(ChargeGaugeTest, AGaugeThatMayFireBeforeFullShowsReadyFromThere) {
    gauge->readyAt = -3.1f;
    const std::pair<float, bool> cases[] = {{-3.0f, false}, {-3.1f, true}, {-3.4f, true}, {0.0f, false}};
    for (auto [charge, readyThere] : cases) {
        SCOPED_TRACE(charge);
        line->setPosition(1, {0, charge, 0});
        rt.frame(0.02f);
        EXPECT_EQ(gauge->ready(), readyThere);
    }
    EXPECT_EQ(casing->getPosition(1), Vec3(0, game::Sword::kGaugeFull, 0)) << "the casing still spans a full charge";
}
