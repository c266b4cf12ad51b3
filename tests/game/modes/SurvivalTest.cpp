// A survival run's end in a small scene: the game over with its result screen and its two
// buttons, the revive by a rewarded video (spent when the video pays, kept when none comes,
// ignored once the scene that asked is gone), the constraints a revive gives back (exactly
// those the game over took), the best score (only ever raised), the replay's interstitial
// (once per scene load), the score display, and a two-player run decided by its first bar.
#include <gtest/gtest.h>

#include "FakeVideo.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/ads/AdCaller.h"
#include "game/fighters/skinad.h"
#include "game/match/RoundDecided.h"
#include "game/match/RoundLog.h"
#include "game/match/barre.h"
#include "game/modes/SurvivalFreeze.h"
#include "game/modes/SurvivorMapGeneration.h"
#include "support/GameFixture.h"

namespace layers = game::layers;
namespace names = game::names;

using namespace eng;
using game::barre;

namespace {

constexpr Vec2 kReplayAt{-3, 0}, kVideoAt{3, 0};

class SurvivalTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;
    game::AdCaller* ads = nullptr;
    modestest::FakeVideo video;
    std::vector<game::RoundResult> rounds;

    void SetUp() override {
        gm = &makeGameManager();
        gm->Survival = true;
        gm->OnePlayer = true;
        SceneObject* adObj = scene().createObject("AdCaller");
        ads = &adObj->addComponent<game::AdCaller>();
        scene().dontDestroyOnLoad(adObj);
        scene().commit();
        game::RoundLog::listener = [this](const game::RoundResult& r) { rounds.push_back(r); };
        rt.scenes().registerScene(2, "Fight", [](Scene& s) { buildRun(s, false); });
        rt.scenes().registerScene(3, "Fight Two", [](Scene& s) { buildRun(s, true); });
        rt.loadScene(2);
        steps(1);
    }
    void TearDown() override { game::RoundLog::listener = nullptr; }

    static SceneObject* body(Scene& s, const char* name, SceneObject* parent, unsigned constraints) {
        SceneObject* o = s.createObject(name, parent);
        o->setLayer(layers::BlueParts);
        RigidBody::Def def;
        def.gravityScale = 0;
        def.constraints = constraints;
        o->addComponent<RigidBody>(def);
        o->addComponent<game::skinad>();
        return o;
    }

    static SceneObject* button(Scene& s, const char* name, Vec2 at) {
        SceneObject* b = s.createObject(name);
        b->setLayer(layers::Ui);
        b->transform().setPosition({at.x, at.y, 0});
        b->addComponent<SpriteRenderer>(Shape::rect({2, 1}));
        b->addComponent<BoxCollider>(Vec2{2, 1}).setTrigger(true);
        s.createObject(std::string(name) + " Label", b)->addComponent<TextMesh>();
        b->setActive(false);
        return b;
    }

    // The player (a head and a torso whose design freezes its rotation), a minion part, the
    // survival bar (a second player's bar in a two-player run), the result screen, a hint
    // tagged "efface" and the terrain generator that counts the run's revives.
    static void buildRun(Scene& s, bool twoPlayers) {
        SceneObject* cam = s.createObject(names::MainCamera);
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>().orthographicSize = 10;
        SceneObject* blue = s.createObject(names::Blue.root);
        body(s, names::Blue.head, blue, ConstraintNone);
        body(s, names::Blue.torso, blue, FreezeRotation);
        SceneObject* minion = s.createObject("Minion");
        body(s, "Minion Part", minion, ConstraintNone)->setLayer(layers::RedParts);
        if (twoPlayers) {
            SceneObject* red = s.createObject(names::Red.root);
            body(s, names::Red.head, red, ConstraintNone);
        }
        auto makeBar = [&](const char* name, bool survival) -> barre& {
            SceneObject* o = s.createObject(name);
            auto& b = o->addComponent<barre>();
            b.SurvivalModeOff = !survival;
            if (survival) {
                b.score = &s.createObject("Score")->addComponent<TextMesh>();
                b.highScore = &s.createObject("Best Score")->addComponent<TextMesh>();
            }
            return b;
        };
        barre& bar = makeBar(names::Blue.healthBar, true);
        if (twoPlayers) {
            barre& second = makeBar(names::Red.healthBar, false);
            second.AutreJoueurVie = &bar;
            bar.AutreJoueurVie = &second;
        }
        s.createObject(names::TextScore)->addComponent<Text>();
        s.createObject(names::BestTextScore)->addComponent<Text>();
        button(s, names::ReplaySurvival, kReplayAt);
        button(s, names::WatchVideo, kVideoAt);
        s.createObject("Hint")->setTag(game::tags::Efface);
        s.createObject("Terrain")->addComponent<game::SurvivorMapGeneration>();
    }

