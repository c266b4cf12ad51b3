// The menu played from input scripts as a player plays it: taps on the touch menu's world
// buttons and on the panels' canvas buttons by name, the keys and a pad's buttons, through
// the program's own run loop (app::run, headless, in this process so that each frame's state
// can be looked at). The arena and AI arrows wrap; a purchase with exactly the price leaves
// nothing and one coin less buys nothing; what was bought and chosen is what the fight builds
// and wears; a locked skin previewed changes nothing of it; the keys move a focus, activate
// and go back.
#include <gtest/gtest.h>

#include <functional>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "game/GameStatics.h"
#include "game/match/ExitCanvas.h"
#include "game/match/GameManager.h"
#include "game/match/StoredKeys.h"
#include "game/menus/ChangeBodyPart.h"
#include "game/menus/MatchNames.h"
#include "game/menus/SelectItemsScript.h"

namespace {

using game::GameManager;
using game::SelectItemsScript;
namespace keys = game::keys;

// The splash gives way to the menu after two seconds (frame 101 headless).
constexpr int kMenuShown = 110;

class MenuScenario : public ::testing::Test {
protected:
    void SetUp() override { game::resetStatics(); }
    void TearDown() override { game::resetStatics(); }

    storetest::TempFolder folder;
    std::string file(const std::string& name) const { return folder.file(name); }
    std::string prefsName = "prefs";   // a case of its own: another folder
    std::string prefsFolder() const { return file(prefsName); }

    // Settings the run starts from (a player's progress).
    void startWith(const std::vector<std::pair<std::string, int>>& values) {
        std::unique_ptr<eng::Prefs> p = eng::Prefs::open(prefsFolder() + "/settings.db", "settings");
        for (const auto& [k, v] : values) p->setInt(k, v);
    }
    std::unique_ptr<eng::Prefs> settings() const { return eng::Prefs::open(prefsFolder() + "/settings.db", "settings"); }

