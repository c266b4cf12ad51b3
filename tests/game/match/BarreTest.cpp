// The duel health bar: the bar's size, the hit indicator's 100 steps, an empty bar ending the
// round once (with its own result texts), both bars emptying, a bar emptying after a
// knock-out (nothing more: the round is decided once), and the reload.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/match/RoundLog.h"
#include "game/match/barre.h"
#include "game/match/endgame.h"
#include "support/GameFixture.h"

namespace layers = game::layers;
namespace names = game::names;

using namespace eng;
using game::barre;

namespace {

// Half transparent on purpose: the banner must take the winner's colour but show it with alpha 1.
constexpr Color kBlueSkin{0.2f, 0.4f, 1.0f, 0.5f};
constexpr Color kRedSkin{1.0f, 0.3f, 0.2f, 0.5f};

// The fight is registered as a scene with a builder, so a reload rebuilds heads, banner, spikes
// and bars from scratch while the game manager and its victory counts carry on. References to a
// bar do not outlive a reload, which is why the helpers look objects up on each call.
class BarreTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;

    void SetUp() override {
        gm = &makeGameManager();
        gm->OnePlayer = false;
        rt.scenes().registerScene(2, "Fight", [](Scene& s) { buildFight(s); });
        rt.loadScene(2);
        steps(1);
    }

    // Static, as it runs again on every load of scene 2 and must not depend on the state of a
    // test.
    static void buildFight(Scene& s) {
        for (bool red : {false, true}) {
            SceneObject* root = s.createObject(red ? names::Red.root : names::Blue.root);
            SceneObject* head = s.createObject(red ? names::Red.head : names::Blue.head, root);
            head->setLayer(layers::parts(red));
            head->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1, 0});
            head->addComponent<SpriteRenderer>(Shape::circle(1), red ? kRedSkin : kBlueSkin);
        }
        SceneObject* msg = s.createObject(names::EndMessage);
        msg->addComponent<SpriteRenderer>().setEnabled(false);
        msg->addComponent<AudioSource>();
        // The text starts inactive, so resultText() has to search inactive objects as well.
        s.createObject("End Text", msg)->addComponent<TextMesh>().object().setActive(false);
        SceneObject* spikes = s.createObject("Spikes");
        spikes->addComponent<BoxCollider>();
        // Brings in the second way to end a round, a head touching the spikes, which the knock-out
        // test plays against the bars.
        spikes->addComponent<game::endgame>();
        for (bool right : {false, true}) {
            SceneObject* frame = s.createObject(right ? "BarreDroite Frame" : "BarreGauche Frame");
            SceneObject* bar = s.createObject(right ? names::Red.healthBar : names::Blue.healthBar, frame);
            bar->transform().setLocalScale({1, 0.9f, 1});
            auto& b = bar->addComponent<barre>();
            b.playerOne = right;   // the right bar measures red: emptying it gives the round to blue
            // The two indicators hang on the frame and not on the bar, so they do not shrink with
            // it. Alpha 0 means hidden.
            b.TexteVert = &s.createObject("TexteVert", frame)->addComponent<SpriteRenderer>(Shape::rect({1, 1}), Color(0, 1, 0, 0));
            b.TexteRouge = &s.createObject("TexteRouge", frame)->addComponent<SpriteRenderer>(Shape::rect({1, 1}), Color(1, 0, 0, 0));
        }
    }

    barre& bar(bool right) { return *scene().find(right ? names::Red.healthBar : names::Blue.healthBar)->getComponent<barre>(); }
    std::string resultText() { return scene().findIncludingInactive("End Text")->getComponent<TextMesh>()->text; }
    SpriteRenderer& banner() { return *scene().find(names::EndMessage)->getComponent<SpriteRenderer>(); }
};

} // namespace

TEST_F(BarreTest, TheBarShrinksTowardsItsLeftEnd) {
    barre& b = bar(false);
    b.Hp = 0.6f;
    steps(1);
    // The centre moves by (0.6 - 1) / 2 = -0.2 while the width becomes 0.6, so the left end stays
    // at -0.2 - 0.3 = -0.5.
    EXPECT_NEAR(b.transform().localPosition().x, -0.2f, 1e-6f);
    EXPECT_EQ(b.transform().localScale(), Vec3(0.6f, 0.9f, 0));
    EXPECT_FLOAT_EQ(b.HeightBarre, 0.9f);
}

TEST_F(BarreTest, AHitBelowZeroShowsAnEmptyBarAndEndsTheRoundOnce) {
    std::vector<game::RoundResult> log;
    game::RoundLog::listener = [&](const game::RoundResult& r) { log.push_back(r); };
    barre& red = bar(true);
    red.Hp = 0.01f;
    steps(1);
    // Leaves Hp at -0.3; the next step brings it back to 0 before the bar is drawn, so width and
    // position never go past the empty bar.
    red.Hp -= 0.31f;
    steps(1);
    EXPECT_FLOAT_EQ(red.Hp, 0);
    EXPECT_EQ(red.transform().localScale().x, 0) << "a bar of width 0";
    EXPECT_FLOAT_EQ(red.transform().localPosition().x, -0.5f);
    EXPECT_TRUE(red.STOP);
    EXPECT_EQ(red.timeToReset, barre::kResetSteps);
    // The bar stays empty during these steps, which would count the round again if the end were
    // not taken once.
    steps(20);
    EXPECT_EQ(gm->GaucheVictory, 1) << "playerOne gives the round to blue, once";
    EXPECT_EQ(gm->DroiteVictory, 0);
    EXPECT_EQ(gm->nombreParty, 0) << "the health-bar path leaves nombreParty alone";
    EXPECT_EQ(resultText(), "player 1 win!");
    EXPECT_TRUE(banner().enabled());
    EXPECT_EQ(banner().color, kBlueSkin.withAlpha(1)) << "in the winner's colour";
    EXPECT_EQ(scene().find(names::Blue.head)->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));
    EXPECT_EQ(scene().find(names::Red.head)->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));
    EXPECT_FALSE(scene().find("Spikes")->getComponent<BoxCollider>()->enabled());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].reason, "empty bar");
    EXPECT_EQ(log[0].winnerSide, 0);
    EXPECT_FLOAT_EQ(log[0].hpRed, 0);
    EXPECT_FLOAT_EQ(log[0].hpBlue, 1);
    // The listener is static and its lambda refers to the local log, so it must be cleared before
    // the log goes out of scope.
    game::RoundLog::listener = nullptr;
}

