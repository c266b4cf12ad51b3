#pragma once
// What a locked item costs in coins, in one table for the three families the menu sells:
// weapons (by weapon number 0 to 30, the catalogue's number minus one), skins (0 to 31) and
// wings (0 to 11). 0 marks what is never sold: the first weapon, skin and wings (open from
// the first run) and the skins from 27 on (always open). The prices keep to two rules: a
// new player can buy something with the first run's coins, and nothing costs more than the
// largest daily reward.

#include <vector>

namespace content::menu {

inline constexpr int kFirstRunCoins = 1000;
inline constexpr int kLargestDailyReward = 5000;   // the sixth daily box

const std::vector<int>& weaponPrices();
const std::vector<int>& skinPrices();
const std::vector<int>& wingsPrices();

} // namespace content::menu
