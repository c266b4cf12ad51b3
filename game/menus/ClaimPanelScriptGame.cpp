/*
 * Opens one skin and one pair of wings and sets the claim flag in a single store transaction.
 */
#include "game/menus/ClaimPanelScriptGame.h"

#include "engine/core/Log.h"
#include "game/GameContext.h"

namespace game {

bool ClaimPanelScriptGame::claim() {
    const bool opened = storeOf(*this).prefs().decide([](eng::PrefsTransaction& t) {
        const std::string skin = keys::numbered(keys::SkinLocked, kSkin), wings = keys::numbered(keys::WingsLocked, kWings);
        // One value other than 1 is enough to write all three: with the flag and skin set but the
        // wings at 0, the claim completes the set and returns true.
        const bool changes = t.getInt(keys::FirstRightLeft.name, 0) != 1 || t.getInt(skin, 0, keys::kFlag) != 1 ||
                             t.getInt(wings, 0, keys::kFlag) != 1;
        if (!changes) return false;
        t.setInt(keys::FirstRightLeft.name, 1);
        t.setInt(skin, 1);
        t.setInt(wings, 1);
        return true;
    });
    if (opened) eng::logInfo("rewards", "claim panel: skin 21 and wings 2 opened");
    return opened;
}

} // namespace game
