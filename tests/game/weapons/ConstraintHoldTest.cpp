// A power move's hold on bodies it does not own: it sets what it asks for, and takes off only
// the bits it added, once, and only where nothing else changed the body's constraints since.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/weapons/ConstraintHold.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

class ConstraintHoldTest : public testsupport::GameTest {
protected:
    RigidBody* body(const char* name, unsigned constraints = ConstraintNone) {
        SceneObject* o = scene().createObject(name);
        auto& rb = o->addComponent<RigidBody>();
        o->addComponent<CircleCollider>(0.3f);
        scene().commit();
        rb.setConstraints(constraints);
        return &rb;
    }
    game::ConstraintHold hold;
};

} // namespace

TEST_F(ConstraintHoldTest, ReleaseTakesOffOnlyWhatTheHoldAdded) {
    RigidBody* arm = body("bras");
    RigidBody* torso = body("Corps", FreezeAll);         // the opening freeze
    RigidBody* hand = body("main", FreezePositionX);
    for (RigidBody* rb : {arm, torso, hand}) hold.add(rb, FreezeRotation);
    EXPECT_EQ(arm->constraints(), unsigned(FreezeRotation));
    EXPECT_EQ(hand->constraints(), unsigned(FreezePositionX | FreezeRotation));
    EXPECT_TRUE(hold.holding());
    hold.release();
    EXPECT_EQ(arm->constraints(), unsigned(ConstraintNone));
    EXPECT_EQ(torso->constraints(), unsigned(FreezeAll)) << "the opening freeze stays";
    EXPECT_EQ(hand->constraints(), unsigned(FreezePositionX));
    EXPECT_FALSE(hold.holding());
}

TEST_F(ConstraintHoldTest, AFreezeSetMeanwhileAndASecondReleaseAreLeftAlone) {
    RigidBody* torso = body("Corps");
    hold.add(torso, FreezeRotation);
    hold.add(torso, FreezeRotation);   // held once
    torso->setConstraints(FreezeAll);  // a round end freezes the fighter during the hold
    hold.release();
    EXPECT_EQ(torso->constraints(), unsigned(FreezeAll)) << "the round end's freeze is not the hold's to undo";
    RigidBody* arm = body("bras");
    hold.add(arm, FreezeRotation);
    hold.release();
    arm->setConstraints(FreezeRotation);   // frozen again by someone else
    hold.release();
    EXPECT_EQ(arm->constraints(), unsigned(FreezeRotation)) << "released once";
    hold.add(nullptr, FreezeAll);
    EXPECT_FALSE(hold.holding());
}
