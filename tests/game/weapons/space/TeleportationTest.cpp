// The move every teleport of the space family makes (Teleportation): the fighter carried as
// one piece, each body keeping its place in it; never landing inside the ground nor through a
// wall on the way; and given back exactly as it was, not "everything below the fighter".
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "game/match/RoundDecided.h"
#include "game/weapons/space/Teleportation.h"
#include "SpaceFixture.h"

using namespace eng;
using game::Teleportation;

namespace {

// The component that makes the moves (the round's state is read through it).
class Mover : public Component {};

class TeleportationTest : public spacetest::SpaceFixture {
protected:
    Mover* owner = nullptr;
    Teleportation move;

    void SetUp() override {
        SpaceFixture::SetUp();
        owner = &scene().createObject("Mover")->addComponent<Mover>();
        commit();
    }
};

void expectShiftedBy(const std::vector<Vec2>& before, const std::vector<Vec2>& after, Vec2 shift) {
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].x - before[i].x, shift.x, 1e-4f) << "body " << i;
        EXPECT_NEAR(after[i].y - before[i].y, shift.y, 1e-4f) << "body " << i;
    }
}

} // namespace

TEST_F(TeleportationTest, EveryBodyMovesByTheSameShiftAndTheFighterIsHeldNonSolid) {
    spacetest::MiniFighter f = fighter(true, {0, 4});
    commit();
    step();
    const std::vector<Vec2> before = f.positions();
    move.reserveFor(*owner, f.root);
    move.begin(f.root, Teleportation::Hold::InPlace);
    EXPECT_FALSE(f.anyColliderEnabled());
    Vec2 used = move.carry({6, 1});
    EXPECT_NEAR(used.x, 6, 1e-5f);
    EXPECT_NEAR(used.y, 1, 1e-5f);
    expectShiftedBy(before, f.positions(), {6, 1});
    step(5);
    expectShiftedBy(before, f.positions(), {6, 1});   // held in place while non-solid
    move.end();
    EXPECT_TRUE(f.everyColliderEnabled());
    for (RigidBody* b : f.bodies) EXPECT_EQ(b->constraints(), unsigned(ConstraintNone));
}

// Where the landing would be, and what the move does about it.
struct Landing {
    const char* name;
    Vec2 feet;                // the fighter stands here
    Vec2 shift;               // the shift asked for
    bool stopAtGround;        // the way is checked
    Vec2 wallCentre, wallSize;   // a wall (zero size: none)
};

