// Sword duels in the real fight scene, two players on scripted sticks: a dash into the other
// head, a fighter pushed onto the spikes, the next round's score, and a long AI duel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/match/GameManager.h"
#include "game/match/barre.h"
#include "game/match/endgame.h"
#include "game/weapons/Sword.h"
#include "game/weapons/WeaponFrame.h"
#include "game/weapons/WeaponManager.h"
#include "support/GameFixture.h"

namespace names = game::names;
namespace tags = game::tags;

using namespace eng;

namespace {

constexpr int kSpikeArena = 0;   // flat ground with a row of spikes at each end

class Duel : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;

    void SetUp() override { content::registerScenes(rt); }

    void start(bool healthBars, bool onePlayer = false, int aiLevel = 1, int blue = 1, int red = 1) {
        content::FightSetup s;
        s.onePlayer = onePlayer;
        s.aiLevel = aiLevel;
        s.weaponBlue = blue;
        s.weaponRed = red;
        s.map = kSpikeArena;
        s.healthBars = healthBars;
        content::startFight(rt, s);
        frames(2);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
        gm = game::GameManager::instance;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    void stick(int side, Vec2 direction, bool held) { rt.input().setDeviceStick(side, {direction, held}); }
    game::barre& bar(const char* name) { return *scene().findIncludingInactive(name)->getComponent<game::barre>(); }
    std::vector<RigidBody*> bodiesOf(const char* root) {
        return scene().find(root)->getComponentsInChildren<RigidBody>();
    }
    std::string endText() {
        SceneObject* msg = scene().findIncludingInactive(names::EndMessage);
        return msg->children().front()->getComponent<TextMesh>()->text;
    }
};

} // namespace

TEST_F(Duel, ABlueSwordDashIntoTheRedHeadTakesDamageOverOnePointTwo) {
    start(true);
    game::barre& red = bar(names::Red.healthBar);
    ASSERT_TRUE(red.object().activeInHierarchy()) << "health bars are on";
    // Red stands still as a target, without its own sword in the way.
    scene().find("Sword2")->setActive(false);
    frames(60);   // past the opening freeze
    // Within a dash's reach (about 7 units of travel) of blue.
    for (RigidBody* rb : bodiesOf(names::Red.root)) {
        rb->transform().setPosition(rb->transform().position() + Vec3(-6, 0, 0));
        rb->setConstraints(FreezeAll);
    }
    SceneObject* blade = scene().find("Sword1");
    auto* sword = blade->getComponent<game::Sword>();
    auto* hits = blade->getComponent<game::WeaponCollisionManager>();
    frames(200);
    ASSERT_LE(sword->Propulsion, game::Sword::kGaugeFull) << "the gauge is full";

    // Aim from the blade at the red head, then let go.
    Vec2 head = scene().find(names::Red.head)->transform().position().xy();
    for (int i = 0; i < 4; ++i) {
        Vec2 aim = (head - blade->transform().position().xy()).normalized();
        stick(0, aim, true);
        frames(1);
    }
    stick(0, {}, false);
    std::vector<float> falls;
    float last = red.Hp;
    for (int i = 0; i < 90 && falls.empty(); ++i) {
        frames(1);
        if (red.Hp != last) falls.push_back(last - red.Hp);
        last = red.Hp;
    }
    EXPECT_GT(sword->RecupHit, 0) << "the release started a dash";
    ASSERT_FALSE(falls.empty()) << "the dash reached red";
    EXPECT_NEAR(falls.front(), hits->DAMAGE / 1.2f, 1e-5f) << "the first hit was on the head";
    EXPECT_GT(red.Hp, 0) << "decisive, not instant";
}

TEST_F(Duel, RedPushedOntoTheSpikesLosesTheRoundAndTheScoreCarriesOver) {
    start(false);
    frames(60);
    // Lift the red fighter over the right-hand spikes and let it fall.
    Vec3 shift = Vec3(14.8f, 3.0f, 0) - scene().find(names::Red.torso)->transform().position();
    for (RigidBody* rb : bodiesOf(names::Red.root)) {
        rb->transform().setPosition(rb->transform().position() + shift);
        rb->setVelocity({});
    }
    for (int i = 0; i < 150 && gm->GaucheVictory == 0; ++i) frames(1);
    EXPECT_EQ(gm->GaucheVictory, 1);
    EXPECT_EQ(gm->DroiteVictory, 0);
    EXPECT_EQ(gm->nombreParty, 1);
    EXPECT_EQ(endText(), "player 1 wins!");
    EXPECT_EQ(scene().find(names::Red.head)->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));

    int loads = rt.scenes().loadCount();
    frames(200);
    EXPECT_EQ(rt.scenes().loadCount(), loads + 1) << "the fight scene reloads for the next round";
    frames(2);
    EXPECT_EQ(scene().find("ScoreGauche")->getComponent<Text>()->text, "1");
    EXPECT_EQ(scene().find("ScoreDroite")->getComponent<Text>()->text, "0");
    EXPECT_EQ(gm->GaucheVictory, 1);
}