    // Plays `script` (lines of the script format) for `frames` frames; `watch` runs before
    // every frame with the frame's number.
    int play(const std::string& script, long long frames, const std::function<void(long long)>& watch = {},
             const std::string& report = "", const std::string& ads = "") {
        const std::string path = file("menu-script.txt");
        std::ofstream(path) << script;
        app::Options o;
        o.headless = true;
        o.seed = 5;
        o.frames = frames;
        o.prefsPath = prefsFolder();
        o.script = path;
        o.report = report;
        if (!ads.empty()) {
            o.ads = file("ads.json");
            std::ofstream(o.ads) << ads;
            o.consent = file("consent.json");
            std::ofstream(o.consent) << R"({"required": false})";
        }
        app::RunHooks hooks;
        hooks.beforeFrame = [&watch](long long frame, eng::Input&, float&) {
            if (watch) watch(frame);
        };
        return app::run(o, hooks);
    }
    static GameManager* config() { return GameManager::instance; }
    static eng::Scene* scene() { return config() ? &config()->scene() : nullptr; }
    static std::string textOf(const char* object) {
        eng::SceneObject* o = scene() ? scene()->findIncludingInactive(object) : nullptr;
        auto* t = o ? o->getComponentInChildren<eng::TextMesh>(true) : nullptr;
        return t ? t->text : "";
    }
    // The skin the blue fighter's head wears in the scene on show.
    static int blueHeadSkin() {
        eng::SceneObject* head = scene() ? scene()->find("Tete") : nullptr;
        auto* part = head ? head->getComponent<game::ChangeBodyPart>() : nullptr;
        return part ? part->shownSkin() : -1;
    }
    static std::vector<nlohmann::json> rounds(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // A line of `n` taps on `name`, two frames apart, from `frame` on.
    static std::string taps(int frame, const char* name, int n) {
        std::string s = std::to_string(frame) + " tap \"" + name + "\"\n";
        for (int i = 1; i < n; ++i) s += "+2 tap \"" + std::string(name) + "\"\n";
        return s;
    }
};

TEST_F(MenuScenario, ThirtyTwoTapsOfAnArenaArrowComeBackToTheStart) {
    for (const char* arrow : {"map+", "map-"}) {
        SCOPED_TRACE(arrow);
        game::resetStatics();
        std::set<int> seen;
        int first = -1, last = -1;
        std::string label;
        const int from = kMenuShown;
        ASSERT_EQ(play(taps(from, arrow, 32), from + 70,
                       [&](long long frame) {
                           if (!config()) return;
                           if (frame == from) first = config()->map;
                           if (frame > from) seen.insert(config()->map);
                           last = config()->map;
                           label = textOf("Map Name");
                       }),
                  0);
        EXPECT_EQ(first, 21) << "a random arena to begin with";
        EXPECT_EQ(last, first) << "32 arenas, round";
        EXPECT_EQ(seen.size(), 32u) << "every arena on the way, 0 to 31";
        EXPECT_EQ(label, "Random arena") << "shown by name where it is chosen";
    }
}

TEST_F(MenuScenario, TheAiLevelWrapsFromLegendToBeginner) {
    std::vector<std::string> labels;
    std::vector<int> levels;
    ASSERT_EQ(play(taps(kMenuShown, "AiLevel", 9), kMenuShown + 30,
                   [&](long long frame) {
                       if (!config() || frame <= kMenuShown || (frame - kMenuShown) % 2 != 0) return;
                       levels.push_back(config()->AiLevel);
                       labels.push_back(textOf("AiLevel"));
                   }),
              0);
    // After each tap (the first at frame 110 is seen at 112): 2, 3, ... 9, then 1 again.
    ASSERT_GE(levels.size(), 9u);
    EXPECT_EQ(levels[7], 9);
    EXPECT_EQ(labels[7], "CPU: Legend");
    EXPECT_EQ(levels[8], 1);
    EXPECT_EQ(labels[8], "CPU: Beginner");
    EXPECT_EQ(config(), nullptr) << "the run is over";
}

// A returning player (the first run's grants made) with `coins` coins taps the hammer
// (weapon 1, locked) in the blue panel and buys it.
struct Purchase {
    const char* name;
    int coins;
    bool bought;
    int left;
};

class Buying : public MenuScenario, public ::testing::WithParamInterface<Purchase> {};

TEST_P(Buying, ExactlyThePriceBuysAndLeavesNothingOneCoinLessBuysNothing) {
    const Purchase& c = GetParam();
    constexpr int kHammerPrice = 300;
    startWith({{"FirstNew", 1}, {"WeaponLocked0", 1}, {"Coins", c.coins}});
    bool buyShown = false;
    const std::string script = std::to_string(kMenuShown) + " tap \"Player1Select\"\n"
                               "+10 tap \"Weapon 1\"\n"
                               "+10 tap \"Coin Buy Button\"\n";
    ASSERT_EQ(play(script, kMenuShown + 40,
                   [&](long long frame) {
                       if (frame != kMenuShown + 40 - 1 || !scene()) return;
                       eng::SceneObject* buy = scene()->find("Coin Buy Button");
                       buyShown = buy != nullptr;
                   }),
              0);
    ASSERT_EQ(c.coins - (c.bought ? kHammerPrice : 0), c.left);
    auto p = settings();
    EXPECT_EQ(p->getInt("Coins"), c.left);
    EXPECT_EQ(p->getInt("WeaponLocked1"), c.bought ? 1 : 0);
    EXPECT_EQ(buyShown, !c.bought) << "the price stays on show while it is not bought";
}

INSTANTIATE_TEST_SUITE_P(Coins, Buying,
                         ::testing::Values(Purchase{"ExactlyThePrice", 300, true, 0},
                                           Purchase{"OneCoinLess", 299, false, 299},
                                           Purchase{"MoreThanThePrice", 1000, true, 700}),
                         [](const ::testing::TestParamInfo<Purchase>& i) { return std::string(i.param.name); });

TEST_F(MenuScenario, TheBoughtWeaponIsTheOneTheFightBuilds) {
    startWith({{"FirstNew", 1}, {"WeaponLocked0", 1}, {"Coins", 800}});
    const std::string script = std::to_string(kMenuShown) + " tap \"Player1Select\"\n"
                               "+10 tap \"Weapon 4\"\n"          // the wand, 800 coins
                               "+10 tap \"Coin Buy Button\"\n"
                               "+10 tap \"One Player Start\"\n";
    int fought = -1;
    bool wandOut = false, swordOut = true;
    ASSERT_EQ(play(script, kMenuShown + 120,
                   [&](long long) {
                       if (!scene() || scene()->buildIndex() != 2) return;
                       if (auto* names = scene()->findObjectOfType<game::MatchNames>(true)) fought = names->blue();
                       wandOut = scene()->find("Baguette1") != nullptr;
                       swordOut = scene()->find("Sword1") != nullptr;
                   }),
              0);
    EXPECT_EQ(fought, 5) << "weapon 4 of the panel is the catalogue's fifth row, the wand";
    EXPECT_TRUE(wandOut) << "the blue fighter holds the wand";
    EXPECT_FALSE(swordOut);
    EXPECT_EQ(settings()->getInt("Coins"), 0) << "the price paid";
}

TEST_F(MenuScenario, TheChosenSkinIsWornAndALockedOnePreviewedChangesNothing) {
    struct Case {
        const char* what;
        std::string taps;
        int previewed;   // what the blue preview shows just before the fight
    };
    const Case cases[] = {
        {"ChosenOnly", "+10 tap \"Skin 29\"\n", 29},
        // The frog chosen, then the zombie (locked) previewed: the starts wait until an open
        // item is tapped (the weapons' none), and the fighter still wears the frog.
        {"LockedPreviewedAfter", "+10 tap \"Skin 29\"\n+10 tap \"Skin 5\"\n+10 tap \"Tab WEAPONS\"\n+10 tap \"Weapon None\"\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::resetStatics();
        prefsName = std::string("prefs-") + c.what;
        int inMenu = -1, inFight = -1, chosen = -1;
        const std::string script = std::to_string(kMenuShown) + " tap \"Player1Select\"\n+10 tap \"Tab SKINS\"\n" +
                                   c.taps + "+10 tap \"One Player Start\"\n";
        ASSERT_EQ(play(script, kMenuShown + 200,
                       [&](long long) {
                           if (!scene()) return;
                           if (scene()->buildIndex() == 1) {
                               if (eng::SceneObject* p = scene()->find("Player"))
                                   if (auto* head = p->getComponentInChildren<game::ChangeBodyPart>())
                                       inMenu = head->shownSkin();
                               chosen = SelectItemsScript::_selectSkinNum;
                           } else if (scene()->buildIndex() == 2) {
                               inFight = blueHeadSkin();
                           }
                       }),
                  0);
        EXPECT_EQ(inMenu, c.previewed) << "the preview shows the skin tapped last";
        EXPECT_EQ(chosen, 29);
        EXPECT_EQ(inFight, 29) << "the fighter wears the chosen skin";
    }
}

// The watch-video button of a locked item asks the ad layer (the run's scripted networks) for a
// rewarded video; once it is watched the item on show when it was asked for is opened and
// chosen, though another locked item is on show when it pays; no coin is spent.
TEST_F(MenuScenario, AVideoOpensTheItemOnShowWhenItWasAskedFor) {
    const std::string ads = R"({"mediation": {"initDelay": 0.1, "rewarded": {"loadDelay": 0.2, "duration": 3}},
                                "second": {"initDelay": 0.1}})";
    startWith({{"FirstNew", 1}, {"WeaponLocked0", 1}, {"Coins", 50}});
    int chosen = -1;
    // The ad layer starts the mediation network 3 s into the run: the menu's video after it.
    const std::string script = "300 tap \"Player1Select\"\n"
                               "+10 tap \"Weapon 3\"\n"
                               "+10 tap \"Watch Video Button\"\n"
                               "+2 tap \"Weapon 6\"\n";   // under the video: nothing changes
    ASSERT_EQ(play(script, 900, [&](long long) { if (config()) chosen = config()->weaponB; }, "", ads), 0);
    auto p = settings();
    EXPECT_EQ(p->getInt("WeaponLocked3"), 1) << "the pistol, on show when the video was asked for";
    EXPECT_EQ(p->getInt("WeaponLocked6"), 0);
    EXPECT_EQ(chosen, 4) << "and chosen";
    EXPECT_EQ(p->getInt("Coins"), 50) << "a video costs no coins";
}

// The keys: the first press shows the focus on 1 PLAYER; Down moves it to 2 PLAYERS; Return
// opens the two sides' customisation; Escape comes back to the first screen without the quit
// prompt, which a second Escape on the first screen opens. A pad's A (the Select key) and B
// (the back key) do the same.
TEST_F(MenuScenario, KeysAndAPadMoveTheFocusActivateAndGoBack) {
    struct Case {
        const char* what;
        const char* activate;
        const char* back;
    };
    for (const Case& c : {Case{"Keyboard", "Return", "Escape"}, Case{"Pad", "Select", "\"AC Back\""}}) {
        SCOPED_TRACE(c.what);
        game::resetStatics();
        std::string focused, afterOpen;
        int screenOpen = -1, screenBack = -1;
        bool promptAfterBack = true, promptAtTheEnd = false;
        const auto key = [](const char* k) { return std::string(" key down ") + k + "\n+2 key up " + k + "\n"; };
        const std::string script = std::to_string(kMenuShown) + key("Down") + "+4" + key("Down") + "+4" +
                                   key(c.activate) + "+10" + key(c.back) + "+10" + key(c.back);
        ASSERT_EQ(play(script, kMenuShown + 60,
                       [&](long long frame) {
                           SelectItemsScript* menu = SelectItemsScript::instance;
                           if (!menu || !menu->navigator) return;
                           const long long t = frame - kMenuShown;
                           eng::Focusable* f = menu->navigator->focused();
                           if (t == 5) focused = f ? f->object().name() : "";
                           if (t == 11) focused += "," + (f ? f->object().name() : "");
                           if (t == 20) {
                               screenOpen = menu->screen();
                               afterOpen = config()->player2Te;
                           }
                           eng::SceneObject* prompt = menu->scene().findIncludingInactive("Quit Panel");
                           if (t == 30) {
                               screenBack = menu->screen();
                               promptAfterBack = prompt && prompt->activeSelf();
                           }
                           if (t == 45) promptAtTheEnd = prompt && prompt->activeSelf();
                       }),
                  0);
        EXPECT_EQ(focused, "Go,Two Players") << "the first key shows the focus, the next moves it";
        EXPECT_EQ(screenOpen, SelectItemsScript::Customise);
        EXPECT_EQ(afterOpen, "Player 2") << "the two-player start opened";
        EXPECT_EQ(screenBack, SelectItemsScript::FirstScreen);
        EXPECT_FALSE(promptAfterBack) << "going back from a panel is not quitting";
        EXPECT_TRUE(promptAtTheEnd) << "on the first screen the back key asks to quit";
    }
}

} // namespace
