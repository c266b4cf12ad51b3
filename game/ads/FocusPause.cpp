#include "game/ads/FocusPause.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "game/Persistent.h"
#include "game/match/ExitCanvas.h"

namespace game {
namespace {

// The quit prompt is open: its pause is the player's, whatever happened meanwhile.
bool quitPromptOpen() {
    ExitCanvas* e = ExitCanvas::instance;
    return e && e->panel && e->panel->activeInHierarchy();
}

} // namespace

void FocusPause::awake() {
    if (!keepFirstCopy(instance, *this)) return;
    focusListener_ = runtime().device().subscribeFocus(eng::guarded(liveToken(), [this](bool focused) {
        if (focused) release();
        else hold();
    }));
}

void FocusPause::onDestroy() {
    if (focusListener_) runtime().device().unsubscribeFocus(focusListener_);
    focusListener_ = 0;
    if (instance == this) instance = nullptr;
}

void FocusPause::hold() {
    eng::Clock& clock = runtime().clock();
    if (!stoppedTime_ && clock.timeScale() > 0) {
        timeScale_ = clock.timeScale();
        clock.setTimeScale(0);
        stoppedTime_ = true;
    }
    eng::AudioSystem& audio = runtime().audio();
    if (!pausedSound_ && !audio.paused()) {
        audio.setPaused(true);
        pausedSound_ = true;
    }
    eng::logDebug("ads", "focus lost: the game waits");
}

void FocusPause::release() {
    // While something else is in front of the game (an ad of the other network), it stays held.
    if (!runtime().device().hasFocus()) return;
    if (stoppedTime_) {
        stoppedTime_ = false;
        eng::Clock& clock = runtime().clock();
        // Someone else's pause made meanwhile stays.
        if (clock.timeScale() == 0 && !quitPromptOpen()) clock.setTimeScale(timeScale_);
    }
    if (pausedSound_) {
        pausedSound_ = false;
        runtime().audio().setPaused(false);
    }
}

} // namespace game
