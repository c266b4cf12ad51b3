// Story levels and tournament play: the level buttons (locked, unlocked, one start per click
// however often the button is enabled), the round counts (reset when another level starts,
// resumed by the same one), the best-of-three bookkeeping with its markers, the next level
// unlocked and played after two wins (wrapping after the last position), the round indicator
// after a reload, the story table checked when the content is built, and a round decided
// once: a head knock-out and an emptied bar in the same round pay and count once.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/ads/AdCaller.h"
#include "game/analytics/AMAnalytics.h"
#include "game/match/Store.h"
#include "game/match/barre.h"
#include "game/match/endgame.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/LevelLockSystem.h"
#include "game/modes/StoryLevels.h"
#include "game/modes/TournamentGameplay.h"
#include "support/GameFixture.h"

namespace names = game::names;
namespace layers = game::layers;

using namespace eng;
using game::LevelLockSystem;
using game::TournamentGameplay;

namespace {

const std::vector<int> kOrder = {1, 4, 7, 5, 9, 2, 11, 8, 15, 3, 13, 10, 17, 6, 12, 16, 14};

class StoryTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;
    int fightLoads = 0;

    void SetUp() override {
        gm = &makeGameManager();
        std::string error;
        ASSERT_TRUE(game::StoryLevels::install(kOrder, error)) << error;
        rt.scenes().registerScene(2, "Fight", [this](Scene& s) {
            ++fightLoads;
            buildFight(s);
        });
    }

    // A level button: the button object, a label first and the lock picture second.
    LevelLockSystem& levelButton(int level, int position) {
        SceneObject* o = scene().createObject("Level " + std::to_string(level));
        o->addComponent<RectTransform>();
        o->addComponent<Image>();
        o->addComponent<Button>();
        scene().createObject("Label", o);
        scene().createObject("Lock", o);
        auto& l = o->addComponent<LevelLockSystem>();
        l.leveNumber = level;
        l.getNum = position;
        scene().commit();
        return l;
    }

    // The indicator with its markers, and two heads, a knock-out zone and the bars for the
    // rounds that end.
    static void buildFight(Scene& s) {
        auto& g = s.createObject("TournamentGameplay")->addComponent<TournamentGameplay>();
        g.roundScr = s.createObject("Round Indicator");
        g.roundScr->setActive(false);
        auto markers = [&s](const char* n, std::array<SceneObject*, 3>& out) {
            for (int i = 0; i < 3; ++i) {
                out[size_t(i)] = s.createObject(std::string(n) + std::to_string(i));
                out[size_t(i)]->setActive(false);
            }
        };
        markers("yellow", g._yellowCir);
        markers("red", g._redCir);
        markers("green2", g._greenCir2);
        markers("red2", g._redCir2);
        g.roundText = s.createObject("Round Number");
        for (int r = 1; r <= 3; ++r) {
            SceneObject* layer = s.createObject("Layer", g.roundText);
            layer->addComponent<RectTransform>();
            layer->addComponent<Image>();
            game::Picture p;
            for (int k = 0; k < r; ++k) p.layers.push_back({Shape::rect({1, 1}), Color::white()});
            g.roundSpr.push_back(p);
        }
        for (bool red : {false, true}) {
            SceneObject* root = s.createObject(red ? names::Red.root : names::Blue.root);
            SceneObject* head = s.createObject(red ? names::Red.head : names::Blue.head, root);
            head->setLayer(layers::parts(red));
            head->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1, 0});
            head->addComponent<SpriteRenderer>();
            auto& bar = s.createObject(red ? names::Red.healthBar : names::Blue.healthBar)->addComponent<game::barre>();
            bar.playerOne = red;
        }
        SceneObject* msg = s.createObject(names::EndMessage);
        msg->addComponent<SpriteRenderer>().setEnabled(false);
        s.createObject("End Text", msg)->addComponent<TextMesh>().object().setActive(false);
        s.createObject("Spikes")->addComponent<BoxCollider>().object().addComponent<game::endgame>();
    }

    TournamentGameplay& indicator() { return *TournamentGameplay::instance; }
    std::vector<bool> markers(const std::array<SceneObject*, 3>& m) {
        return {m[0]->activeSelf(), m[1]->activeSelf(), m[2]->activeSelf()};
    }
    // The fight scene loads for the next round (a level's start asks for it itself).
    void reload() {
        if (!rt.scenes().hasPendingLoad()) rt.scenes().load(2);
        steps(1);
    }
    // A round of the level: the load that starts it, then its end.
    void playRound(bool won) {
        reload();
        ASSERT_TRUE(TournamentGameplay::instance);
        indicator().CheckRound(won);
    }
    int roundShown() { return int(std::count_if(indicator().roundText->children().begin(),
                                                 indicator().roundText->children().end(),
                                                 [](SceneObject* l) { return l->activeSelf(); })); }
    void knockOut(bool red) {
        Collision c;
        c.gameObject = c.bodyObject = scene().find(red ? names::Red.head : names::Blue.head);
        scene().find("Spikes")->getComponent<game::endgame>()->onCollisionEnter(c);
    }
};

} // namespace

