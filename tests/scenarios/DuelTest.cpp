// Duels in the real fight scene, two players on scripted sticks: a fighter pushed onto the
// spikes, the next round's score, a long AI duel, every weapon and arena (the sword's dash is
// in weapons/SwordScenarioTest.cpp).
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
#include "game/weapons/melee/Boot.h"
#include "game/weapons/melee/Sword.h"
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

// Each row of the catalogue, chosen by both sides, hangs ready on both fighters: its objects
// under their fighter, weapon parts with bodies, colliders, joints and hits wired to the other
// side, one driver per side that runs (a row of two objects fires its power once; the second
// boot carries a switched-off one, to be known as a boot), and no other row is built at all.
TEST_F(Duel, EveryWeaponOfTheCatalogueHangsReadyOnBothFighters) {
    for (int n = 1; n <= game::WeaponManager::kWeaponCount; ++n) {
        start(true, false, 1, n, n);
        auto* wm = scene().findObjectOfType<game::WeaponManager>(true);
        ASSERT_NE(wm, nullptr);
        for (int m = 1; m <= game::WeaponManager::kWeaponCount; ++m) {
            const game::WeaponManager::Row& row = game::WeaponManager::row(m);
            for (int side = 0; side < 2; ++side) {
                int drivers = 0;
                for (auto slot : side == 0 ? row.blue : row.red) {
                    if (!slot) continue;
                    SceneObject* o = wm->*slot;
                    SCOPED_TRACE("weapon " + std::to_string(m) + (side ? " red " : " blue ") + (o ? o->name() : "?"));
                    if (m != n) {
                        EXPECT_EQ(o, nullptr) << "a row no side uses is not built";
                        continue;
                    }
                    ASSERT_NE(o, nullptr);
                    EXPECT_TRUE(o->activeSelf());
                    EXPECT_EQ(o->parent()->name(), side ? names::Red.root : names::Blue.root);
                    EXPECT_TRUE(o->compareTag(tags::Weapon));
                    EXPECT_NE(o->getComponent<RigidBody>(), nullptr);
                    EXPECT_NE(o->getComponent<Collider>(), nullptr);
                    // Held by a hinge at the grip, or by a string (the yoyo).
                    auto* held = o->getComponent<Joint>();
                    ASSERT_NE(held, nullptr);
                    EXPECT_NE(held->connectedBody(), nullptr);
                    auto* hit = o->getComponent<game::WeaponCollisionManager>();
                    ASSERT_NE(hit, nullptr);
                    EXPECT_NE(hit->AutreJoueur, nullptr);
                    EXPECT_EQ(hit->BlueObject, side == 0);
                    if (auto* drive = o->getComponent<game::WeaponFrame>()) {
                        drivers += drive->enabled() ? 1 : 0;
                        EXPECT_EQ(drive->PlayerOneOrTwo, side == 1);
                    }
                }
                if (m == n) {
                    // The light sabres: each sabre runs its own driver; only the main one fires
                    // the pair's power.
                    EXPECT_EQ(drivers, m == 25 ? 2 : 1) << "weapon " << m << (side ? " red" : " blue");
                }
            }
        }
    }
}

// Random sides build the rows they drew, and only those.
TEST_F(Duel, RandomSidesBuildTheRowsTheyDrew) {
    start(true, false, 1, 0, 0);
    auto* wm = scene().findObjectOfType<game::WeaponManager>(true);
    ASSERT_NE(wm, nullptr);
    for (int n = 1; n <= game::WeaponManager::kWeaponCount; ++n) {
        const game::WeaponManager::Row& row = game::WeaponManager::row(n);
        EXPECT_EQ(wm->*row.blue[0] != nullptr, wm->Choose1 == n - 1) << "weapon " << n;
        EXPECT_EQ(wm->*row.red[0] != nullptr, wm->Choose2 == n - 1) << "weapon " << n;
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

// In a two-player survival run both fighters fight on the blue layers: the bootstrap moves the
// red fighter there before the weapons are built, and the red weapon is built there too.
TEST_F(Duel, ATwoPlayerSurvivalRunPutsNoWeaponOnTheRedLayers) {
    start(true, false, 1, 2, 2);
    gm->Survival = true;
    gm->TwoPlayerSurvival = true;
    rt.loadScene(content::kFightScene);
    frames(2);
    int weapons = 0;
    for (SceneObject* o : scene().allObjects(false)) {
        if (!o->compareTag(tags::Weapon)) continue;
        ++weapons;
        EXPECT_TRUE(o->layer() == game::layers::BlueWeapon || o->layer() == game::layers::BlueSpecialWeapon)
            << o->name() << " on layer " << o->layer();
    }
    EXPECT_EQ(weapons, 4) << "both hammers, two objects each";
}

// Both boots of a pair are boots for the round end (a boot on a knock-out loses the round for
// its own fighter), boots and sneakers alike, while only the first one drives.
TEST_F(Duel, BothObjectsOfTheFootwearRowsAreBootsAndOneDrives) {
    for (int n : {8, 11}) {
        SCOPED_TRACE("weapon " + std::to_string(n));
        start(true, false, 1, n, n);
        auto* wm = scene().findObjectOfType<game::WeaponManager>(true);
        const game::WeaponManager::Row& row = game::WeaponManager::row(n);
        for (int side = 0; side < 2; ++side) {
            auto* first = (wm->*(side ? row.red : row.blue)[0])->getComponent<game::Boot>();
            auto* second = (wm->*(side ? row.red : row.blue)[1])->getComponent<game::Boot>();
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            EXPECT_TRUE(first->enabled());
            EXPECT_FALSE(second->enabled()) << "the pair kicks once";
        }
    }
}
