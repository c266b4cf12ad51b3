// The knife: three slashes 20 steps apart, then the white blade and the 250-step wait; each
// slash thrown along the last aim at 50 x the aim; the trace from where it left, following the
// knife for 30 steps and thinning out; the ready colour; the knock-back field set at start.
#include <gtest/gtest.h>

#include "engine/physics/Effector.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/space/Knife.h"
#include "SpaceFixture.h"

using namespace eng;
using game::Knife;

namespace {

namespace design {
// These figures are written out here instead of being read from Knife, so that a change of balance
// in the weapon fails the tests.
constexpr int kShortCooldown = 20;
constexpr int kLongWait = 250;
constexpr float kSlashImpulse = 50;
constexpr int kTraceFollows = 30;
} // namespace design

class KnifeTest : public spacetest::SpaceFixture {
protected:
    // The slash's speed is the impulse over this mass: 50 / 2 = 25 units a second for a full aim.
    static constexpr float kSliceMass = 2;
    Knife* knife = nullptr;
    RigidBody* slice = nullptr;
    LineRenderer* trace = nullptr;
    SpriteRenderer* blade = nullptr;
    PointEffector* field = nullptr;
    CircleCollider* area = nullptr;

    void SetUp() override {
        SpaceFixture::SetUp();
        RigidBody& body = weaponBody("Knife1", {0, 2});
        SceneObject* o = &body.object();
        blade = &o->addComponent<SpriteRenderer>(Shape::rect({0.3f, 1.5f}), Color::white(), 20);
        // The slash has no parent, so moving the knife does not drag it along, and it starts
        // switched off because a slash that is already out is not thrown again.
        SceneObject* s = scene().createObject(game::names::SliceTeleportation);
        RigidBody::Def def;
        def.mass = kSliceMass;
        def.gravityScale = 0;
        slice = &s->addComponent<RigidBody>(def);
        s->addComponent<BoxCollider>(Vec2{1, 0.3f});
        s->setActive(false);
        SceneObject* t = scene().createObject("Trace Knife", o);
        trace = &t->addComponent<LineRenderer>();
        // The line needs both points from the start: the tests read point 0 as the place the slash
        // left from and point 1 as the end that follows the knife.
        trace->points = {{0, 0, 0}, {0, 0, 0}};
        trace->startWidth = trace->endWidth = 0;
        trace->setEnabled(false);
        SceneObject* kb = scene().createObject("KnockBack", o);
        // The radius differs on purpose from the 1.2 the last test expects, which shows that Knife
        // sets it and not this set-up.
        area = &kb->addComponent<CircleCollider>(0.5f);
        area->setTrigger(true);
        field = &kb->addComponent<PointEffector>();
        knife = &o->addComponent<Knife>();
        wire(*knife);
        knife->SliceKnife = s;
        knife->TraceKnife = trace;
        knife->KnockBack = field;
        knife->KnockBackTaille = area;
        commit();
        // One step beyond the arming steps, so each test starts with a knife that can slash.
        step(Knife::kArmingSteps + 1);
    }
    // A slash: pushed along `d`, released; then the slash switched off again (it carries no
    // fighter here).
    void slash(Vec2 d = {1, 0}) { pushAndRelease(d); }
};

} // namespace

TEST_F(KnifeTest, ThreeSlashesTwentyStepsApartThenTheLongWait) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("slash " + std::to_string(n));
        ASSERT_LE(knife->Cooldown, 0) << "ready";
        slash();
        EXPECT_TRUE(slice->object().activeSelf()) << "the slash is out";
        // The third slash is left out because it ends the series: the count goes back to 0 and the
        // long wait replaces the short one, which is checked after the loop.
        if (n < 3) {
            EXPECT_EQ(knife->numberOfUlt, n);
            EXPECT_EQ(knife->Cooldown, design::kShortCooldown);
            EXPECT_EQ(blade->color, game::ready::Blue) << "still the ready colour between slashes";
        }
        // Without this the next slash would still count but would not be thrown, and the check
        // that it is out would prove nothing.
        slice->object().setActive(false);
        // No steps are taken after the third slash, so the long wait can still be read at its full
        // 250 below.
        if (n < 3) step(design::kShortCooldown);
    }
    EXPECT_EQ(knife->numberOfUlt, 0);
    EXPECT_EQ(knife->Cooldown, design::kLongWait);
    EXPECT_EQ(blade->color, game::ready::White) << "white through the long wait";
    // Released during the wait: nothing.
    step(100);
    slash();
    EXPECT_FALSE(slice->object().activeSelf()) << "no slash in the long wait";
    // The 100 steps before the refused slash and these 150 make up the 250; the steps slash()
    // itself takes come on top, so the wait is certainly over.
    step(design::kLongWait - 100);
    EXPECT_EQ(blade->color, game::ready::Blue) << "ready again";
    slash();
    EXPECT_TRUE(slice->object().activeSelf());
    // A count of 1 shows that a new series has begun, and that the slash refused during the wait
    // was not counted.
    EXPECT_EQ(knife->numberOfUlt, 1);
}

