// The bombs in the real fight scene: a bomb dropped on the floor burns its whole fuse (the floor
// never shortens it), goes off where it lies and its blast grows one unit a step until it meets
// red, whose bar it takes from; a bomb thrown into red has its fuse run tripled at the contact
// and goes off sooner.
#include <gtest/gtest.h>

#include <vector>

#include "scenarios/WeaponScenario.h"
#include "game/fighters/DestroyerManager.h"
#include "game/weapons/shooters/BombBlastManager.h"
#include "game/weapons/shooters/bomb.h"
#include "game/weapons/shooters/explosion.h"

using namespace eng;
using weaponscenario::Side;

namespace {

constexpr int kFuse = 120;   // the bombs' fuse in the fight (content/weapons/Bombs.cpp)

class BombsScenario : public weaponscenario::WeaponScenario {
protected:
    game::bomb* thrower = nullptr;

    // Blue's bombs, blue held still, and red standing (free to be pushed) `gap` units ahead of
    // blue's torso, without its sword.
    void faceRedAt(float gap) {
        boot({.blue = 15, .red = 1});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        const Vec2 blue = position(part(Side::Blue, names(Side::Blue).torso));
        const Vec2 red = position(part(Side::Red, names(Side::Red).torso));
        for (RigidBody* rb : bodies(Side::Red))
            rb->transform().setPosition(rb->transform().position() + Vec3(blue.x + gap - red.x, 0, 0));
        for (RigidBody* rb : bodies(Side::Blue)) rb->setConstraints(FreezeAll);
        thrower = &driver<game::bomb>(Side::Blue);
        pastTheArming();
    }
    // The bomb the throw sent, once it is out.
    SceneObject* throwTowards(Vec2 aim) {
        const int out = thrower->SuperBullet.inUse();
        pushAndRelease(Side::Blue, aim);
        for (int i = 0; i < 3 && thrower->SuperBullet.inUse() == out; ++i) step(1);
        for (SceneObject* b : thrower->SuperBullet.objects())
            if (b->activeSelf()) return b;
        return nullptr;
    }
};

} // namespace

TEST_F(BombsScenario, OnTheFloorTheFuseRunsItsCourseAndTheBlastGrowsAUnitAStepUntilItMeetsRed) {
    faceRedAt(3.5f);
    SceneObject* thrown = throwTowards({0, -1});
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    auto* fuse = thrown->getComponent<game::DestroyerManager>();
    SceneObject* blast = thrown->getComponent<game::BombBlastManager>()->Explosion;
    int lived = fuse->time;
    Vec2 lastAt = position(*thrown);
    while (thrown->activeSelf() && lived < 2 * kFuse) {
        lastAt = position(*thrown);
        step(1);
        ++lived;
        if (thrown->activeSelf()) ASSERT_EQ(fuse->time, lived) << "nothing but the floor touched it";
    }
    EXPECT_EQ(lived, kFuse) << "a whole fuse";
    ASSERT_TRUE(blast->activeSelf());
    EXPECT_NEAR((position(*blast) - lastAt).magnitude(), 0, 0.2f) << "where the bomb lay";

    auto& grow = *blast->getComponent<game::explosion>();
    const float redBefore = hp(Side::Red);
    std::vector<float> sizes;
    for (int i = 0; i < 18 && !grow.STOP; ++i) {
        step(1);
        sizes.push_back(blast->transform().localScale().x);
    }
    ASSERT_TRUE(grow.STOP) << "it met red";
    ASSERT_GE(sizes.size(), 3u) << "red stood well outside the bomb's first size";
    for (size_t i = 1; i + 1 < sizes.size(); ++i) EXPECT_FLOAT_EQ(sizes[i] - sizes[i - 1], 1) << "step " << i;
    EXPECT_LT(hp(Side::Red), redBefore) << "the blast hit red";
    EXPECT_GE(tally(Side::Blue).hits, 1);
    const float stoppedAt = blast->transform().localScale().x;
    step(5);
    EXPECT_FLOAT_EQ(blast->transform().localScale().x, stoppedAt) << "held where it met red";
}

TEST_F(BombsScenario, ABombThrownIntoRedGoesOffSoonerForEachContact) {
    faceRedAt(2.5f);
    SceneObject* thrown = throwTowards({1, 0.1f});
    ASSERT_NE(thrown, nullptr);
    auto* fuse = thrown->getComponent<game::DestroyerManager>();
    int lived = fuse->time, tripled = 0;
    while (thrown->activeSelf() && lived < kFuse) {
        const int before = fuse->time;
        step(1);
        ++lived;
        if (thrown->activeSelf() && fuse->time > before + 1) {
            // Tripled once for each contact of the step (a head and a torso at once: nine times).
            int factor = fuse->time / (before + 1);
            EXPECT_EQ(fuse->time % (before + 1), 0);
            while (factor % game::BombBlastManager::kFuseFactor == 0) factor /= game::BombBlastManager::kFuseFactor;
            EXPECT_EQ(factor, 1) << fuse->time << " after " << before + 1;
            ++tripled;
        }
    }
    EXPECT_GE(tripled, 1) << "it touched red";
    EXPECT_FALSE(thrown->activeSelf());
    EXPECT_LT(lived, kFuse) << "gone off before its fuse would have run";
}

TEST_F(BombsScenario, BombsThrownIntoTheVoidStillGoOffAndComeBackToTheHand) {
    faceRedAt(3.5f);
    int throws = 0;
    for (int round = 0; round < 6; ++round) {
        SceneObject* thrown = throwTowards({0, 1});
        if (!thrown) {
            step(10);
            continue;
        }
        ++throws;
        // Far above everything, rising: nothing to touch for the whole fuse.
        thrown->transform().setPosition({0, 500, 0});
        thrown->getComponent<RigidBody>()->setVelocity({0, 40});
        step(kFuse + 2);
        EXPECT_FALSE(thrown->activeSelf()) << "throw " << throws << ": gone off after its fuse";
    }
    EXPECT_GT(throws, thrower->SuperBullet.size()) << "more throws than bombs: every one came back";
}