TEST_F(BarreTest, TheResultTextsOfEachBarAndMode) {
    struct Case {
        bool onePlayer, right;
        const char* text;
        int coins;
    };
    const Case cases[] = {
        {false, true, "player 1 win!", 0},
        {false, false, "Player 2 wins!", 0},
        {true, true, "You Win!", 100},
        {true, false, "You Lose!", 0},
    };
    for (const Case& c : cases) {
        // A fresh load gives full bars and an undecided round; without it only the first case
        // would count.
        rt.loadScene(2);
        steps(1);
        // Coins are stored in the preferences and survive the reload, so they are set back for
        // each case.
        prefs().setInt("Coins", 0);
        gm->OnePlayer = c.onePlayer;
        bar(c.right).Hp = 0;
        steps(1);
        EXPECT_EQ(resultText(), c.text);
        EXPECT_EQ(prefs().getInt("Coins"), c.coins) << c.text;
    }
    // Two of the four cases empty the right bar and two the left, and the counts add up across the
    // reloads.
    EXPECT_EQ(gm->GaucheVictory, 2);
    EXPECT_EQ(gm->DroiteVictory, 2);
}

TEST_F(BarreTest, TheHitIndicatorShowsForExactlyOneHundredStepsAfterTheLastChange) {
    barre& b = bar(false);
    auto shown = [&] { return b.TexteRouge->color.a == 1 && b.TexteVert->color.a == 1; };
    // More than the 100 steps of the indicator, so anything shown at the start has gone.
    steps(120);
    EXPECT_FALSE(shown());
    b.Hp = 0.8f;
    int visible = 0;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        if (shown()) ++visible;
        if (i == 50) b.Hp = 0.7f;   // a second hit restarts the count
    }
    // Steps 0 to 50 make 51 visible ones, then the second hit gives a full 100 more, up to step
    // 150. The remaining 49 steps must be hidden; without a restart the total would be 100.
    EXPECT_EQ(visible, 51 + 100);
    EXPECT_EQ(b.TexteRouge->color, Color(1, 0, 0, 0)) << "hidden again, colour kept";
}

// Both bars are emptied before the same step. The test leaves open which side wins and asks for
// one victory in total, with both bars stopped.
TEST_F(BarreTest, WhenBothBarsEmptyOnlyTheFirstCountsTheRound) {
    bar(false).Hp = 0;
    bar(true).Hp = 0;
    steps(3);
    EXPECT_EQ(gm->GaucheVictory + gm->DroiteVictory, 1);
    EXPECT_TRUE(bar(false).STOP);
    EXPECT_TRUE(bar(true).STOP);
}

// A head knock-out leaves the banner off; the bar emptied after it in the same round used to
// count a second round (and pay it, and move a tournament on): the round is decided once.
TEST_F(BarreTest, ABarEmptiedAfterAKnockoutCountsNothingMore) {
    std::vector<game::RoundResult> rounds;
    game::RoundLog::listener = [&](const game::RoundResult& r) { rounds.push_back(r); };
    gm->OnePlayer = true;
    // The knock-out is delivered by hand to the spikes' handler; the red head touching them gives
    // blue the round and, in one-player mode, 100 coins.
    Collision c;
    c.gameObject = c.bodyObject = scene().find(names::Red.head);
    scene().find("Spikes")->getComponent<game::endgame>()->onCollisionEnter(c);
    EXPECT_EQ(gm->GaucheVictory, 1);
    EXPECT_EQ(prefs().getInt("Coins"), 100);
    // On its own, the emptied left bar would give red the victory and change the text to "You
    // Lose!".
    bar(false).Hp = 0;
    steps(1);
    EXPECT_EQ(gm->DroiteVictory, 0);
    EXPECT_EQ(gm->GaucheVictory, 1);
    EXPECT_EQ(prefs().getInt("Coins"), 100) << "the round was paid once";
    EXPECT_EQ(resultText(), "You Win!");
    EXPECT_EQ(rounds.size(), 1u);
    EXPECT_TRUE(bar(false).STOP) << "the emptied bar still stops";
    game::RoundLog::listener = nullptr;
}

TEST_F(BarreTest, AnEmptyBarReloadsTheFightAtStep198) {
    bar(true).Hp = 0;
    steps(1);
    // Counted after the step that empties the bar. The next 197 steps must not load, and the one
    // after them, the 198th, must.
    int loads = rt.scenes().loadCount();
    steps(197);
    EXPECT_EQ(rt.scenes().loadCount(), loads);
    steps(1);
    EXPECT_EQ(rt.scenes().loadCount(), loads + 1);
    EXPECT_FLOAT_EQ(bar(true).Hp, 1) << "health does not carry over";
}

TEST_F(BarreTest, AnInactiveBarNeverEndsARound) {
    // The reference is taken while the bar is still active, before it is switched off.
    barre& b = bar(true);
    b.object().setActive(false);
    b.Hp = -1;
    steps(5);
    EXPECT_EQ(gm->GaucheVictory, 0);
}
