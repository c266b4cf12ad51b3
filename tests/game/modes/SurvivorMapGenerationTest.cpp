// The survival terrain: 1,000 seeds all lay out within the design's bounds (the chain from a
// rising piece at 17.66 to one at 222.34 or more, ending right after it; pads over level
// pieces; platforms in three rows below 240), the copies placed with their rotations, a new
// terrain at every load, and the terrain's release that leaves alone what it did not freeze.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/modes/SurvivalFreeze.h"
#include "game/modes/SurvivorMapGeneration.h"
#include "support/GameFixture.h"

using namespace eng;
using Gen = game::SurvivorMapGeneration;
using Kind = Gen::Kind;

namespace {

std::vector<Gen::Piece> layOut(uint64_t seed) {
    Random random(seed);
    Gen g;
    std::vector<Gen::Piece> pieces;
    g.generate(random, [&](const Gen::Piece& p) { pieces.push_back(p); });
    return pieces;
}

} // namespace

TEST(SurvivorMapGeneration, AThousandSeedsAllLayOutWithinTheBounds) {
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<Gen::Piece> pieces = layOut(seed);
        std::vector<Gen::Piece> ground, platforms;
        for (const Gen::Piece& p : pieces) {
            EXPECT_FLOAT_EQ(p.at.z, 6.1f);
            if (p.kind == Kind::Platform) platforms.push_back(p);
            else if (p.kind != Kind::Pad) ground.push_back(p);
        }
        ASSERT_GE(ground.size(), 3u);
        EXPECT_EQ(ground.front().kind, Kind::Rising);
        EXPECT_FLOAT_EQ(ground.front().at.x, 17.66f);
        EXPECT_EQ(ground.back().kind, Kind::Rising) << "the chain ends right after a rising piece";
        // At 222.34 or beyond; at the furthest a level and a falling piece and the widest gap
        // after one that came just short of 240.
        EXPECT_GE(ground.back().at.x, 222.34f - 1e-3f);
        EXPECT_LT(ground.back().at.x, 240 + 17.66f + 59);
        // The chain's order: rising, level, falling, again, each 17.66 after the last but
        // the gap after a falling piece (30 to 59).
        for (size_t i = 0; i < ground.size(); ++i) {
            EXPECT_FLOAT_EQ(ground[i].at.y, 1.5f);
            EXPECT_EQ(int(ground[i].kind), int(i % 3)) << "piece " << i;
            if (i == 0) continue;
            const float step = ground[i].at.x - ground[i - 1].at.x;
            if (ground[i - 1].kind == Kind::Falling) {
                EXPECT_GE(step, 30 - 1e-3f);
                EXPECT_LE(step, 59 + 1e-3f);
            } else {
                EXPECT_NEAR(step, 17.66f, 1e-3f);
            }
        }
        // Pads: 5.4 over a level piece within 10 of it, or 4.7 over a platform.
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].kind != Kind::Pad) continue;
            ASSERT_GT(i, 0u);
            const Gen::Piece& under = pieces[i - 1];
            ASSERT_TRUE(under.kind == Kind::Level || under.kind == Kind::Platform) << "a pad follows what it is over";
            EXPECT_NEAR(pieces[i].at.y - under.at.y, under.kind == Kind::Level ? 5.4f : 4.7f, 1e-4f);
            EXPECT_LE(std::fabs(pieces[i].at.x - under.at.x), 10 + 1e-4f);
        }
        std::map<float, int> rows;
        for (const Gen::Piece& p : platforms) {
            EXPECT_LT(p.at.x, 240);
            EXPECT_TRUE(p.at.y == 15 || p.at.y == 30 || p.at.y == 45) << p.at.y;
            ++rows[p.at.y];
        }
    }
}

TEST(SurvivorMapGeneration, EveryRowEndsWithItsFirstPositionPast240) {
    Random random(42);
    Gen g;
    g.generate(random, [](const Gen::Piece&) {});
    for (float x : {g.separationEntreElement1, g.separationEntreElement2, g.separationEntreElement3}) EXPECT_GE(x, 240);
    EXPECT_GE(g.separationEntreElement, 240);
}

TEST(SurvivorMapGeneration, ASeedRepeatsItsTerrainAndAnotherSeedMakesAnother) {
    auto xs = [](const std::vector<Gen::Piece>& ps) {
        std::vector<float> out;
        for (const auto& p : ps) out.push_back(p.at.x);
        return out;
    };
    EXPECT_EQ(xs(layOut(7)), xs(layOut(7)));
    EXPECT_NE(xs(layOut(7)), xs(layOut(8)));
}

namespace {

class TerrainTest : public testsupport::GameTest {
protected:
    std::map<std::string, int> made;
    RigidBody* torso = nullptr;
    RigidBody* designed = nullptr;

    Template counted(const char* name) {
        return [this, name](Scene& s, SceneObject* parent) {
            ++made[name];
            return s.createObject(name, parent);
        };
    }
};

} // namespace

// The copies go where the layout says, pads turned a quarter turn; the terrain's release
// gives back only what a survival freeze took: the opening freeze of the fighters and a
// constraint designed into the scene stay (removing every constraint used to undo both).
TEST_F(TerrainTest, TheTerrainPlacesItsCopiesAndLeavesTheOpeningFreezeAlone) {
    SceneObject* t = scene().createObject("Fighter Torso");
    torso = &t->addComponent<RigidBody>();
    torso->setConstraints(FreezeAll);   // the bootstrap's opening freeze
    SceneObject* d = scene().createObject("Designed");
    designed = &d->addComponent<RigidBody>();
    designed->setConstraints(FreezeRotation);
    auto& g = scene().createObject("Terrain")->addComponent<Gen>();
    g.EscalierMonte = counted("EscalierMonte");
    g.EscalierStable = counted("EscalierStable");
    g.EscalierDescend = counted("EscalierDescend");
    g.Propulseur = counted("Propulseur");
    g.Plateform = counted("Plateform");
    scene().commit();
    steps(1);

    EXPECT_GE(made["EscalierMonte"], 3);
    EXPECT_EQ(made["EscalierMonte"], made["EscalierStable"] + 1);
    EXPECT_EQ(made["EscalierStable"], made["EscalierDescend"]);
    EXPECT_GT(made["Plateform"], 0);
    for (SceneObject* o : scene().find("Terrain")->children()) {
        if (o->name() == "Propulseur") EXPECT_NEAR(o->transform().angle(), 90, 1e-3f);
        else EXPECT_NEAR(o->transform().angle(), 0, 1e-3f);
    }
    SceneObject* first = scene().find("EscalierMonte");
    EXPECT_FLOAT_EQ(first->transform().position().x, 17.66f);
    EXPECT_EQ(torso->constraints(), unsigned(FreezeAll));
    EXPECT_EQ(designed->constraints(), unsigned(FreezeRotation));
}