class LandingTest : public TeleportationTest, public ::testing::WithParamInterface<Landing> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, LandingTest,
    ::testing::Values(Landing{"IntoTheGroundIsRaised", {0, 3}, {5, -4}, false, {}, {}},
                      Landing{"ThroughAWallStopsShort", {0, 0.05f}, {10, 0}, true, {5, 4}, {1, 8}},
                      Landing{"DeepInsideAWallIsShortened", {0, 0.05f}, {8, 0}, false, {8, 4}, {6, 8}},
                      Landing{"OnTheRoofOfAWallIsRaisedOntoIt", {0, 0.05f}, {8, 0}, false, {8, 0.5f}, {3, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_P(LandingTest, NoBodyEndsInsideTheGroundAndTheFighterStaysInOnePiece) {
    const Landing& c = GetParam();
    ground();
    if (c.wallSize.x > 0) block("Wall", c.wallCentre, c.wallSize);
    spacetest::MiniFighter f = fighter(false, c.feet);
    commit();
    step();
    const std::vector<Vec2> before = f.positions();
    move.reserveFor(*owner, f.root);
    move.begin(f.root, Teleportation::Hold::InPlace);
    const Vec2 used = move.carry(c.shift, {f.torso, c.stopAtGround});
    expectShiftedBy(before, f.positions(), used);
    const PhysicsWorld& world = scene().physics();
    for (RigidBody* b : f.bodies) {
        EXPECT_EQ(world.overlapPoint(b->position(), layerBit(game::layers::Ground), false), nullptr)
            << b->object().name() << " inside the ground at (" << b->position().x << ", " << b->position().y << ")";
    }
    EXPECT_GE(f.leg->position().y - Teleportation::kSoleDepth, -1e-4f) << "the sole is above the ground";
    if (c.stopAtGround) {
        EXPECT_LT(f.torso->position().x, c.wallCentre.x - c.wallSize.x / 2) << "not through the wall";
    }
    move.end();
}

// A landing with the head in the ceiling next to a wall (a portal resting in the arena's top
// corner): the nearest clear place is beyond the wall, outside the arena, where the fighter
// would fall for ever. The fighter comes down short of the ceiling instead, inside.
TEST_F(TeleportationTest, ALandingInTheCeilingIsNotMovedThroughTheWall) {
    ground();
    block("Wall", {-1, 5}, {2, 10});        // x from -2 to 0
    block("Ceiling", {4, 7}, {12, 2});      // y from 6 to 8
    spacetest::MiniFighter f = fighter(false, {6, 0.05f});
    commit();
    step();
    const std::vector<Vec2> before = f.positions();
    move.reserveFor(*owner, f.root);
    move.begin(f.root, Teleportation::Hold::InPlace);
    const Vec2 used = move.carry({-5.7f, 3.15f});   // feet at (0.3, 3.2): the head in the ceiling
    expectShiftedBy(before, f.positions(), used);
    for (RigidBody* b : f.bodies) {
        EXPECT_GT(b->position().x, 0) << b->object().name() << " through the wall, at x " << b->position().x;
        EXPECT_LT(b->position().y, 6) << b->object().name() << " in or above the ceiling, at y " << b->position().y;
    }
    move.end();
}

TEST_F(TeleportationTest, TheEndGivesBackOnlyWhatTheBeginChanged) {
    spacetest::MiniFighter f = fighter(true, {0, 4});
    commit();
    step();
    // Before the move: another component switched the leg's collider off, the opening froze
    // the torso.
    f.colliders[2]->setEnabled(false);
    f.torso->setConstraints(FreezeAll);
    move.reserveFor(*owner, f.root);
    move.begin(f.root, Teleportation::Hold::InPlace);
    move.carry({3, 0});
    // During it: something else holds the head on its x.
    f.head->setConstraints(FreezePositionX);
    move.end(Vec2{0, 2});
    EXPECT_TRUE(f.colliders[0]->enabled());
    EXPECT_TRUE(f.colliders[1]->enabled());
    EXPECT_FALSE(f.colliders[2]->enabled()) << "switched off by someone else: stays off";
    EXPECT_EQ(f.torso->constraints(), unsigned(FreezeAll)) << "the opening freeze is not cancelled";
    EXPECT_EQ(f.head->constraints(), unsigned(FreezePositionX)) << "a change made meanwhile is kept";
    EXPECT_EQ(f.leg->constraints(), unsigned(ConstraintNone));
    EXPECT_NEAR(f.leg->velocity().y, 2, 1e-5f);
}

TEST_F(TeleportationTest, WithoutAGivenVelocityEachBodyGoesOnAsItCameIn) {
    spacetest::MiniFighter f = fighter(true, {0, 4});
    commit();
    step();
    for (RigidBody* b : f.bodies) b->setVelocity({4, -1});
    move.reserveFor(*owner, f.root);
    move.begin(f.root, Teleportation::Hold::InPlace);
    EXPECT_NEAR(f.torso->velocity().x, 0, 1e-5f) << "held";
    move.end();
    for (RigidBody* b : f.bodies) EXPECT_NEAR(b->velocity().x, 4, 1e-4f);
}

TEST_F(TeleportationTest, AFighterGivenBackAfterTheRoundIsDecidedStaysFrozen) {
    spacetest::MiniFighter f = fighter(true, {0, 4});
    commit();
    step();
    move.reserveFor(*owner, f.root);
    move.begin(f.root, Teleportation::Hold::InPlace);
    game::decideRound(*owner);
    move.end(Vec2{0, 3});
    for (RigidBody* b : f.bodies) EXPECT_EQ(b->constraints(), unsigned(FreezeAll));
    EXPECT_TRUE(f.everyColliderEnabled());
}

TEST_F(TeleportationTest, AFighterRootIsTheFirstAncestorThatIsNotABody) {
    spacetest::MiniFighter f = fighter(true, {0, 4});
    SceneObject* hat = scene().createObject("Chapeau", &f.head->object());
    commit();
    EXPECT_EQ(Teleportation::fighterRoot(f.head->object()), f.root);
    EXPECT_EQ(Teleportation::fighterRoot(*hat), f.root) << "a part's own child belongs to the fighter too";
}
