/*
 * Checks, when the fight's offer panel starts, whether its item is still locked, and takes the
 * panel down if not. start tests the skin already drawn, or draws a wings preview itself.
 * nothingToOffer closes through cross when an offer is showing over the fight.
 */
#include "game/menus/OnGameRewardScript.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "game/GameContext.h"
#include "game/match/GameBeginManager.h"
#include "game/menus/RewardedVideoAdCaller.h"

namespace game {

void OnGameRewardScript::start() {
    if (!ischeckWings) {
        const int n = GameBeginManager::outfitnum;
        if (n < RewardedVideoAdCaller::kFirstOfferedSkin || n > RewardedVideoAdCaller::kLastOfferedSkin ||
            storeOf(*this).isUnlocked(keys::SkinLocked, n))
            nothingToOffer();
        return;
    }
    for (eng::SceneObject* w : wings) setActive(w, false);
    if (wings.empty()) {
        nothingToOffer();
        return;
    }
    // wingsNum is both the preview's index and the number looked up in WingsLocked, so the list
    // must follow the wings numbers.
    wingsNum = runtime().random().range(0, int(wings.size()));
    setActive(wings[size_t(wingsNum)], true);
    if (storeOf(*this).isUnlocked(keys::WingsLocked, wingsNum)) nothingToOffer();
}

// A panel shown over the fight that offers nothing goes at once, and the fighters with it.
void OnGameRewardScript::nothingToOffer() {
    // With no offer showing, only the panel is hidden; the joysticks and isStop are left alone.
    if (!GameBeginManager::_inst || !GameBeginManager::_inst->offerShowing()) {
        object().setActive(false);
        return;
    }
    cross();
    // cross gives back the joystick but does not touch isStop, so it is cleared here.
    GameBeginManager::isStop = false;
}

void OnGameRewardScript::cross() {
    object().setActive(false);
    if (GameBeginManager* gbm = GameBeginManager::_inst) {
        setActive(gbm->JoystickToErase, gbm->isriteleft);
        setActive(gbm->JoystickDroiteToErase, !gbm->isriteleft);
    }
}

bool OnGameRewardScript::videoPlaying() const {
    for (RewardedVideoAdCaller* c : object().getComponentsInChildren<RewardedVideoAdCaller>(true))
        if (c->videoPlaying()) return true;
    return false;
}

} // namespace game
