// What keeps a survival run going: the block spawner (a pool made before the first frame, the
// first drop after its delay and one per interval, the first inactive copy each time, nothing
// once every copy is out) and the minions' respawner (more minions up as the score grows, the
// first one waiting in the pool, beside the player within the terrain, none while the run is
// over).
#include <gtest/gtest.h>

#include <cmath>

#include "game/SceneNames.h"
#include "game/match/RoundDecided.h"
#include "game/match/barre.h"
#include "game/modes/Createrrain.h"
#include "game/modes/MinionSpawner.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

class SpawnersTest : public testsupport::GameTest {};

} // namespace

TEST_F(SpawnersTest, BlocksDropFromThePoolAtTheirIntervalUntilEveryCopyIsOut) {
    auto& c = scene().createObject("Createrrain")->addComponent<game::Createrrain>();
    c.bloc = [](Scene& s, SceneObject* parent) { return s.createObject("Bloc", parent); };
    c.MinPosition = 20;
    c.MaxPosition = 230;
    c.hauteurObjectmin = 17;
    c.hauteurObjectmax = 24;
    scene().commit();
    steps(1);
    ASSERT_EQ(c.pool().size(), 3u);
    auto out = [&c] {
        int n = 0;
        for (SceneObject* b : c.pool()) n += b->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(out(), 0) << "made inactive";
    steps(int(5 / 0.02) - 2);
    EXPECT_EQ(out(), 0) << "the first drop waits 5 s";
    steps(3);
    ASSERT_EQ(out(), 1);
    SceneObject* first = c.pool()[0];
    EXPECT_TRUE(first->activeSelf()) << "the first copy in pool order";
    const Vec3 at = first->transform().position();
    EXPECT_GE(at.x, 20);
    EXPECT_LE(at.x, 230);
    EXPECT_GE(at.y, 17);
    EXPECT_LE(at.y, 24);
    EXPECT_EQ(c.blocPoolPosition, at.xy());
    steps(int(10 / 0.02));
    EXPECT_EQ(out(), 2) << "one every 10 s";
    steps(int(20 / 0.02));
    EXPECT_EQ(out(), 3);
    first->setActive(false);
    steps(int(10 / 0.02));
    EXPECT_TRUE(first->activeSelf()) << "a copy back in the pool drops again";
}

namespace {

class SpawnerTest : public testsupport::GameTest {
protected:
    game::MinionSpawner* spawner = nullptr;
    game::barre* bar = nullptr;
    SceneObject* player = nullptr;

    void SetUp() override {
        player = scene().createObject(game::names::Blue.torso);
        player->transform().setPosition({10, 2, 0});
        bar = &scene().createObject("BarreGauche")->addComponent<game::barre>();
        bar->object().setActive(false);
        spawner = &scene().createObject("Minion Spawner")->addComponent<game::MinionSpawner>();
        spawner->score = bar;
        for (int i = 0; i < 6; ++i) {
            SceneObject* m = scene().createObject("Minion " + std::to_string(i + 1));
            m->setActive(false);
            spawner->minions.push_back(m);
        }
        scene().commit();
        steps(1);
    }
    void seconds(double s) { steps(int(s / 0.02 + 0.5)); }
};

} // namespace

TEST_F(SpawnerTest, MoreMinionsComeAsTheScoreGrows) {
    seconds(6);
    EXPECT_EQ(spawner->alive(), spawner->startAlive);
    EXPECT_TRUE(spawner->minions[0]->activeSelf() && spawner->minions[1]->activeSelf()) << "in pool order";
    bar->TimeRecord = 9;   // two more at one for every four points
    seconds(6);
    EXPECT_EQ(spawner->alive(), 4);
    bar->TimeRecord = 100;
    seconds(10);
    EXPECT_EQ(spawner->alive(), 6) << "never more than the pool";
    spawner->minions[2]->setActive(false);   // knocked out and gone
    seconds(spawner->interval + 0.1);
    EXPECT_TRUE(spawner->minions[2]->activeSelf()) << "it comes back";
}

TEST_F(SpawnerTest, MinionsArriveBesideThePlayerOutOfReachAndOnTheTerrain) {
    for (float px : {10.0f, -18.0f, 315.0f}) {
        SCOPED_TRACE("player at " + std::to_string(px));
        player->transform().setPosition({px, 2, 0});
        for (int i = 0; i < 40; ++i) {
            for (SceneObject* m : spawner->minions) m->setActive(false);
            spawner->spawn();
            const float x = spawner->minions[0]->transform().position().x;
            EXPECT_GE(x, spawner->minX);
            EXPECT_LE(x, spawner->maxX);
            EXPECT_GE(std::fabs(x - px), std::min(spawner->spawnDistance, std::fabs(px - spawner->minX))) << x;
            EXPECT_FLOAT_EQ(spawner->minions[0]->transform().position().y, spawner->spawnHeight);
        }
    }
}

TEST_F(SpawnerTest, NothingComesWhileTheRunIsOver) {
    ASSERT_TRUE(game::decideRound(*spawner));
    seconds(6);
    EXPECT_EQ(spawner->alive(), 0);
    game::reopenRound(*spawner);
    seconds(3);
    EXPECT_EQ(spawner->alive(), 2);
}
