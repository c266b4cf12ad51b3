/*
 * Counts down once a second while the panel is shown, then hides it, clears the fight's stop flag
 * and brings the joystick layout back.
 */
#include "game/match/Revive.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/match/GameBeginManager.h"
#include "game/menus/OnGameRewardScript.h"

namespace game {

void Revive::onEnable() {
    // Drops a timer left from an earlier enable, so two never count together.
    runtime().scheduler().cancel(timer_);
    timer_ = runtime().scheduler().invokeRepeating(this, 1.0, 1.0, [this] { decrease(); });
}

// From 5, four ticks show 00:04 to 00:01 and the fifth closes the panel. A waiting tick returns
// before the decrement, so no time is lost.
void Revive::decrease() {
    // The panel's video is playing (or its reward may still come): the panel and the
    // fighters wait for it.
    const eng::SceneObject* shown = panel ? panel : &object();
    if (auto* offer = shown->getComponent<OnGameRewardScript>(); offer && offer->videoPlaying()) return;
    if (TimeCount != 0) {
        --TimeCount;
        if (TimeCount != 0) {
            if (counterText) counterText->text = "00:0" + std::to_string(TimeCount);
            return;
        }
    }
    runtime().scheduler().cancel(timer_);
    timer_ = 0;
    setActive(panel ? panel : &object(), false);
    GameBeginManager::isStop = false;
    if (GameBeginManager::_inst) GameBeginManager::_inst->showLayoutJoystick();
    if (counterText) counterText->text = "00:0" + std::to_string(TimeCount);
}

} // namespace game
