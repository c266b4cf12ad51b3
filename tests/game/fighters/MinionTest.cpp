// The survival minion: only the player's weapons knock it out and score (a weapon on any
// other layer used to count as the player's), the touch that costs the player 0.15 once, the
// speed-up of a reused minion up to its cap and never past it, the minion going back to its
// pool some 1.6 s after a knock-out, and its decision routine (a pause, then a bent chase).
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/fighters/Ai_HP.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/skinad.h"
#include "game/match/barre.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"

namespace layers = game::layers;
namespace tags = game::tags;

using namespace eng;

namespace {

// One minion with a head (Ai_HP) and an arm (skinad) that share a driver and the player's bar.
// Either part can knock it out, so tests read the outcome from driver->enabled() and the score
// from player, whichever part was hit.
class MinionTest : public testsupport::GameTest {
protected:
    game::barre* player = nullptr;
    SceneObject* root = nullptr;
    game::Ai_HP* hp = nullptr;
    game::PlayerDirection* driver = nullptr;
    game::skinad* part = nullptr;

    void SetUp() override {
        makeGameManager();
        player = &scene().createObject("BarreGauche")->addComponent<game::barre>();
        player->object().setActive(false);
        root = scene().createObject("Minion");
        driver = &scene().createObject("Minion Bout", root)->addComponent<game::PlayerDirection>();
        driver->AiMaster = true;
        driver->IsHuman = false;
        driver->speed = 4.5f;
        SceneObject* head = scene().createObject("Minion Tete", root);
        head->setLayer(layers::RedParts);
        head->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1, 0});
        hp = &head->addComponent<game::Ai_HP>();
        hp->MouvementAi = driver;
        hp->JoueurVIe = player;
        // The root is what goes back to the pool. The two eye objects below show the minion's
        // state: yeuxNormal while it is up, yeuxMort once a weapon has knocked it out.
        hp->minion = root;
        hp->yeuxNormal = scene().createObject("Yeux", head);
        hp->yeuxMort = scene().createObject("Yeux Mort", head);
        SceneObject* arm = scene().createObject("Minion Bras", root);
        arm->setLayer(layers::RedParts);
        arm->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1, 0});
        arm->addComponent<SpriteRenderer>();
        part = &arm->addComponent<game::skinad>();
        part->AiPart = true;
        part->Player1 = true;
        part->AIParent = root;
        part->AIAllBody = root;
        part->FollowPlayer1 = driver;
        part->JoueurVIe = player;
        scene().commit();
        steps(1);
    }
    SceneObject* thing(int layer, const char* tag) {
        SceneObject* o = scene().createObject("Thing");
        o->setLayer(layer);
        o->setTag(tag);
        return o;
    }
    static Collision contact(SceneObject* other, Vec2 relativeVelocity = {}) {
        Collision c;
        c.gameObject = c.bodyObject = other;
        c.relativeVelocity = relativeVelocity;
        c.points[c.pointCount++] = {0, 0};
        return c;
    }
    // One trip through the pool. No step runs between the two switches, so the reset and the
    // speed-up have to happen in the switching itself.
    void reuse() {
        root->setActive(false);
        root->setActive(true);
    }
};

struct WeaponCase {
    const char* name;
    int layer;
    bool counts;
};

class MinionWeapon : public MinionTest, public ::testing::WithParamInterface<WeaponCase> {};

} // namespace

TEST_P(MinionWeapon, OnlyThePlayersWeaponsKnockAMinionOutAndScore) {
    const WeaponCase& c = GetParam();
    SceneObject* weapon = thing(c.layer, tags::Weapon);
    // This contact has zero relative velocity: the head goes down even without impact speed, while
    // the limb below is given a fast hit.
    hp->onCollisionEnter(contact(weapon));
    EXPECT_EQ(hp->HasTouch, c.counts);
    EXPECT_EQ(driver->enabled(), !c.counts);
    EXPECT_EQ(hp->yeuxMort->activeSelf(), c.counts);
    player->Hp = 1;
    // The limb's own knock-out, by a fast hit, follows the same rule.
    driver->setEnabled(true);
    // The driver was enabled again just before this, since a disabled one means already knocked
    // out and would score nothing.
    part->onCollisionEnter(contact(weapon, {0, 20}));
    EXPECT_EQ(driver->enabled(), !c.counts);
    EXPECT_FLOAT_EQ(player->TimeRecord, c.counts ? 2 : 0) << "1 by the head, 1 by the limb";
}

