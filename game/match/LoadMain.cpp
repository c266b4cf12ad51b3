/*
 * Waits two seconds, then loads the menu scene and, the first time the store shows no earlier
 * pass, sends one splash event.
 */
#include "game/match/LoadMain.h"

#include "engine/Runtime.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/analytics/AMAnalytics.h"

namespace game {

void LoadMain::start() {
    runtime().scheduler().invoke(this, 2.0, [this] { GoMainMenu(); });
    storeOf(*this).set(keys::PpAccept, 1);   // privacy terms counted as accepted
}

void LoadMain::GoMainMenu() {
    runtime().scenes().load(names::MenuScene);
    Store store = storeOf(*this);
    // The stored flag limits the event to one pass: later starts read 1.
    if (store.get(keys::FirstSplash) == 0) {
        store.set(keys::FirstSplash, 1);
        if (AMAnalytics::inst) AMAnalytics::inst->ReportEvent("FirstTimeEvent", "Splash");
    }
}

} // namespace game
