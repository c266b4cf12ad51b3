// The portals (PortalController): the closed look while the partner is not out; a fighter's
// part entering an open portal carries the whole fighter to the partner, each body keeping its
// place in it, non-solid until the 9th step after the move; marker objects pass alone; the
// re-entry blocks; the lifetime, held during a teleport; one sound per teleport; and the
// fighter given back exactly as it was.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/match/RoundDecided.h"
#include "game/weapons/space/PortalController.h"
#include "game/weapons/space/TelepoterManager.h"
#include "SpaceFixture.h"

using namespace eng;
using game::PortalController;

namespace {

constexpr Vec2 kA{-5, 2}, kB{5, 2};

class PortalControllerTest : public spacetest::SpaceFixture {
protected:
    PortalController* a = nullptr;
    PortalController* b = nullptr;
    spacetest::MiniFighter red;

    PortalController& portal(const char* name, Vec2 at) {
        SceneObject* o = scene().createObject(name);
        o->transform().setPosition({at.x, at.y, 0});
        RigidBody::Def def;
        def.gravityScale = 0;
        o->addComponent<RigidBody>(def);
        o->addComponent<CircleCollider>(1.0f).setTrigger(true);
        SceneObject* closed = scene().createObject("Portal Fermer", o);
        auto& c = o->addComponent<PortalController>();
        c.PortalFermer = closed;
        c.timeToDesactive = 600;
        c.PowerAbility1 = rt.audio().clip("portalwarp");
        return c;
    }
    // Both portals out and open (past their opening block), red standing far from both.
    void SetUp() override {
        SpaceFixture::SetUp();
        a = &portal("Portal A", kA);
        b = &portal("Portal B", kB);
        a->AutrePortal = &b->object();
        b->AutrePortal = &a->object();
        red = fighter(true, {-15, 0});
        commit();
        step(PortalController::kOpeningSteps + 1);
        ASSERT_EQ(a->TimeRecup, 0);
    }
    // Puts red's torso at `at` (its other parts keep their places around it).
    void redTorsoTo(Vec2 at) {
        const Vec2 by = at - red.torso->position();
        for (RigidBody* body : red.bodies) {
            Vec3 p = body->transform().position();
            body->transform().setPosition({p.x + by.x, p.y + by.y, 0});
        }
    }
    void redTorsoIntoA() { redTorsoTo(kA); }
};

} // namespace

TEST_F(PortalControllerTest, TheClosedLookShowsExactlyWhileThePartnerIsOut) {
    step();
    EXPECT_FALSE(a->PortalFermer->activeSelf());
    b->object().setActive(false);
    step();
    EXPECT_TRUE(a->PortalFermer->activeSelf());
    b->object().setActive(true);
    step();
    EXPECT_FALSE(a->PortalFermer->activeSelf());
}

TEST_F(PortalControllerTest, AFighterCarriedThroughKeepsItsShapeAndIsSolidAgainInTheNinthStep) {
    redTorsoIntoA();
    const std::vector<Vec2> before = red.positions();
    const int soundsBefore = sounds();
    step();
    // Every body moved by the portals' distance: at B, each in its place around the torso.
    const std::vector<Vec2> after = red.positions();
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].x - before[i].x, kB.x - kA.x, 1e-3f) << red.bodies[i]->object().name();
        EXPECT_NEAR(after[i].y - before[i].y, kB.y - kA.y, 1e-3f) << red.bodies[i]->object().name();
    }
    EXPECT_NEAR(red.torso->position().x, kB.x, 1e-3f);
    EXPECT_EQ(a->ParentStick, red.root);
    EXPECT_EQ(sounds() - soundsBefore, 1) << "one teleport, one sound, not one per body part";
    EXPECT_EQ(a->TimeRecup, PortalController::kFighterBlock);
    EXPECT_EQ(b->TimeRecup, PortalController::kFighterBlock);
    EXPECT_EQ(a->TimeUndoRotation, PortalController::kTeleportSteps);
    EXPECT_FALSE(red.anyColliderEnabled());
    step(8);
    EXPECT_FALSE(red.anyColliderEnabled()) << "still non-solid 8 steps after the move";
    step();
    EXPECT_TRUE(red.everyColliderEnabled()) << "solid again in the 9th step";
    for (RigidBody* body : red.bodies) EXPECT_EQ(body->constraints(), unsigned(ConstraintNone));
}

TEST_F(PortalControllerTest, APortalWhosePartnerIsNotOutCarriesNothing) {
    b->object().setActive(false);
    step();
    redTorsoIntoA();
    const Vec2 torso = red.torso->position();
    step(3);
    EXPECT_NEAR(red.torso->position().x, torso.x, 1e-3f);
    EXPECT_TRUE(red.everyColliderEnabled());
    EXPECT_EQ(a->TimeRecup, 0);
}

TEST_F(PortalControllerTest, AfterAFighterBothPortalsIgnoreEverythingForFiftySteps) {
    redTorsoIntoA();
    step();
    ASSERT_NEAR(red.torso->position().x, kB.x, 1e-3f);
    step(12);   // solid again, standing in B
    // Red steps out of B and into it again: still blocked.
    redTorsoTo({kB.x + 5, kB.y});
    step();
    redTorsoTo(kB);
    step();
    EXPECT_NEAR(red.torso->position().x, kB.x, 1e-2f) << "not carried back within the block";
    EXPECT_GT(b->TimeRecup, 0);
}