TEST_F(KnifeTest, TheSlashLeavesTheKnifeAlongTheLastAimAtFiftyTimesIt) {
    // An aim of length 1 with unequal parts, so swapped axes would show: the expected velocity is
    // 0.6 x 50 / 2 = 15 across and 0.8 x 50 / 2 = 20 up.
    const Vec2 aim = Vec2{0.6f, 0.8f};
    slash(aim);
    const Vec2 v = slice->velocity();
    EXPECT_NEAR(v.x, aim.x * design::kSlashImpulse / kSliceMass, 1e-3f);
    EXPECT_NEAR(v.y, aim.y * design::kSlashImpulse / kSliceMass, 1e-3f);
}

TEST_F(KnifeTest, ASlashStillOutIsNotThrownAgainButTheSlashStillCounts) {
    slash();
    // Only the cool-down is waited out; the slash is deliberately left switched on.
    step(design::kShortCooldown);
    const Vec2 at = slice->position();
    // Aimed straight up, so a second throw would show as a sideways speed near 0 instead of the
    // first slash's 25.
    slash({0, 1});
    EXPECT_EQ(knife->numberOfUlt, 2);
    EXPECT_GT(slice->velocity().x, 1) << "the slash out keeps its way";
    EXPECT_GT(slice->position().x, at.x);
}

TEST_F(KnifeTest, TheTraceFollowsTheKnifeThenThinsOutAndGoes) {
    // Taken before the slash, since the knife is moved later and point 0 must stay comparable with
    // where it stood.
    const Vec3 from = knife->transform().position();
    slash();
    EXPECT_TRUE(trace->enabled());
    // The width loses 0.051 in the slash's own step already, so the first value to be seen is
    // 0.949 and not 1.
    EXPECT_NEAR(trace->startWidth, 1 - 0.051f, 1e-5f) << "width 1, thinning from the slash's step on";
    EXPECT_NEAR(trace->getPosition(0).x, from.x, 0.05f) << "from where the slash left";
    // Steps after the slash's own step.
    int after = 0;
    knife->transform().setPosition({3, 2, 0});
    step();
    ++after;
    EXPECT_NEAR(trace->getPosition(1).x, 3, 1e-3f) << "point 1 follows the knife";
    // The limit of 40 ends the loop if the trace never hides, and the count below then fails
    // instead of the test hanging.
    while (trace->enabled() && after < 40) {
        step();
        ++after;
    }
    // After 16 steps the width is 0.949 - 0.816 = 0.133, still shown; after 17 it is 0.082, under
    // the limit.
    EXPECT_EQ(after, 17) << "hidden once its start is under 0.1 wide: 0.949 - 17 x 0.051";
    // The point follows through the 29 steps after the slash's (30 with it), and no longer.
    knife->transform().setPosition({-2, 2, 0});
    // 30 - 1 - 17 = 12 more steps, which reach the 29th after the slash, the last one that
    // follows. The line is hidden by now, yet its point must still move.
    step(design::kTraceFollows - 1 - after);
    EXPECT_NEAR(trace->getPosition(1).x, -2, 1e-3f);
    knife->transform().setPosition({-4, 2, 0});
    step(3);
    // Point 1 keeps the -2 of the last step that followed, although the knife has been at -4 for
    // three steps.
    EXPECT_NEAR(trace->getPosition(1).x, -2, 1e-3f) << "no longer";
}

TEST_F(KnifeTest, TheKnockBackFieldIsSetAtStart) {
    // No slash is made first: the field must have its values once the arming steps of the set-up
    // are over.
    EXPECT_FLOAT_EQ(field->forceMagnitude, 1006);
    EXPECT_FLOAT_EQ(area->radius(), 1.2f);
}
