// Round end on a knock-out contact: who loses, the round counters, the result texts, coins,
// analytics and the interstitial, the tournament hand-over, the rating prompt of the bomb
// path and the reload countdown.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/ads/AdCaller.h"
#include "game/analytics/AMAnalytics.h"
#include "game/match/RoundLog.h"
#include "game/match/TournamentRounds.h"
#include "game/match/TransitionScene.h"
#include "game/match/endgame.h"
#include "game/menus/SelectItemsScript.h"
#include "game/weapons/melee/Boot.h"
#include "support/GameFixture.h"

namespace layers = game::layers;
namespace names = game::names;

using namespace eng;
using game::endgame;

namespace {

// Builds a small fight, feeds hand-made contacts straight into an endgame component and reads back
// the counters, texts, preferences and services. One test instead lets the physics step deliver
// the contacts. The helpers look objects up by name at each call, so they go on working after a
// test reloads scene 2, whereas an endgame reference taken before the reload belongs to the old
// scene. The game manager in gm is made once per test and read across reloads, so its scores carry
// over until a test clears them.
class RoundEndTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;

    void SetUp() override {
        gm = &makeGameManager();
        // The builder runs again at each load of index 2, which is how a test gets knock-out
        // objects that are open and not yet stopped.
        rt.scenes().registerScene(2, "Fight", [](Scene& s) { buildFight(s); });
        rt.loadScene(2);
        // Tests that reload by hand repeat this pair of calls, the load and then one step, before
        // they touch the new scene.
        steps(1);
    }

    // Two fighters (a head and an arm each), the end message, two knock-out objects, the
    // rating prompt, the sticks and a fade overlay.
    static void buildFight(Scene& s) {
        // Blue is built first, then red. The layer from parts(red) is what marks an arm as
        // belonging to a side when it touches a knock-out object.
        for (bool red : {false, true}) {
            SceneObject* root = s.createObject(red ? names::Red.root : names::Blue.root);
            SceneObject* head = s.createObject(red ? names::Red.head : names::Blue.head, root);
            head->setLayer(layers::parts(red));
            // Only the heads get a body here, because the round end is expected to freeze them.
            // The arms stay without one, and a test that wants them to fall adds it.
            head->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1, 0});
            SceneObject* arm = s.createObject(red ? "Bras d" : "Bras", root);
            arm->setLayer(layers::parts(red));
        }
        SceneObject* msg = s.createObject(names::EndMessage);
        // Off from the start, so a test can tell that a knock-out left the banner alone.
        msg->addComponent<SpriteRenderer>().setEnabled(false);
        msg->addComponent<AudioSource>();
        SceneObject* text = s.createObject("End Text", msg);
        text->addComponent<TextMesh>();
        // Inactive until a round is decided, so lookups of this text must use
        // findIncludingInactive.
        text->setActive(false);
        // Two objects are needed to see that a contact on one also closes the other. Both stand at
        // the origin until a test moves one.
        for (const char* name : {"Spikes", "Lava"}) {
            SceneObject* zone = s.createObject(name);
            zone->addComponent<BoxCollider>(Vec2{2, 1});
            zone->addComponent<endgame>();
        }
        SceneObject* rate = s.createObject(names::RateButton);
        rate->addComponent<SpriteRenderer>().setEnabled(false);
        // The answers start disabled, so an enabled collider later proves that the prompt came up.
        for (const char* name : {"Yes", "No"}) s.createObject(name, rate)->addComponent<BoxCollider>().setEnabled(false);
        s.createObject(names::RightJoystick);
        s.createObject(names::LeftJoystick);
        s.createObject("Fade")->addComponent<game::TransitionScene>();
    }

    endgame& zone(const char* name = "Spikes") { return *scene().find(name)->getComponent<endgame>(); }
    SceneObject* part(bool red) { return scene().find(red ? "Bras d" : "Bras"); }
    std::string resultText() {
        return scene().findIncludingInactive("End Text")->getComponent<TextMesh>()->text;
    }
    // Describes the contact as the knock-out object sees it: gameObject and bodyObject are the
    // part that touched, and otherCollider is the collider of the knock-out object itself.
    Collision hitBy(SceneObject* other, const char* zoneName = "Spikes") {
        Collision c;
        c.gameObject = c.bodyObject = other;
        c.otherCollider = scene().find(zoneName)->getComponent<Collider>();
        return c;
    }
    // The flag names the loser, not the winner: knockOut(true) puts red's arm on the object and so
    // gives the round to blue.
    void knockOut(bool red, const char* zoneName = "Spikes") {
        zone(zoneName).onCollisionEnter(hitBy(part(red), zoneName));
    }
    // Callers read the returned component after another loadScene, so they count on it outliving
    // the scene in which it was made.
    game::AMAnalytics& analytics() {
        auto& a = scene().createObject("AMAnalytics")->addComponent<game::AMAnalytics>();
        scene().commit();
        return a;
    }
    game::AdCaller& ads() {
        SceneObject* o = scene().createObject("AdCaller");
        auto& a = o->addComponent<game::AdCaller>();
        // Keeps the ad caller through reloads, so requests() adds up over several rounds of one
        // test.
        scene().dontDestroyOnLoad(o);
        scene().commit();
        return a;
    }
};

} // namespace

