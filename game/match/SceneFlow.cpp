/*
 * Leads from the splash to the menu, drives two fades, and handles the quit prompt and a timed
 * object swap. The components work independently of each other. Fades and the swap advance by
 * fixed steps, while the quit prompt polls the back key and stops the shared clock until it is
 * answered.
 */
#include "game/match/SceneFlow.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/analytics/AMAnalytics.h"
#include "game/match/GameManager.h"

namespace game {

void LoadMain::start() {
    runtime().scheduler().invoke(this, 2.0, [this] { GoMainMenu(); });
    storeOf(*this).set(keys::PpAccept, 1);   // privacy terms counted as accepted
}

void LoadMain::GoMainMenu() {
    runtime().scenes().load(names::MenuScene);
    Store store = storeOf(*this);
    // The flag is stored before the report, so the event goes out at most once per settings store;
    // with no analytics instance it is skipped for good.
    if (store.get(keys::FirstSplash) == 0) {
        store.set(keys::FirstSplash, 1);
        if (AMAnalytics::inst) AMAnalytics::inst->ReportEvent("FirstTimeEvent", "Splash");
    }
}

void TransitionScene::fixedUpdate() {
    if (!Transition) return;
    Transparent = std::min(Transparent + SpeedTrans, 1.0f);
    if (auto* sprite = getComponent<eng::SpriteRenderer>()) sprite->color = eng::Color(0, 0, 0, Transparent);
}

void transitionInScene::fixedUpdate() {
    // Unless OneTime, the turn comes before full opacity: at SpeedTrans 0.2 the alpha runs 0.2,
    // 0.4, 0.6, 0.8, then 0.8 + 0.2 passes 0.9 and it falls again from 0.8.
    if (Transition) {
        Transparent += SpeedTrans;
        if (Transparent >= 1) Transparent = 1;
        else if (Transparent + SpeedTrans > 0.9f && !OneTime) Transition = false;
    } else {
        Transparent = std::max(Transparent - SpeedTrans, 0.0f);
    }
    if (auto* sprite = getComponent<eng::SpriteRenderer>()) sprite->color = sprite->color.withAlpha(Transparent);
}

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
    // A destroyed duplicate must not clear the pointer to the surviving prompt.
    if (instance == this) instance = nullptr;
}

void ExitCanvas::update() {
    if (!runtime().input().backPressed()) return;
    setActive(panel, true);
    runtime().clock().setTimeScale(0);
}

void ExitCanvas::yes() { runtime().device().quit(); }

void ExitCanvas::No() {
    setActive(panel, false);
    // Sets normal speed, whatever the scale was before the prompt.
    runtime().clock().setTimeScale(1);
}

void Forpanel::mainepanel() { setActive(mainPanel, true); }

void AppTimerController::fixedUpdate() {
    time += 1;
    if (time >= 30) replace();
}

void AppTimerController::onCollisionEnter(const eng::Collision&) {
    replace();
    time = 0;
}

void AppTimerController::replace() {
    object().setActive(false);
    if (!ObjectApparaitre) return;
    // Switched off before the move, so it is enabled afresh at the new position even if it was
    // already active.
    ObjectApparaitre->setActive(false);
    ObjectApparaitre->transform().setPosition(transform().position());
    ObjectApparaitre->setActive(true);
}

void SoundMusic::start() {
    gManag = findGameManager(scene());
    int v = storeOf(*this).get(keys::Volume);
    if (source && (v == 0 || v == 1)) source->setEnabled(v != 1);
}

void SoundPlayer_::start() {
    gManag = findGameManager(scene());
}

void removeQuitButton::update() {
    // A null indicator counts as hidden.
    if (!IndiCQuit || !IndiCQuit->activeInHierarchy()) object().setActive(false);
}

} // namespace game
