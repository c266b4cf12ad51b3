#include "content/QuickStart.h"

#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "game/fighters/AiSetup.h"
#include "game/match/GameManager.h"
#include "game/match/Store.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/modes/LevelLockSystem.h"
#include "game/modes/PracticeArena.h"
#include "game/modes/RewardedVideoStandIn.h"
#include "game/modes/StoryLevels.h"

namespace content {
namespace {

// The world-space menu's "Fight": a one-player survival run, always with health bars.
void startSurvival(game::GameManager& gm) {
    game::ForOnlineMOde::ischeckOnlinemode = false;
    gm.RandomSameWeapon = false;
    gm.OnePlayer = true;
    gm.Survival = true;
    gm.TwoPlayerSurvival = false;
    gm.HealthBar = true;
    gm._FightFun();
}

// "OnlineMode": the online-style presentation on, red is the AI with the presentation's weapon.
void startOnline(eng::Runtime& runtime, game::GameManager& gm) {
    gm.weaponR = 0;
    game::ForOnlineMOde::ischeckOnlinemode = true;
    gm.OnePlayer = true;
    gm.Survival = false;
    gm.player2Te = "Professional";
    game::Store store(runtime.prefs());
    if (store.get(game::keys::FirstTimePlayGame) != 1) {
        store.set(game::keys::FirstTimePlayGame, 1);
        gm.player2Te = "bEGINNER";
    }
    gm._FightFun();
}

// A survival run's revive needs rewarded videos: until the game has its ad manager, a stand-in
// on the simulated networks serves them.
void rewardedVideos(eng::Runtime& runtime) {
    if (game::RewardedVideoStandIn::instance) return;
    runtime.scene().createObject("Rewarded Videos")->addComponent<game::RewardedVideoStandIn>();
    runtime.scene().commit();
}

} // namespace

void startFight(eng::Runtime& runtime, const FightSetup& setup) {
    if (!game::GameManager::instance) runtime.loadScene(kMenuScene);
    game::GameManager& gm = *game::GameManager::instance;
    gm.AiLevel = setup.aiLevel;
    gm.map = setup.map;
    gm.HealthBar = setup.healthBars;
    gm.LeftUser = setup.leftHanded;
    game::AiSetup::blueAiLevel = setup.demo ? setup.blueAiLevel : 0;
    // Only a story level's start turns tournament play on, only the practice's the practice.
    game::SelectItemsScript::ischeckTournament = false;
    game::PracticeArena::on = false;
    switch (setup.mode) {
    case FightMode::Survival:
        rewardedVideos(runtime);
        startSurvival(gm);
        break;
    case FightMode::Story: {
        const int level = setup.level > 0 ? setup.level : game::StoryLevels::levelAt(0);
        game::LevelLockSystem::playLevel(level, game::StoryLevels::positionOf(level));
        break;
    }
    case FightMode::Tournament:
        game::LevelLockSystem::continueStory(game::Store(runtime.prefs()));
        break;
    case FightMode::Online:
        startOnline(runtime, gm);
        break;
    case FightMode::Practice:
        game::PracticeArena::begin(gm, setup.practiceWeapon, setup.practiceOpponent);
        break;
    case FightMode::Duel:
        if (setup.onePlayer || setup.demo) {
            gm.ForPlayer1();
        } else {
            gm.OnePlayer = false;
            gm.Survival = false;
            gm.player2Te = "Player 2";
            gm._FightFun();
        }
        break;
    }
    // The one-player start clears the red weapon for the menu's choice; the setup decides here
    // (the modes want 0: a weapon of their own choosing).
    gm.weaponB = setup.weaponBlue;
    gm.weaponR = setup.mode == FightMode::Duel ? setup.weaponRed : 0;
    gm.HBtn();
}

} // namespace content