TEST_F(RoundEndTest, ARedPartOnAKnockoutObjectGivesTheRoundToBlue) {
    gm->OnePlayer = false;
    // Haptics are compared with this starting count, so pulses from before the contact don't
    // matter.
    int haptics = rt.device().hapticCount();
    knockOut(true);
    endgame& e = zone();
    EXPECT_TRUE(e.STOP);
    EXPECT_EQ(e.timeToReset, endgame::kResetSteps);
    EXPECT_EQ(gm->GaucheVictory, 1);
    EXPECT_EQ(gm->DroiteVictory, 0);
    EXPECT_EQ(gm->nombreParty, 1);
    EXPECT_EQ(resultText(), "player 1 wins!");
    EXPECT_TRUE(scene().findIncludingInactive("End Text")->activeSelf());
    EXPECT_FALSE(scene().find(names::EndMessage)->getComponent<SpriteRenderer>()->enabled())
        << "a knock-out shows the text without the banner";
    // Both heads are frozen, the winner's as well as the loser's.
    EXPECT_EQ(scene().find(names::Blue.head)->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));
    EXPECT_EQ(scene().find(names::Red.head)->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));
    EXPECT_FALSE(scene().find("Lava")->getComponent<BoxCollider>()->enabled()) << "every knock-out object closes";
    EXPECT_EQ(rt.device().hapticCount(), haptics + 1);
    EXPECT_EQ(rt.device().lastHaptic(), HapticPreset::Failure);

    // Blue's arm now touches the same object. Without the stop set by the first contact this would
    // give red a point.
    knockOut(false);
    EXPECT_EQ(gm->DroiteVictory, 0) << "later contacts are ignored";
}

// Both fighters fall on a knock-out object in the same physics step, red on the spikes and
// blue in the lava: the first contact delivered decides, and closing the knock-out objects
// drops the other one, still queued in that step, so the round is counted once.
TEST_F(RoundEndTest, TwoKnockoutsInOneStepCountOneRound) {
    gm->OnePlayer = false;
    // Moves the lava away from the spikes, so each falling arm can meet only one of the two
    // objects.
    scene().find("Lava")->transform().setPosition({5, 0, 0});
    for (bool red : {false, true}) {
        SceneObject* p = part(red);
        // Both arms start at the same height and get the same speed, so they land in the same
        // step.
        p->transform().setPosition({red ? 0.0f : 5.0f, 1.0f, 0});
        p->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1, 0}).setVelocity({0, -10});
        p->addComponent<BoxCollider>(Vec2{0.5f, 0.5f});
    }
    scene().commit();
    steps(10);
    EXPECT_EQ(gm->nombreParty, 1);
    // The sum accepts either winner, since the test doesn't fix which contact is delivered first.
    // It would be 2 if both were counted.
    EXPECT_EQ(gm->GaucheVictory + gm->DroiteVictory, 1);
    EXPECT_EQ(resultText(), gm->GaucheVictory == 1 ? "player 1 wins!" : "Player 2 win!");
    EXPECT_TRUE(zone("Spikes").STOP != zone("Lava").STOP) << "only the deciding object stopped";
}

TEST_F(RoundEndTest, ABluePartLosesTheRoundForBlue) {
    gm->OnePlayer = false;
    // Goes in through the trigger callback rather than the collision one, to show that both ways
    // in decide a round by the same rule.
    zone().onTriggerEnter(hitBy(part(false)));
    EXPECT_EQ(gm->DroiteVictory, 1);
    EXPECT_EQ(resultText(), "Player 2 win!");
}

// The slice is tried on each side's part layer and through both callbacks, four contacts in all.
// Any other part on those layers would end the round, so its name is what spares it.
TEST_F(RoundEndTest, ASliceTeleportationPartNeverEndsARound) {
    for (int layer : {layers::BlueParts, layers::RedParts}) {
        SceneObject* slice = scene().createObject(names::SliceTeleportation, scene().find(names::Blue.root));
        slice->setLayer(layer);
        zone().onCollisionEnter(hitBy(slice));
        zone().onTriggerEnter(hitBy(slice));
    }
    EXPECT_FALSE(zone().STOP);
    EXPECT_EQ(gm->nombreParty, 0);
}

