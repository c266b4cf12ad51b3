#pragma once
// What a daily box or a wheel slot gives: coins, or an item opened (and, for most, chosen in
// the menu for the side being edited). The store's part goes inside the caller's one change
// with its mark, so a grant is never made without its mark nor marked without being made;
// the menu's part (the coin text, the choice) follows once that change is stored.

#include <string>

namespace eng {
class PrefsTransaction;
}

namespace game {

class SelectItemsScript;

struct RewardGrant {
    enum Kind { Nothing, Coins, Weapon, Skin, Wings };
    Kind kind = Nothing;
    int amount = 0;        // coins, or the item's number
    bool choose = true;    // an item is chosen in the menu as well

    static RewardGrant coins(int n) { return {Coins, n, false}; }
    static RewardGrant item(Kind k, int n, bool choose = true) { return {k, n, choose}; }
    bool empty() const { return kind == Nothing; }
    std::string describe() const;
};

// The store's part, inside a change.
void grantIn(eng::PrefsTransaction& t, const RewardGrant& g);
// The menu's part, after it: the coin bar's text, the item chosen (nothing without a menu).
void showGranted(SelectItemsScript* menu, const RewardGrant& g);

} // namespace game
