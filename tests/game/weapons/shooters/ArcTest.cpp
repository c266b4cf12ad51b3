// The bow: an arrow every 50 steps while aimed (the first at once after a longer pause), the
// draw sound 15 steps before each, nothing shot while every arrow is out, the bow's rotation
// held only for the step its arrow leaves, the string hanging straight after a shot and drawn
// to the hand again 30 steps later; the translucent dash and the 201 steps before the next.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/weapons/shooters/Arc.h"
#include "game/weapons/shooters/arrow.h"
#include "game/weapons/shooters/ShooterTest.h"

namespace layers = game::layers;

using namespace eng;
using game::Arc;

namespace {

// The bow's numbers as the design gives them.
namespace design {
// These are written out apart from Arc's own constants, so a changed interval in the bow fails a
// test instead of moving the expectation with it.
constexpr int kShotEvery = 50;
constexpr int kDrawSoundBefore = 15;
constexpr int kStringStraightFor = 30;
constexpr int kGhostSteps = 60;
// Counted from the step of the release, so it includes the 60 ghost steps.
constexpr int kArmAgainAfter = 201;
constexpr float kGhostAlpha = 0.35f;
constexpr Color kBlueReady{0, 0.7f, 1, 1};
} // namespace design

// Puts the bow in a small fighter of torso, forearm and hand, with a pool of arrows. Each test
// calls build() first, since the number of arrows decides when the bow runs out, then drives the
// bow with hold(), release() and frames() and reads the results from the parts kept here.
class ArcTest : public shootertest::ShooterTest {
protected:
    Arc* bow = nullptr;
    RigidBody* bowBody = nullptr;
    SceneObject* torso = nullptr;
    SceneObject* hand = nullptr;
    SpriteRenderer* stave = nullptr;
    LineRenderer* string = nullptr;
    std::vector<SceneObject*> arrows;

    void build(int arrowCount) {
        // The bow and its arrows share this layer. If they collided, an arrow could strike the bow
        // it leaves or another arrow, and the first test counts on none touching anything.
        scene().physics().setLayersCollide(layers::BlueWeapon, layers::BlueWeapon, false);
        SceneObject* root = scene().createObject("Perso");
        torso = scene().createObject("Corps", root);
        torso->setLayer(layers::BlueParts);
        torso->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 2.0f, 0.0f});
        torso->addComponent<BoxCollider>(Vec2{0.3f, 1});
        torso->addComponent<SpriteRenderer>(Shape::rect({0.3f, 1}));
        SceneObject* forearm = scene().createObject("bras", root);
        forearm->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.5f, 0.0f});
        forearm->addComponent<HingeJoint>().setConnectedBody(torso->getComponent<RigidBody>());
        hand = scene().createObject("main 2", root);
        // Away from both ends of the string, so a middle point drawn to the hand can't be mistaken
        // for a straight string.
        hand->transform().setPosition({-0.5f, 0.2f, 0});
        hand->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.3f, 0.0f});

        SceneObject* o = scene().createObject("Arc1", root);
        o->setTag(game::tags::Weapon);
        o->setLayer(layers::BlueWeapon);
        o->transform().setPosition({1, 0, 0});
        // A turn of -90 takes the bow's own +y to the world's +x, so the BulletSpeed of (0, 2) set
        // below sends arrows to the right and the first test checks velocity().x.
        o->transform().setAngle(-90);   // aiming right
        bowBody = &o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.4f, 0.0f});
        o->addComponent<BoxCollider>(Vec2{2, 0.3f});
        stave = &o->addComponent<SpriteRenderer>(Shape::rect({2, 0.2f}));
        string = &o->addComponent<LineRenderer>();
        // Point 1 is the middle: it lies on the AttachFil1 end while the string is straight and on
        // the hand while it is drawn. Point 2 is the AttachFil2 end.
        string->setPositionCount(3);
        bow = &o->addComponent<Arc>();
        bow->leftJoystick = left;
        bow->PlayerParent = root;
        bow->Corps = torso;
        // One forearm fills AvantBras, AvantBras2 and BrasCorrection, so the hinge added to it
        // above is the one the last test reaches through BrasCorrection.
        bow->AvantBras = forearm;
        bow->Bras = hand;
        bow->AvantBras2 = forearm;
        bow->BrasCorrection = forearm;
        bow->gunsprite = stave;
        bow->ArcFil = string;
        bow->AttachFil1 = scene().createObject("AttachFil1", o);
        // With the bow at (1, 0) and turned by -90, the local (-1, -0.3) lands at (0.7, 1) in the
        // world, and the other end's (1, -0.3) at (0.7, -1).
        bow->AttachFil1->transform().setLocalPosition({-1, -0.3f, 0});
        bow->AttachFil2 = scene().createObject("AttachFil2", o);
        bow->AttachFil2->transform().setLocalPosition({1, -0.3f, 0});
        bow->Speed = 2;
        bow->BulletSpeed = {0, 2};
        bow->dash = 30;
        bow->PowerAbility = rt.audio().clip("bowdraw");
        bow->DashSound = rt.audio().clip("bowdash");
        for (int i = 0; i < arrowCount; ++i) {
            SceneObject* a = scene().createObject("Fleche " + std::to_string(i + 1));
            a->setLayer(layers::BlueWeapon);   // the fight's matrix keeps a side's pieces apart
            a->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.1f, 0.0f});
            a->addComponent<BoxCollider>(Vec2{0.1f, 1.4f});
            a->addComponent<game::arrow>().angleRot = 90;
            a->setActive(false);
            bow->SuperBullet.add(a);
            // A second list beside the bow's pool, so a test can look at each arrow's body after
            // it has left.
            arrows.push_back(a);
        }
        scene().commit();
    }
    int arrowsOut() const { return bow->SuperBullet.inUse(); }
};

} // namespace