TEST_F(RoundEndTest, BootsKnockOutTheirOwnFighterOnTheirPowerLayer) {
    struct Case {
        int layer;
        int blueWins, redWins;
    };
    // A boot off both power layers passes both tests: the first decides the round, the second
    // counts nothing (it used to count the round twice, once for each side).
    const Case cases[] = {{layers::BlueSpecialWeapon, 0, 1}, {layers::RedSpecialWeapon, 1, 0}, {layers::BlueWeapon, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("boot on layer " + std::to_string(c.layer));
        // A new scene for each case, because the object stopped by the previous boot would ignore
        // the next one.
        rt.loadScene(2);
        steps(1);
        // The manager outlives the reload, so its counters have to be cleared by hand.
        gm->GaucheVictory = gm->DroiteVictory = gm->nombreParty = 0;
        // The boot off both power layers hangs on blue's root and still gives blue the round, so
        // the parent alone doesn't decide who loses.
        SceneObject* boot = scene().createObject("Boot1", scene().find(names::side(c.layer == layers::RedSpecialWeapon).root));
        boot->setLayer(c.layer);
        boot->addComponent<game::Boot>();
        scene().commit();
        zone().onCollisionEnter(hitBy(boot));
        EXPECT_EQ(gm->GaucheVictory, c.blueWins);
        EXPECT_EQ(gm->DroiteVictory, c.redWins);
        EXPECT_EQ(gm->nombreParty, 1) << "one round, however many tests the contact passes";
    }
}

// Against the AI the player is blue, so red's fall is the win. It pays 100 coins (40 becomes 140)
// and is reported under the level just played, 6, before the counter goes up to 7. The loss that
// follows is therefore reported as level 7. An interstitial is requested after either result.
TEST_F(RoundEndTest, OnePlayerRoundsPayCoinsAndRequestAnInterstitial) {
    gm->OnePlayer = true;
    game::AMAnalytics& a = analytics();
    game::AdCaller& ad = ads();
    prefs().setInt("Coins", 40);
    prefs().setInt("Levels", 6);
    knockOut(true);
    EXPECT_EQ(resultText(), "You Win!");
    EXPECT_EQ(prefs().getInt("Coins"), 140);
    EXPECT_EQ(a.count("LevelWin", "Level 6"), 1);
    EXPECT_EQ(prefs().getInt("Levels"), 7);
    EXPECT_EQ(ad.requests(), 1);
    EXPECT_EQ(rt.audio().lastClipPlayed(), "youwin");

    rt.loadScene(2);
    steps(1);
    knockOut(false);
    EXPECT_EQ(resultText(), "You Lose!");
    EXPECT_EQ(prefs().getInt("Coins"), 140) << "no coins for a loss";
    EXPECT_EQ(a.count("LevelLose", "Level 7"), 1);
    EXPECT_EQ(prefs().getInt("Levels"), 7) << "losses never raise the level counter";
    EXPECT_EQ(ad.requests(), 2);
    EXPECT_EQ(rt.audio().lastClipPlayed(), "youlose");
}

// Two things must both hold for the counter to rise: blue wins and the analytics component exists.
// The number of players makes no difference.
TEST_F(RoundEndTest, LevelsGrowOnlyOnWinsAndOnlyWithTheAnalyticsFacade) {
    struct Case {
        const char* what;
        bool onePlayer, redLoses, facade;
        int levels;
    };
    const Case cases[] = {
        {"two players, blue wins", false, true, true, 1}, {"two players, red wins", false, false, true, 0},
        {"vs AI, win", true, true, true, 1},              {"vs AI, loss", true, false, true, 0},
        {"win without the facade", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The static instance carries over from one case to the next, so it is created or
        // destroyed only when the case needs a change.
        if (c.facade && !game::AMAnalytics::inst) analytics();
        if (!c.facade && game::AMAnalytics::inst) scene().destroy(&game::AMAnalytics::inst->object());
        rt.loadScene(2);
        steps(1);
        prefs().setInt("Levels", 0);
        gm->OnePlayer = c.onePlayer;
        knockOut(c.redLoses);
        EXPECT_EQ(prefs().getInt("Levels"), c.levels);
    }
}

TEST_F(RoundEndTest, TournamentRoundsGoToTheTournamentAndStillPayCoins) {
    gm->OnePlayer = true;
    game::SelectItemsScript::ischeckTournament = true;
    game::AMAnalytics& a = analytics();
    game::AdCaller& ad = ads();
    std::vector<bool> results;
    // Collects one entry per round handed over, true when blue won, so the order and the number of
    // calls are both checked.
    game::TournamentRounds::handOver = [&](bool won) { results.push_back(won); };
    knockOut(true);
    // The balance starts empty here, so the 100 coins are this win's pay.
    EXPECT_EQ(prefs().getInt("Coins"), 100);
    rt.loadScene(2);
    steps(1);
    knockOut(false);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(ad.requests(), 0) << "the tournament decides about ads";
    EXPECT_EQ(a.count("LevelWin") + a.count("LevelLose"), 0);
}

// The first case is the one that prompts, and each other case changes one condition of it.
TEST_F(RoundEndTest, TheRatingPromptComesOnlyFromABombWithARedLoserAfterFourteenRounds) {
    struct Case {
        const char* what;
        bool bomb, redLoses;
        int roundsBefore, rated;
        bool prompt;
    };
    const Case cases[] = {
        {"bomb, red loses, 15th round", true, true, 14, 0, true},
        {"14th round", true, true, 13, 0, false},
        {"already rated", true, true, 14, 1, false},
        {"blue loses", true, false, 14, 0, false},
        {"not a bomb object", false, true, 14, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt.loadScene(2);
        steps(1);
        // The round being decided counts too: 14 before it make this the 15th and the prompt may
        // come, while 13 make it the 14th and it may not.
        gm->nombreParty = c.roundsBefore;
        prefs().setInt("hasRated", c.rated);
        endgame& e = zone();
        // The scene builder leaves these fields unset, so they are filled in again after each
        // reload.
        e.Bomb = c.bomb;
        e.Yes = scene().find("Yes")->getComponent<BoxCollider>();
        e.No = scene().find("No")->getComponent<BoxCollider>();
        // Name and layer are the same for both losers here, so only the root above the part tells
        // which fighter it belongs to.
        SceneObject* untouchable = scene().createObject("Bras", scene().find(names::side(c.redLoses).root));
        untouchable->setLayer(layers::Untouchable);
        e.onTriggerEnter(hitBy(untouchable));
        EXPECT_EQ(e.Yes->enabled(), c.prompt);
        EXPECT_EQ(e.No->enabled(), c.prompt);
        EXPECT_EQ(scene().find(names::RateButton)->getComponent<SpriteRenderer>()->enabled(), c.prompt);
        EXPECT_EQ(scene().find(names::RightJoystick) == nullptr, c.prompt) << "the sticks make room";
        // For an object that is no bomb, the test claims only that no prompt appears.
        if (c.bomb) {
            EXPECT_TRUE(e.STOP);
            EXPECT_EQ(gm->nombreParty, c.roundsBefore + 1);
        }
    }
}

// The steps add up as 159 + 1 = 160 for the overlay, then 37 more make 197 with no load yet, and
// one more makes 198.
TEST_F(RoundEndTest, TheReloadComesAtStep198AndTheOverlaysGoAt160) {
    knockOut(true);
    SceneObject* fade = scene().find("Fade");
    // SetUp has already loaded a scene, so the reload is seen as a difference from this count.
    int loads = rt.scenes().loadCount();
    steps(159);
    EXPECT_TRUE(fade->activeSelf());
    steps(1);
    EXPECT_FALSE(fade->activeSelf());
    steps(37);
    EXPECT_EQ(rt.scenes().loadCount(), loads);
    steps(1);
    EXPECT_EQ(rt.scenes().loadCount(), loads + 1);
    EXPECT_FALSE(zone().STOP) << "a fresh round";
    EXPECT_EQ(gm->GaucheVictory, 1) << "the score stays with the configuration";
}

TEST_F(RoundEndTest, EveryDecidedRoundGoesToTheRoundLog) {
    std::vector<game::RoundResult> log;
    game::RoundLog::listener = [&](const game::RoundResult& r) { log.push_back(r); };
    // SetUp has already run a step, so the start is set to the present step. The 30 steps below
    // are then exactly the length logged.
    game::RoundLog::roundStartStep = rt.clock().stepCount();
    gm->OnePlayer = true;
    gm->AiLevel = 7;
    gm->weaponB = 1;
    gm->weaponR = 14;
    steps(30);
    knockOut(false);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].round, 1);
    // Side 1 is red, the winner here because blue's arm fell. The AI plays red in a one-player
    // round, so its level is logged for red and blue gets 0.
    EXPECT_EQ(log[0].winnerSide, 1);
    EXPECT_EQ(log[0].reason, "knock-out");
    EXPECT_EQ(log[0].steps, 30);
    EXPECT_EQ(log[0].weaponRed, 14);
    EXPECT_EQ(log[0].aiLevelRed, 7);
    EXPECT_EQ(log[0].aiLevelBlue, 0);
    // The listener is static and refers to the local log, so it must be cleared before log goes
    // out of scope.
    game::RoundLog::listener = nullptr;
}