TEST_F(PortalControllerTest, AnObjectWithAnEnabledMarkerPassesAloneAndBlocksOnlyThePartner) {
    SceneObject* crate = scene().createObject("Caisse");
    crate->transform().setPosition({-12, 2, 0});
    RigidBody::Def def;
    def.gravityScale = 0;
    auto& body = crate->addComponent<RigidBody>(def);
    crate->addComponent<BoxCollider>(Vec2{0.5f, 0.5f});
    crate->addComponent<game::TelepoterManager>();
    commit();
    step();
    crate->transform().setPosition({kA.x, kA.y, 0});
    step(2);   // the enter, then the move in the physics step
    EXPECT_NEAR(body.position().x, kB.x, 1e-3f);
    EXPECT_NEAR(body.position().y, kB.y, 1e-3f);
    EXPECT_EQ(b->TimeRecup, PortalController::kSingleBodyBlock - 1);
    EXPECT_EQ(a->TimeRecup, 0) << "only the partner is blocked";
    EXPECT_EQ(body.constraints(), unsigned(ConstraintNone)) << "its constraints as they were";
}

TEST_F(PortalControllerTest, AnObjectWithADisabledMarkerIsNeitherABodyNorAFighterPart) {
    // A body on red's own layer, under its own root, that carries a disabled marker.
    SceneObject* root = scene().createObject("Axe Root");
    SceneObject* axe = scene().createObject("Axe", root);
    axe->setLayer(game::layers::RedParts);
    axe->transform().setPosition({-12, 2, 0});
    RigidBody::Def def;
    def.gravityScale = 0;
    auto& body = axe->addComponent<RigidBody>(def);
    axe->addComponent<BoxCollider>(Vec2{0.5f, 0.5f});
    axe->addComponent<game::TelepoterManager>().setEnabled(false);
    commit();
    step();
    axe->transform().setPosition({kA.x, kA.y, 0});
    step(2);
    EXPECT_NEAR(body.position().x, kA.x, 1e-3f) << "not moved";
    EXPECT_TRUE(axe->getComponent<BoxCollider>()->enabled()) << "not treated as a fighter's part";
    EXPECT_EQ(a->TimeRecup, 0);
    EXPECT_EQ(b->TimeRecup, 0);
}

TEST_F(PortalControllerTest, APortalRetiresAfterItsTimeButNeverInTheMiddleOfATeleport) {
    a->timeToDesactive = a->time + 3;
    redTorsoIntoA();
    step();
    ASSERT_EQ(a->TimeUndoRotation, PortalController::kTeleportSteps);
    step(5);
    EXPECT_TRUE(a->object().activeSelf()) << "held while it carries red";
    step(6);
    EXPECT_TRUE(red.everyColliderEnabled());
    EXPECT_FALSE(a->object().activeSelf()) << "gone once the teleport is over";
    EXPECT_EQ(a->time, 0);
}

TEST_F(PortalControllerTest, APortalJustPutOutDoesNotCarryWhatItStartsIn) {
    b->object().setActive(false);
    step();
    redTorsoIntoA();
    step(2);
    // B comes out on top of red's torso at A's side... and A is re-opened where red stands.
    a->object().setActive(false);
    b->object().setActive(true);
    a->object().setActive(true);
    step();
    EXPECT_LT(red.torso->position().x, 0) << "a portal put out on a fighter does not carry it off at once";
    EXPECT_GT(a->TimeRecup, 0);
}

TEST_F(PortalControllerTest, TheFighterIsGivenBackAsItWasNotClearedAndEnabledWholesale) {
    // Before: another component switched the head's collider off; the torso is frozen.
    red.colliders[1]->setEnabled(false);
    red.torso->setConstraints(FreezeAll);
    redTorsoIntoA();
    step();
    ASSERT_NEAR(red.torso->position().x, kB.x, 1e-3f);
    step(9);
    EXPECT_TRUE(red.colliders[0]->enabled());
    EXPECT_FALSE(red.colliders[1]->enabled()) << "not re-solidified by the portal";
    EXPECT_EQ(red.torso->constraints(), unsigned(FreezeAll)) << "its freeze is not cancelled";
    EXPECT_EQ(red.leg->constraints(), unsigned(ConstraintNone));
}

TEST_F(PortalControllerTest, AFighterGivenBackAfterTheRoundIsDecidedStaysFrozen) {
    redTorsoIntoA();
    step();
    game::decideRound(*a);
    step(9);
    EXPECT_TRUE(red.everyColliderEnabled());
    for (RigidBody* body : red.bodies) EXPECT_EQ(body->constraints(), unsigned(FreezeAll));
}

TEST_F(PortalControllerTest, APortalSwitchedOffDuringATeleportGivesTheFighterBack) {
    redTorsoIntoA();
    step();
    ASSERT_FALSE(red.anyColliderEnabled());
    a->object().setActive(false);
    EXPECT_TRUE(red.everyColliderEnabled());
    for (RigidBody* body : red.bodies) EXPECT_EQ(body->constraints(), unsigned(ConstraintNone));
}