TEST_F(StoryTest, ALockedLevelsButtonIsDisabledAndShowsItsLock) {
    LevelLockSystem& locked = levelButton(4, 1);
    EXPECT_FALSE(locked.getComponent<Button>()->interactable);
    EXPECT_TRUE(locked.lockGb->activeSelf());
    EXPECT_EQ(locked.lockGb->name(), "Lock") << "the second child";
    prefs().setInt("StorMode4", 1);
    locked.object().setActive(false);
    locked.object().setActive(true);
    EXPECT_TRUE(locked.getComponent<Button>()->interactable);
    EXPECT_FALSE(locked.lockGb->activeSelf());
}

// The click action used to be added at every enable: a button shown three times started its
// level three times.
TEST_F(StoryTest, AButtonEnabledAgainStartsItsLevelOncePerClick) {
    prefs().setInt("StorMode7", 1);
    LevelLockSystem& b = levelButton(7, 2);
    for (int i = 0; i < 3; ++i) {
        b.object().setActive(false);
        b.object().setActive(true);
    }
    int starts = 0;
    rt.scenes().registerScene(2, "Fight", [&starts](Scene&) { ++starts; });
    b.getComponent<Button>()->onClick();
    steps(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(LevelLockSystem::mapValue, 7);
    EXPECT_EQ(LevelLockSystem::getNums, 2);
    EXPECT_TRUE(game::SelectItemsScript::ischeckTournament);
    EXPECT_TRUE(gm->OnePlayer);
    EXPECT_EQ(gm->weaponR, 0) << "a random AI weapon every round";
    EXPECT_EQ(gm->player2Te, "bEGINNER");
}

// A level won once and then left used to carry its count into the next level started.
TEST_F(StoryTest, StartingAnotherLevelStartsAtRoundOneAndTheSameLevelResumes) {
    LevelLockSystem::playLevel(4, 1);
    playRound(true);
    EXPECT_EQ(TournamentGameplay::roundsWin, 1);
    LevelLockSystem::playLevel(4, 1);
    EXPECT_EQ(TournamentGameplay::roundsWin, 1) << "the same level resumes";
    LevelLockSystem::playLevel(9, 4);
    EXPECT_EQ(TournamentGameplay::roundsWin, 0);
    EXPECT_EQ(TournamentGameplay::CountRoundsWin, 0);
}

TEST_F(StoryTest, TwoWinsUnlockTheNextLevelAndMoveOnToIt) {
    auto& ads = scene().createObject("AdCaller")->addComponent<game::AdCaller>();
    scene().dontDestroyOnLoad(&ads.object());
    LevelLockSystem::playLevel(1, 0);
    playRound(true);
    EXPECT_EQ(markers(indicator()._yellowCir), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(markers(indicator()._redCir), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(prefs().getInt("StorMode4"), 0);
    playRound(true);
    EXPECT_EQ(markers(indicator()._yellowCir), (std::vector<bool>{true, true, false})) << "round 1's, redrawn, and round 2's";
    EXPECT_EQ(prefs().getInt("StorMode4"), 1) << "the next level of the story order";
    EXPECT_EQ(LevelLockSystem::mapValue, 4);
    EXPECT_EQ(LevelLockSystem::getNums, 1);
    EXPECT_EQ(TournamentGameplay::roundsWin, 0);
    EXPECT_EQ(ads.requests(), 1);
    reload();
    EXPECT_EQ(roundShown(), 1) << "the next level starts at round 1";
    EXPECT_EQ(markers(indicator()._yellowCir), (std::vector<bool>{false, false, false}));
}

TEST_F(StoryTest, LosingRoundOneThenWinningShowsTheMarkersOfEachRound) {
    LevelLockSystem::playLevel(1, 0);
    playRound(false);
    EXPECT_EQ(markers(indicator()._greenCir2), (std::vector<bool>{true, false, false}));
    playRound(true);   // round 2, after the reload that shows round 1's loss
    EXPECT_EQ(markers(indicator()._greenCir2), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(markers(indicator()._yellowCir), (std::vector<bool>{false, true, false}));
    reload();   // before round 3
    EXPECT_EQ(markers(indicator()._yellowCir), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(markers(indicator()._greenCir2), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(roundShown(), 3);
    EXPECT_TRUE(indicator().roundScr->activeSelf());
    indicator().CheckRound(true);
    EXPECT_EQ(markers(indicator()._yellowCir), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(LevelLockSystem::mapValue, 4) << "won 2 to 1";
}

TEST_F(StoryTest, TwoLossesPlayTheLevelAgainFromRoundOne) {
    LevelLockSystem::playLevel(7, 2);
    playRound(false);
    playRound(false);
    EXPECT_EQ(LevelLockSystem::mapValue, 7);
    EXPECT_EQ(TournamentGameplay::roundLose, 0);
    EXPECT_EQ(prefs().getInt("StorMode5"), 0);
}

TEST_F(StoryTest, WinningTheLastPositionWrapsToTheFirst) {
    LevelLockSystem::playLevel(14, 16);
    playRound(true);
    playRound(true);
    EXPECT_EQ(LevelLockSystem::getNums, 0);
    EXPECT_EQ(LevelLockSystem::mapValue, 1);
}

// A head knock-out leaves the banner off, and a bar emptied later in the same round used to
// count a second round: paid twice, and the tournament moved two steps.
TEST_F(StoryTest, AKnockoutAndAnEmptiedBarInOneRoundPayAndCountOnce) {
    gm->OnePlayer = true;
    LevelLockSystem::playLevel(1, 0);
    steps(1);
    knockOut(true);
    scene().find(names::Red.healthBar)->getComponent<game::barre>()->Hp = 0;
    steps(1);
    EXPECT_EQ(prefs().getInt("Coins"), 100);
    EXPECT_EQ(TournamentGameplay::roundsWin, 1);
    EXPECT_EQ(LevelLockSystem::mapValue, 1) << "one win is not the level";
}

TEST_F(StoryTest, TheStoryTableIsCheckedWhenTheContentIsBuilt) {
    struct Case {
        const char* what;
        std::vector<int> order;
        const char* error;   // null: accepted
    };
    std::vector<int> withEmpty = kOrder, past = kOrder, zero = kOrder;
    withEmpty[3] = 22;
    past[16] = 33;
    zero[0] = 0;
    const Case cases[] = {
        {"the game's", kOrder, nullptr},
        {"too short", {1, 2, 3}, "the story has 3 levels; it needs at least 17"},
        {"an arena past 31", past, "story position 16: level 33 would be played on arena 32, which does not exist"},
        {"no arena 0 - 1", zero, "level 0 would be played on arena -1"},
        {"the arena that builds nothing", withEmpty, "level 22 would be played on arena 21, which builds nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const bool ok = game::StoryLevels::install(c.order, error);
        EXPECT_EQ(ok, c.error == nullptr);
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
        EXPECT_EQ(game::StoryLevels::order(), kOrder) << "a refused table changes nothing";
    }
}

TEST_F(StoryTest, TheTournamentContinuesAtTheFurthestUnlockedLevel) {
    LevelLockSystem::continueStory(game::Store(prefs()));
    EXPECT_EQ(LevelLockSystem::mapValue, 1) << "a fresh install: the first level";
    for (int level : {1, 4, 7}) prefs().setInt("StorMode" + std::to_string(level), 1);
    LevelLockSystem::continueStory(game::Store(prefs()));
    EXPECT_EQ(LevelLockSystem::mapValue, 7);
    EXPECT_EQ(LevelLockSystem::getNums, 2);
    EXPECT_FALSE(LevelLockSystem::ischeckStoryMode) << "reported as the tournament, not a chosen level";
}