TEST_F(ArcTest, AimedItShootsEveryFiftyStepsWithTheDrawSoundBeforeAndNothingWhileEveryArrowIsOut) {
    build(3);
    hold({1, 0});
    std::vector<int> shots, draws;
    // Long enough to pass two more cycle ends after the third arrow: with the first shot at step
    // 101 the others leave at 151 and 201, and the cycle ends empty at 251 and 301.
    for (int i = 0; i < 320; ++i) {
        // Both counts are taken before the frame, so a rise after it dates the shot or sound to
        // that very step.
        const int out = arrowsOut(), sounds = played();
        frames(1);
        if (arrowsOut() > out) shots.push_back(bow->timeFirsAtt);
        if (played() > sounds && lastPlayed() == "bowdraw") draws.push_back(bow->timeFirsAtt);
    }
    // The first shot at once once more than 100 steps are fought (the cycle has long run),
    // then one every 50 steps until the three arrows are out.
    const int first = game::WeaponFrame::kArmingSteps + 1;
    EXPECT_EQ(shots, (std::vector<int>{first, first + design::kShotEvery, first + 2 * design::kShotEvery}));
    // With the first shot at 101 these are 136, 186, 236 and 286. The first shot has no draw sound
    // before it, and the next sound, at 336, would fall after the loop.
    EXPECT_EQ(draws, (std::vector<int>{first + design::kShotEvery - design::kDrawSoundBefore,
                                       first + 2 * design::kShotEvery - design::kDrawSoundBefore,
                                       first + 3 * design::kShotEvery - design::kDrawSoundBefore,
                                       first + 4 * design::kShotEvery - design::kDrawSoundBefore}))
        << "the sound plays as the cycle passes 35, shot or not";
    EXPECT_EQ(arrowsOut(), 3) << "none of them touched anything";
    // The last cycle ended at 301, so after 320 steps the wait stands at 19.
    EXPECT_EQ(bow->CoolDownShoot, bow->timeFirsAtt - (first + 4 * design::kShotEvery))
        << "with every arrow out the wait starts again at each 50";
    // The arrows leave along the bow's +y, ahead of it.
    for (SceneObject* a : arrows) EXPECT_GT(a->getComponent<RigidBody>()->velocity().x, 10);
}

TEST_F(ArcTest, TheBowsRotationIsHeldForTheStepItsArrowLeavesOnly) {
    build(1);
    // Set before the shot to show that the bow adds its rotation bit and later removes that bit
    // alone; clearing all constraints would fail the last check.
    bowBody->setConstraints(FreezePositionY);   // someone else's: stays
    hold({1, 0});
    frames(game::WeaponFrame::kArmingSteps + 1);
    ASSERT_EQ(arrowsOut(), 1);
    EXPECT_EQ(bowBody->constraints(), unsigned(FreezePositionY | FreezeRotation));
    frames(1);
    EXPECT_EQ(bowBody->constraints(), unsigned(FreezePositionY));
}

