#include "content/QuickStart.h"

#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "game/fighters/AiSetup.h"
#include "game/match/GameManager.h"

namespace content {

void startFight(eng::Runtime& runtime, const FightSetup& setup) {
    if (!game::GameManager::instance) runtime.loadScene(kMenuScene);
    game::GameManager& gm = *game::GameManager::instance;
    gm.AiLevel = setup.aiLevel;
    gm.map = setup.map;
    gm.HealthBar = setup.healthBars;
    gm.LeftUser = setup.leftHanded;
    game::AiSetup::blueAiLevel = setup.demo ? setup.blueAiLevel : 0;
    if (setup.onePlayer || setup.demo) {
        gm.ForPlayer1();
    } else {
        gm.OnePlayer = false;
        gm.Survival = false;
        gm.player2Te = "Player 2";
        gm._FightFun();
    }
    // The one-player start clears the red weapon for the menu's choice; the setup decides here.
    gm.weaponB = setup.weaponBlue;
    gm.weaponR = setup.weaponRed;
    gm.HBtn();
}

} // namespace content
