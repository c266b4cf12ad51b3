/*
 * Opens a quit prompt on the back button and stops game time while it is up; yes() quits, and No()
 * closes the prompt and sets the time scale to 1. The instance pointer keeps a single copy alive
 * across scene loads.
 */
#include "game/match/ExitCanvas.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "game/GameContext.h"
#include "game/ads/BigBanner.h"

namespace game {

void ExitCanvas::awake() {
    // One copy for the whole run: a later load of its scene must not stack another prompt.
    if (instance && instance != this) {
        scene().destroy(&object());
        return;
    }
    instance = this;
    object().transform().setParent(nullptr);
    scene().dontDestroyOnLoad(&object());
}

void ExitCanvas::onDestroy() {
    // A duplicate destroyed in awake() must not clear the pointer to the copy that stays.
    if (instance == this) instance = nullptr;
}

void ExitCanvas::update() {
    if (!runtime().input().backPressed()) return;
    setActive(panel, true);
    runtime().clock().setTimeScale(0);
    if (BigBanner::instance) BigBanner::instance->bannerBigBannerHide();
}

void ExitCanvas::yes() { runtime().device().quit(); }

void ExitCanvas::No() {
    setActive(panel, false);
    runtime().clock().setTimeScale(1);
    if (BigBanner::instance) BigBanner::instance->bannerBigBannerHide();
}

} // namespace game
