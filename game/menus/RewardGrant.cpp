/*
 * Describes a reward, writes it into an open transaction and then shows it in the menu. grantIn()
 * touches only the transaction and showGranted() only the menu, so the caller runs the second once
 * the change is stored.
 */
#include "game/menus/RewardGrant.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/storage/Prefs.h"
#include "game/match/StoredKeys.h"
#include "game/menus/SelectItemsScript.h"

namespace game {

std::string RewardGrant::describe() const {
    switch (kind) {
    case Coins: return std::to_string(amount) + " coins";
    case Weapon: return "weapon " + std::to_string(amount);
    case Skin: return "skin " + std::to_string(amount);
    case Wings: return "wings " + std::to_string(amount);
    case Nothing: break;
    }
    return "nothing";
}

void grantIn(eng::PrefsTransaction& t, const RewardGrant& g) {
    switch (g.kind) {
    case RewardGrant::Coins: {
        // Added in 64 bits so the sum cannot overflow: 2147483600 coins plus 100 is capped at
        // 2147483647.
        const int64_t now = t.getInt(keys::Coins.name, keys::Coins.fallback, keys::Coins.range);
        t.setInt(keys::Coins.name, int(std::min<int64_t>(now + g.amount, std::numeric_limits<int>::max())));
        break;
    }
    // An opened item is a 1 under its own numbered key, so granting it twice changes nothing more.
    case RewardGrant::Weapon: t.setInt(keys::numbered(keys::WeaponLocked, g.amount), 1); break;
    case RewardGrant::Skin: t.setInt(keys::numbered(keys::SkinLocked, g.amount), 1); break;
    case RewardGrant::Wings: t.setInt(keys::numbered(keys::WingsLocked, g.amount), 1); break;
    case RewardGrant::Nothing: break;
    }
}

void showGranted(SelectItemsScript* menu, const RewardGrant& g) {
    if (!menu) return;
    menu->refreshCoins();
    // Coins stop here, since coins() sets `choose` to false.
    if (!g.choose) return;
    switch (g.kind) {
    case RewardGrant::Weapon: menu->WeaponSelection(g.amount); break;
    case RewardGrant::Skin: menu->skinSelection(g.amount); break;
    case RewardGrant::Wings: menu->wingSelection(g.amount); break;
    default: break;
    }
}

} // namespace game