TEST_F(ArcTest, AfterAShotTheStringHangsStraightForThirtyStepsThenIsDrawnToTheHand) {
    build(1);
    hold({1, 0});
    frames(game::WeaponFrame::kArmingSteps + 1);
    ASSERT_EQ(arrowsOut(), 1);
    auto point = [&](int i) { return string->getPosition(i).xy(); };
    // Taken in the step of the shot. The later checks read the ends afresh, because the bow is a
    // moving body and the string goes with it.
    const Vec2 top = bow->AttachFil1->transform().position().xy();
    EXPECT_EQ(point(1), top) << "straight: the middle point on an end";
    EXPECT_EQ(point(2), bow->AttachFil2->transform().position().xy());
    // Stops one step short, so the pair of checks pins the change to the 30th step after the shot,
    // not merely to some step before it.
    frames(design::kStringStraightFor - 1);
    EXPECT_EQ(point(1), bow->AttachFil1->transform().position().xy()) << "still straight";
    frames(1);
    EXPECT_EQ(point(1), hand->transform().position().xy()) << "drawn to the hand";
    EXPECT_FLOAT_EQ(string->getPosition(1).z, Arc::kStringZ);
    release();
    frames(1);
    EXPECT_EQ(point(1), bow->AttachFil1->transform().position().xy()) << "let go: straight again";
}

TEST_F(ArcTest, TheDashMakesAGhostForSixtyStepsAndTheBowMayArmAgain201StepsLater) {
    build(1);
    // The arming steps pass with the stick untouched, so the short aim and release that follow are
    // enough to set off the dash.
    frames(game::WeaponFrame::kArmingSteps + 1);
    hold({1, 0});
    frames(2);
    release();
    // Read between the release and its step, so the difference below holds the change of that one
    // step.
    const Vec2 before = torso->getComponent<RigidBody>()->velocity();
    frames(1);
    EXPECT_EQ(bow->CooldownUlt, Arc::kUltRecovery);
    EXPECT_GT(torso->getComponent<RigidBody>()->velocity().x - before.x, 10) << "thrown along the aim";
    EXPECT_EQ(lastPlayed(), "bowdash");
    EXPECT_EQ(stave->color, Arc::kDashing);
    EXPECT_EQ(torso->layer(), layers::Untouchable);
    EXPECT_FLOAT_EQ(torso->getComponent<SpriteRenderer>()->color.a, design::kGhostAlpha);
    EXPECT_EQ(bow->gameObject()->layer(), layers::BlueWeapon) << "the bow is not part of the ghost";
    // 59 steps after the dash the torso is still a ghost; the 60th gives back its layer and its
    // full alpha.
    frames(design::kGhostSteps - 1);
    EXPECT_EQ(torso->layer(), layers::Untouchable);
    frames(1);
    EXPECT_EQ(torso->layer(), layers::BlueParts);
    EXPECT_FLOAT_EQ(torso->getComponent<SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(stave->color, Arc::kDashing) << "black until it may arm again";

    // A release before then is nothing.
    hold({1, 0});
    frames(2);
    release();
    frames(1);
    // 60 ghost steps and the 3 of this second aim and release have run off the counter. A second
    // dash would have put it back to kUltRecovery.
    EXPECT_EQ(bow->CooldownUlt, Arc::kUltRecovery - design::kGhostSteps - 3);
    // 201 - 60 - 3 - 1 = 137 more steps make 200 since the dash, the last one still black; the
    // next is the 201st.
    frames(design::kArmAgainAfter - design::kGhostSteps - 3 - 1);
    EXPECT_EQ(stave->color, Arc::kDashing);
    frames(1);
    EXPECT_EQ(stave->color, design::kBlueReady);
}

TEST_F(ArcTest, TheBowArmsElbowIsHeldStraightFromTheStart) {
    build(1);
    frames(1);
    // build() adds this hinge without setting limits, so the ones found after a single step, with
    // the stick never touched, come from the bow's start.
    auto* elbow = bow->BrasCorrection->getComponent<HingeJoint>();
    EXPECT_TRUE(elbow->useLimits());
    EXPECT_FLOAT_EQ(elbow->limits().min, -1);
    EXPECT_FLOAT_EQ(elbow->limits().max, 1);
}