// Each row is tested with the Weapon tag, so the layer alone decides: the two blue weapon layers
// count and the other four do not.
INSTANTIATE_TEST_SUITE_P(Layers, MinionWeapon,
                         ::testing::Values(WeaponCase{"BlueWeapon", layers::BlueWeapon, true},
                                           WeaponCase{"BluePowerWeapon", layers::BlueSpecialWeapon, true},
                                           WeaponCase{"RedWeapon", layers::RedWeapon, false},
                                           WeaponCase{"RedPowerWeapon", layers::RedSpecialWeapon, false},
                                           WeaponCase{"Untouchable", layers::Untouchable, false},
                                           WeaponCase{"Ground", layers::Ground, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MinionTest, TouchingThePlayerCostsItOnceAndStopsTheMinion) {
    SceneObject* body = thing(layers::BlueParts, tags::Limb);
    hp->onCollisionEnter(contact(body));
    EXPECT_FLOAT_EQ(player->Hp, 1 - game::Ai_HP::kTouchDamage);
    EXPECT_TRUE(hp->HasTouch);
    EXPECT_FALSE(driver->enabled());
    // The first contact has already set HasTouch and stopped the driver, so the same body takes
    // nothing the second time.
    hp->onCollisionEnter(contact(body));
    EXPECT_FLOAT_EQ(player->Hp, 1 - game::Ai_HP::kTouchDamage) << "down, it costs nothing more";
}

TEST_F(MinionTest, EachReuseMakesItFasterUpToTheCapNeverPastIt) {
    struct Case {
        float before, after;
    };
    // 7.2 used to become 7.7: the test was below the cap, the sum past it.
    for (Case c : {Case{4.5f, 5.0f}, Case{7.0f, 7.5f}, Case{7.2f, 7.5f}, Case{7.5f, 7.5f}, Case{9.0f, 9.0f}}) {
        driver->speed = c.before;
        reuse();
        // Reuse adds 0.5 and stops at 7.5: 4.5 gives 5.0, and 7.2 gives 7.5. A speed already above
        // the cap, 9.0, is left alone, not pulled down.
        EXPECT_FLOAT_EQ(driver->speed, c.after) << c.before;
    }
}

TEST_F(MinionTest, AKnockedOutMinionGoesBackToItsPoolAfterFourTicks) {
    hp->onCollisionEnter(contact(thing(layers::BlueWeapon, tags::Weapon)));
    int steps_ = 0;
    while (root->activeSelf() && steps_ < 500) {
        steps(1);
        ++steps_;
    }
    EXPECT_FALSE(root->activeSelf());
    // At 0.02 s a step the bounds are about 60 and 100 steps. Four ticks of 0.4 s make 80, but the
    // knock-out can fall inside a running tick, so the first one may be shorter.
    EXPECT_GE(steps_, int(1.2 / 0.02)) << "three ticks of 0.4 s at least";
    EXPECT_LE(steps_, int(2.0 / 0.02));
    reuse();
    EXPECT_FALSE(hp->HasTouch);
    EXPECT_TRUE(hp->yeuxNormal->activeSelf());
    EXPECT_FALSE(hp->yeuxMort->activeSelf());
    EXPECT_TRUE(driver->enabled());
}

TEST_F(MinionTest, ItsDecisionIsAPauseOfZeroToThreeStepsThenABentChase) {
    std::set<int> pauses;
    for (int i = 0; i < 400; ++i) {
        // 5 lies outside both accepted results, 0 and the range up to 0.7, so each pass proves
        // that lul() wrote the two values anew.
        driver->Devx = driver->Devy = 5;
        driver->lul();
        pauses.insert(driver->PowerWeapon);
        // A pause of 2 goes with no deviation, a zero direction and a target of 0 or 1. The other
        // pauses go with a bend of at most 0.7 on each axis.
        if (driver->PowerWeapon == 2) {
            EXPECT_EQ(driver->Devx, 0);
            EXPECT_EQ(driver->Devy, 0);
            EXPECT_TRUE(driver->direction.isZero());
            EXPECT_TRUE(driver->AiSuivrePlayer == 0 || driver->AiSuivrePlayer == 1);
        } else {
            EXPECT_LE(std::abs(driver->Devx), 0.7f);
            EXPECT_LE(std::abs(driver->Devy), 0.7f);
        }
    }
    // The set drops repeats, so equality shows both that each of 0 to 3 turned up in 400 draws and
    // that nothing else did.
    EXPECT_EQ(pauses, (std::set<int>{0, 1, 2, 3}));
}