    barre& bar(bool red = false) {
        return *scene().find(red ? names::Red.healthBar : names::Blue.healthBar)->getComponent<barre>();
    }
    bool shown(const char* name) { return scene().findIncludingInactive(name)->activeSelf(); }
    std::string text(const char* name) { return scene().find(name)->getComponent<Text>()->text; }
    std::string label(const char* button) {
        return scene().findIncludingInactive(button)->children().front()->getComponent<TextMesh>()->text;
    }
    RigidBody& rb(const char* name) { return *scene().find(name)->getComponent<RigidBody>(); }
    int revivesLeft() { return scene().findObjectOfType<game::SurvivorMapGeneration>()->NumberReset; }
    // A touch on a result button, through the screen as the player's finger comes.
    void tap(Vec2 world) {
        Camera* cam = Camera::main(scene());
        Vec3 p = cam->worldToScreenPoint({world.x, world.y, 0});
        bar().finPartie({p.x, p.y});
    }
    void gameOver(float score) {
        bar().TimeRecord = score;
        bar().Hp = -0.2f;
        steps(1);
    }
};

} // namespace

TEST_F(SurvivalTest, AGameOverShowsTheResultAndBothButtonsAndStopsEverything) {
    prefs().setFloat("HighScore", 3);
    gameOver(12.5f);
    EXPECT_EQ(text(names::TextScore), "Score : 12.5");
    EXPECT_EQ(text(names::BestTextScore), "Best Score : 12.5");
    EXPECT_FLOAT_EQ(prefs().getFloat("HighScore"), 12.5f);
    EXPECT_TRUE(shown(names::ReplaySurvival));
    EXPECT_TRUE(shown(names::WatchVideo));
    EXPECT_EQ(label(names::WatchVideo), barre::kWatchVideoLabel);
    EXPECT_FALSE(shown("Hint")) << "objects tagged efface go";
    EXPECT_EQ(bar().score->color.a, 0) << "the running score hides";
    for (const char* part : {names::Blue.head, names::Blue.torso, "Minion Part"})
        EXPECT_EQ(rb(part).constraints(), unsigned(FreezeAll)) << part;
    EXPECT_EQ(bar().timeToReset, 0) << "the result waits for the player";
    EXPECT_EQ(revivesLeft(), 1) << "showing the revive spends nothing";
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].mode, "survival");
    EXPECT_EQ(rounds[0].reason, "game over");
    EXPECT_FLOAT_EQ(rounds[0].score, 12.5f);
}

TEST_F(SurvivalTest, ARevivePaidRestoresHealthKeepsTheScoreAndGivesBackExactlyWhatWasFrozen) {
    gameOver(7);
    tap(kVideoAt);
    ASSERT_EQ(video.requests.size(), 1u);
    EXPECT_EQ(video.requests[0].placement, "RewardedRevive");
    EXPECT_TRUE(gm->ischeckBarrscript);
    EXPECT_EQ(label(names::WatchVideo), barre::kVideoComingLabel);
    video.pay();
    EXPECT_EQ(revivesLeft(), 0) << "spent when the video pays";
    EXPECT_FALSE(gm->ischeckBarrscript);
    steps(1);
    EXPECT_FLOAT_EQ(bar().Hp, 1);
    EXPECT_FALSE(bar().STOP);
    EXPECT_FLOAT_EQ(bar().TimeRecord, 7) << "the run goes on with its score";
    EXPECT_EQ(bar().score->color.a, 1);
    EXPECT_EQ(text(names::TextScore), "");
    EXPECT_FALSE(shown(names::ReplaySurvival));
    EXPECT_FALSE(shown(names::WatchVideo));
    EXPECT_EQ(rb(names::Blue.torso).constraints(), unsigned(FreezeRotation)) << "its designed freeze stays";
    EXPECT_EQ(rb(names::Blue.head).constraints(), unsigned(ConstraintNone));
    EXPECT_EQ(rb("Minion Part").constraints(), unsigned(ConstraintNone));
    EXPECT_FALSE(game::roundDecided(bar()));

    // The second game over of the run offers the replay only.
    gameOver(9);
    EXPECT_TRUE(shown(names::ReplaySurvival));
    EXPECT_FALSE(shown(names::WatchVideo));
    EXPECT_EQ(rounds.size(), 2u);
}

