// How the hook hangs in the hand: held by its hinge while stowed, let go while the rope is out,
// and back at the hand, moving with it and held again, once it is stowed.
#include <gtest/gtest.h>

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/weapons/space/GrappinHold.h"
#include "game/weapons/space/grappin.h"
#include "LineWeaponFixture.h"

using namespace eng;

namespace {

// The hook, its hinge and its rope are built by hand around the fixture's arm, so that GrappinHold
// is tested through its two links alone: the hook it watches and the hinge it switches.
class GrappinHoldTest : public linetest::LineWeaponTest {
protected:
    game::grappin* hook = nullptr;
    SceneObject* hookObject = nullptr;
    HingeJoint* hinge = nullptr;

    void SetUp() override {
        LineWeaponTest::SetUp();
        placeArm({2, 1});
        hookObject = body("Grappin1", {2, 1});
        hinge = &hookObject->addComponent<HingeJoint>();
        // The arm is kinematic, so the hinge pulls the hook along without the hook's weight ever
        // moving the hand.
        hinge->setConnectedBody(armBody);
        SceneObject* ropeObject = scene().createObject("Fil Du Grappin", hookObject);
        auto& rope = ropeObject->addComponent<LineRenderer>();
        rope.points = {{}, {}};
        ropeObject->setActive(false);
        hook = &hookObject->addComponent<game::grappin>();
        hook->leftJoystick = left;
        hook->bras = arm;
        hook->filDuGrappin = &rope;
        hook->shoot = 10;
        auto& hold = hookObject->addComponent<game::GrappinHold>();
        hold.hook = hook;
        hold.hold = hinge;
        scene().commit();
        steps(110);
    }
};

} // namespace

TEST_F(GrappinHoldTest, TheThrowLetsGoOfTheHandAndTheStowPutsTheHookBackInIt) {
    EXPECT_TRUE(hinge->enabled()) << "held while stowed";
    pushAndRelease({1, 0});
    ASSERT_FALSE(hook->isGrab);
    // Read straight after the release step, with no step between, so a hinge let go one step late
    // fails here.
    EXPECT_FALSE(hinge->enabled()) << "let go in the throw's step";
    steps(20);
    EXPECT_GT(distance(hookObject->transform().position().xy(), armAt()), 5.0f) << "flown free of the hand";

    // The hand is set moving before the stow; with a resting hand, a hook merely dropped at rest
    // would pass the speed check too.
    armBody->setVelocity({1.5f, 0});
    while (!hook->isGrab) steps(1);
    steps(1);
    EXPECT_TRUE(hinge->enabled()) << "held again";
    // At 1.5 units a second and 0.02 s a step the hand moves 0.03 a step, so 0.1 allows about
    // three steps of lag.
    EXPECT_LT(distance(hookObject->transform().position().xy(), armAt()), 0.1f) << "back at the hand";
    EXPECT_NEAR(hookObject->getComponent<RigidBody>()->velocity().x, 1.5f, 0.3f) << "moving as the hand moves";
}
