// The lance in the real fight scene: its power is a thrust of exactly 70 steps, the lance's
// rotation held, its grip sliding between the anchor's limits in forward and back strokes (the
// lance pokes out and comes back along its own axis) while the push along the aim carries the
// fighter forward; then the lance turns freely again, its grip at rest, and the next thrust
// waits out the 200-step cool-down. Only the thrust reaches red standing just beyond the point.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/RigidBody.h"
#include "game/weapons/melee/Lance.h"
#include "MeleeScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class LanceScenario : public weaponscenario::MeleeScenario {
protected:
    game::Lance* lance = nullptr;

    // Blue's lance aimed at red's side for a while, past the arming; red's lance out of the way.
    void aimed() {
        boot({.blue = 20, .red = 20});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        lance = &driver<game::Lance>(Side::Blue);
        pastTheArming();
        push(Side::Blue, {1, 0});
        step(50);
    }
    // Lets go: the lance reads the release one step later and thrusts in that step.
    void thrust() {
        release(Side::Blue);
        step(2);
        ASSERT_EQ(lance->Cooldown, game::Lance::kCooldown) << "the release thrust";
    }
    Vec2 hand() const { return position(part(Side::Blue, names(Side::Blue).armTip)); }
    // How far the lance's grip stands ahead of the hand, along the lance.
    float ahead() const { return dot(lance->rb->position() - hand(), rotate({0, 1}, lance->rb->rotation())); }
};

} // namespace

TEST_F(LanceScenario, AThrustOfSeventyStepsPokesInStrokesBetweenTheAnchorLimits) {
    aimed();
    const float startX = weaponPosition(Side::Blue).x;
    thrust();
    const float held = lance->rb->rotation();
    int steps = 1;   // the step that thrust
    int forwardStrokes = 1;
    float furthest = ahead(), lowest = ahead();
    bool back = lance->AvantArriere;
    while (lance->rb->constraints() == FreezeRotation && steps < 200) {
        EXPECT_NEAR(lance->rb->rotation(), held, 0.01f) << "the lance pokes straight, step " << steps;
        const float y = lance->anchorY();
        EXPECT_LE(y, game::Lance::kStrokeEnd + lance->NewAnchorSpeed + 1e-4f);
        EXPECT_GE(y, game::Lance::kRest - lance->NewAnchorSpeed + 1e-4f);
        step(1);
        ++steps;
        if (back && !lance->AvantArriere) ++forwardStrokes;
        back = lance->AvantArriere;
        furthest = std::max(furthest, ahead());
        lowest = std::min(lowest, ahead());
    }
    EXPECT_EQ(steps, 70 + 1) << "freed in the step after the 70th";
    EXPECT_EQ(lance->Cooldown, game::Lance::kThrustUntil);
    EXPECT_GE(forwardStrokes, 3) << "stroke after stroke";
    EXPECT_GT(furthest - lowest, 0.6f) << "the lance went out and came back along its own axis";
    EXPECT_FLOAT_EQ(lance->anchorY(), game::Lance::kRest) << "the grip back at rest";
    EXPECT_GT(weaponPosition(Side::Blue).x - startX, 1.0f) << "the push along the aim carried the fighter forward";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}

TEST_F(LanceScenario, TheNextThrustWaitsOutTheCooldown) {
    aimed();
    thrust();
    step(100);
    pushAndFire(Side::Blue, {1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 1) << "still cooling";
    step(100);
    pushAndFire(Side::Blue, {1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 2);
    EXPECT_EQ(lance->Cooldown, game::Lance::kCooldown);
}

// Blue's fighter held where it stands, its lance free, and red held still a little beyond the
// point's reach at rest: only the thrust reaches red.
struct ReachCase {
    const char* name;
    bool thrusts;
};

class LanceReach : public LanceScenario, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(LanceReach, OnlyTheThrustReachesRedJustBeyondThePoint) {
    aimed();
    for (RigidBody* rb : bodies(Side::Blue))
        if (rb != lance->rb) rb->setConstraints(FreezeAll);
    const Vec2 axis = rotate({0, 1}, lance->rb->rotation());
    // The tip at rest (the grip at -0.1), and red's torso a stroke's length beyond it (its arm,
    // reaching out, is nearer).
    const Vec2 point = hand() + axis * (3.6f + 0.1f);
    pinFighter(Side::Red, point + axis * 0.75f - position(part(Side::Red, names(Side::Red).torso)));
    if (GetParam().thrusts) thrust();
    else step(2);
    step(70);
    if (GetParam().thrusts) {
        EXPECT_LT(hp(Side::Red), 1) << "the thrust reached red";
        EXPECT_GE(tally(Side::Blue).hits, 1);
    } else {
        EXPECT_FLOAT_EQ(hp(Side::Red), 1) << "the lance at rest falls short";
    }
}

INSTANTIATE_TEST_SUITE_P(Thrust, LanceReach,
                         ::testing::Values(ReachCase{"Thrusting", true}, ReachCase{"HeldAtRest", false}),
                         [](const auto& c) { return std::string(c.param.name); });