// A revive video that does not come (no fill, failed to display, closed early) used to spend
// the run's revive when the button was shown and to mark the video as watched, so the button
// did nothing more: the revive was lost for the run.
TEST_F(SurvivalTest, AVideoThatDoesNotComeKeepsTheReviveAndReArmsTheButton) {
    gameOver(4);
    tap(kVideoAt);
    tap(kVideoAt);
    EXPECT_EQ(video.requests.size(), 1u) << "one request at a time";
    video.fail(0, "no fill");
    EXPECT_EQ(revivesLeft(), 1);
    EXPECT_FALSE(barre::ischeckAd2);
    EXPECT_FALSE(gm->ischeckBarrscript);
    EXPECT_EQ(label(names::WatchVideo), barre::kNoVideoLabel);
    EXPECT_TRUE(shown(names::WatchVideo));
    tap(kVideoAt);
    ASSERT_EQ(video.requests.size(), 2u) << "the button works again";
    video.pay(1);
    steps(1);
    EXPECT_FLOAT_EQ(bar().Hp, 1);
    EXPECT_EQ(revivesLeft(), 0);
}

TEST_F(SurvivalTest, WithoutAnAdLayerTheReviveFailsAtOnceAndStaysOffered) {
    game::RewardedVideo::provider = nullptr;
    gameOver(4);
    tap(kVideoAt);
    EXPECT_FALSE(barre::ischeckAd2);
    EXPECT_EQ(label(names::WatchVideo), barre::kNoVideoLabel);
    EXPECT_EQ(revivesLeft(), 1);
}

// The replay reloads the scene while the video still plays: its late answer finds the bar
// that asked gone and does nothing (it used to run on the destroyed scene's bar).
TEST_F(SurvivalTest, AVideoAnsweredAfterAReplayDoesNothing) {
    gameOver(5);
    tap(kVideoAt);
    tap(kReplayAt);
    steps(1);
    ASSERT_EQ(video.requests.size(), 1u);
    video.pay();
    video.fail();
    steps(1);
    EXPECT_EQ(revivesLeft(), 1) << "the new run's revive is untouched";
    EXPECT_FALSE(bar().RewardDisplay);
    EXPECT_FLOAT_EQ(bar().TimeRecord, 0) << "a new run";
}

TEST_F(SurvivalTest, TheBestScoreIsOnlyEverRaised) {
    struct Case {
        float stored, run, after;
    };
    for (Case c : {Case{10, 4, 10}, Case{4, 10, 10}, Case{0, 0, 0}, Case{12.5f, 12.5f, 12.5f}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " then a run of " + std::to_string(c.run));
        rt.loadScene(2);
        steps(1);
        prefs().setFloat("HighScore", c.stored);
        gameOver(c.run);
        EXPECT_FLOAT_EQ(prefs().getFloat("HighScore"), c.after);
    }
}

TEST_F(SurvivalTest, ReplayingTwiceInOneSceneLoadAsksForOneInterstitial) {
    gameOver(1);
    tap(kReplayAt);
    tap(kReplayAt);
    EXPECT_EQ(ads->requests(), 1);
    steps(1);
    gameOver(1);
    tap(kReplayAt);
    EXPECT_EQ(ads->requests(), 2) << "a new scene load asks again";
}

TEST_F(SurvivalTest, TheScoreShowsRoundedHalvesToEven) {
    struct Case {
        float record;
        const char* shown;
    };
    for (Case c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{12.5f, "12"}, Case{7.4f, "7"}, Case{0, "0"}}) {
        bar().TimeRecord = c.record;
        steps(1);
        EXPECT_EQ(bar().score->text, c.shown) << c.record;
    }
    EXPECT_EQ(bar().highScore->text, "Best Score : 0") << "shown from the start";
}

// Either player down ends a two-player run, once: the second bar to empty only stops.
TEST_F(SurvivalTest, ATwoPlayerRunIsDecidedByItsFirstEmptyBar) {
    gm->TwoPlayerSurvival = true;
    rt.loadScene(3);
    steps(1);
    bar().TimeRecord = 6;
    bar(true).Hp = 0;
    steps(1);
    EXPECT_EQ(text(names::TextScore), "Score : 6") << "the other bar's score";
    EXPECT_EQ(rb(names::Red.head).constraints(), unsigned(FreezeAll));
    bar().Hp = 0;
    steps(1);
    EXPECT_EQ(rounds.size(), 1u);
    EXPECT_TRUE(bar().STOP);
    tap(kVideoAt);
    video.pay();
    steps(1);
    EXPECT_FLOAT_EQ(bar().Hp, 1);
    EXPECT_FLOAT_EQ(bar(true).Hp, 1) << "both players come back";
    EXPECT_EQ(rb(names::Red.head).constraints(), unsigned(ConstraintNone));
}