TEST_F(Duel, AnAiDuelDecidesRoundsOnItsOwn) {
    start(true, true, 9);
    stick(0, {1, 0}, true);
    int rounds = 0;
    for (int i = 0; i < 6000 && rounds < 2; ++i) {
        frames(1);
        // Blue swings back and forth.
        if (i % 50 == 0) stick(0, {i % 100 == 0 ? 1.0f : -1.0f, 0.3f}, true);
        rounds = gm->GaucheVictory + gm->DroiteVictory;
    }
    EXPECT_GE(rounds, 1) << "a round against the AI ends by itself";
}

TEST_F(Duel, EveryWeaponOfTheCatalogueHangsReadyOnBothFighters) {
    start(true, false, 1, 0, 0);   // random sides: every weapon object is kept until the picks
    auto* wm = scene().findObjectOfType<game::WeaponManager>(true);
    ASSERT_NE(wm, nullptr);
    for (int n = 1; n <= game::WeaponManager::kWeaponCount; ++n) {
        const game::WeaponManager::Row& row = game::WeaponManager::row(n);
        for (int side = 0; side < 2; ++side) {
            for (auto slot : side == 0 ? row.blue : row.red) {
                if (!slot) continue;
                SceneObject* o = wm->*slot;
                SCOPED_TRACE("weapon " + std::to_string(n) + (side ? " red " : " blue ") + (o ? o->name() : "?"));
                ASSERT_NE(o, nullptr);
                EXPECT_EQ(o->parent()->name(), side ? names::Red.root : names::Blue.root);
                EXPECT_TRUE(o->compareTag(tags::Weapon));
                EXPECT_NE(o->getComponent<RigidBody>(), nullptr);
                EXPECT_NE(o->getComponent<Collider>(), nullptr);
                auto* hinge = o->getComponent<HingeJoint>();
                ASSERT_NE(hinge, nullptr);
                EXPECT_NE(hinge->connectedBody(), nullptr);
                auto* hit = o->getComponent<game::WeaponCollisionManager>();
                ASSERT_NE(hit, nullptr);
                EXPECT_NE(hit->AutreJoueur, nullptr);
                EXPECT_EQ(hit->BlueObject, side == 0);
                auto* drive = o->getComponent<game::WeaponFrame>();
                ASSERT_NE(drive, nullptr);
                EXPECT_EQ(drive->PlayerOneOrTwo, side == 1);
                bool chosen = (side == 0 ? wm->Choose1 : wm->Choose2) == n - 1;
                EXPECT_EQ(o->activeSelf(), chosen);
            }
        }
    }
}

TEST_F(Duel, EachWeaponFightsARoundWithoutTrouble) {
    for (int n = 1; n <= game::WeaponManager::kWeaponCount; ++n) {
        SCOPED_TRACE("weapon " + std::to_string(n));
        start(true, true, 5, n, n % game::WeaponManager::kWeaponCount + 1);
        stick(0, {1, 0.2f}, true);
        for (int i = 0; i < 200; ++i) {
            if (i % 40 == 0) stick(0, {i % 80 == 0 ? 1.0f : -1.0f, 0.3f}, i % 120 < 100);
            frames(1);
        }
        EXPECT_EQ(scene().buildIndex(), content::kFightScene);
        SceneObject* blueRoot = scene().find(names::Blue.root);
        ASSERT_NE(blueRoot, nullptr);
        EXPECT_TRUE(std::isfinite(blueRoot->transform().position().x));
        for (RigidBody* rb : bodiesOf(names::Blue.root)) EXPECT_TRUE(std::isfinite(rb->position().x));
    }
}

TEST_F(Duel, EveryArenaEndsRoundsOnItsKnockoutZones) {
    for (int map = 0; map < 32; ++map) {
        if (map == 21) continue;   // builds no arena
        SCOPED_TRACE("arena " + std::to_string(map));
        content::FightSetup s;
        s.onePlayer = false;
        s.map = map;
        content::startFight(rt, s);
        frames(3);
        std::vector<game::endgame*> zones = scene().findObjectsOfType<game::endgame>();
        // Arena 22 is the closed ring: nothing knocks out there, its rounds end on the health
        // bars, which a fight on it always has.
        EXPECT_EQ(zones.empty(), map == 22);
        for (game::endgame* z : zones) EXPECT_NE(z->getComponent<Collider>(), nullptr) << z->object().name();
    }
}
