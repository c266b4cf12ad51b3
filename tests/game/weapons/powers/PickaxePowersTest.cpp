// The pickaxe's power objects on their own: the piston's stroke (out in its steps, held, back,
// then still; again from the start each time it is put down) and the TNT's fuse (it blows at
// the first touch of the other side only, or when the fuse has burnt down, the blast put where
// it blew; a stick thrown again burns its whole fuse again).
#include <gtest/gtest.h>

#include "engine/core/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/weapons/powers/Dynamite.h"
#include "game/weapons/powers/PistonRam.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

class PistonRamTest : public testsupport::GameTest {};

TEST_F(PistonRamTest, TheStrokeGoesOutHoldsAndComesBack) {
    SceneObject* o = scene().createObject("Piston");
    auto& piston = o->addComponent<game::PistonRam>();
    piston.reach = 2.4f;
    piston.outSteps = 5;
    piston.holdSteps = 8;
    piston.backSteps = 14;
    struct Case {
        int step;
        float out;
    };
    // Worked through with these settings: 5 steps out give 2.4 / 5 = 0.48 a step, so step 4 stands
    // at 1.92 and step 5 at the full 2.4. The hold of 8 lasts through step 13. The way back takes
    // 14, so step 20 is halfway at 1.2 and step 27 is in again. A step below zero or past the end
    // gives 0, never a negative or overshooting reach.
    for (const Case c : {Case{0, 0}, {1, 0.48f}, {4, 1.92f}, {5, 2.4f}, {12, 2.4f}, {13, 2.4f}, {20, 1.2f}, {27, 0}, {40, 0}, {-3, 0}})
        EXPECT_NEAR(piston.extension(c.step), c.out, 1e-4f) << "step " << c.step;
}

TEST_F(PistonRamTest, TheRamStrikesDownTheHousingAndStartsAgainWhenPutDownAgain) {
    scene().physics().setGravity({});
    SceneObject* housing = scene().createObject("Piston");
    SceneObject* ramObject = scene().createObject("Ram", housing);
    RigidBody::Def def{BodyType::Kinematic, 1};
    auto& ram = ramObject->addComponent<RigidBody>(def);
    auto& piston = housing->addComponent<game::PistonRam>();
    piston.ram = &ram;
    housing->transform().setPosition({3, 1, 0});
    scene().commit();
    // The stroke runs on the component's own default counts here, so the wait is taken from
    // outSteps and not written as a number.
    steps(piston.outSteps + 1);
    EXPECT_NEAR(ramObject->transform().position().y, 1 - piston.reach, 0.05f) << "out along the housing's -y";
    EXPECT_NEAR(ramObject->transform().position().x, 3, 0.05f);
    steps(40);
    EXPECT_NEAR(ramObject->transform().position().y, 1, 0.05f) << "back in and still";
    // No step runs between the switching and the check, so the count has to be reset by the
    // switching itself.
    housing->setActive(false);
    housing->setActive(true);
    EXPECT_EQ(piston.stepsIn(), 0) << "a new stroke";
}

class DynamiteTest : public testsupport::GameTest {
protected:
    SceneObject* stick = nullptr;
    SceneObject* blast = nullptr;
    game::Dynamite* tnt = nullptr;
    static constexpr int kEnemy = 11, kGround = 0;

    void SetUp() override {
        // The blast starts switched off and away from the stick, so both its activation and its
        // move to (4, 2) can be seen.
        blast = scene().createObject("Blast");
        blast->setActive(false);
        stick = scene().createObject("Tnt");
        tnt = &stick->addComponent<game::Dynamite>();
        tnt->fuseSteps = 45;
        tnt->blast = blast;
        // One layer only in the mask: a touch by layer 11 matches, one by layer 0 does not.
        tnt->blowsOn = layerBit(kEnemy);
        stick->transform().setPosition({4, 2, 0});
        scene().commit();
    }
    // Calls the collision handler directly with only gameObject filled in. The stick needs no body
    // or collider for this, and the result can be checked without running a step.
    void touch(int layer) {
        SceneObject* other = scene().createObject("Other");
        other->setLayer(layer);
        Collision c;
        c.gameObject = other;
        tnt->onCollisionEnter(c);
    }
};

TEST_F(DynamiteTest, TheGroundBouncesItAndTheOtherSideBlowsIt) {
    touch(kGround);
    EXPECT_TRUE(stick->activeSelf()) << "the ground only bounces it";
    EXPECT_FALSE(blast->activeSelf());
    touch(kEnemy);
    EXPECT_FALSE(stick->activeSelf());
    ASSERT_TRUE(blast->activeSelf());
    EXPECT_EQ(blast->transform().position(), Vec3(4, 2, 0)) << "the blast is where it blew";
}

TEST_F(DynamiteTest, TheFuseBurnsDownAndBurnsItsWholeLengthAgainWhenThrownAgain) {
    steps(44);
    EXPECT_TRUE(stick->activeSelf());
    steps(1);
    EXPECT_FALSE(stick->activeSelf()) << "blown when its 45 steps are burnt";
    EXPECT_TRUE(blast->activeSelf());
    // Put out by hand, because switching the stick on again is only about the fuse.
    blast->setActive(false);
    stick->setActive(true);
    EXPECT_TRUE(tnt->lit());
    // The same 44 + 1 split as above: a fuse that kept its old count would blow long before the
    // 44th step.
    steps(44);
    EXPECT_TRUE(stick->activeSelf()) << "the fuse starts again";
    steps(1);
    EXPECT_FALSE(stick->activeSelf());
}

} // namespace
