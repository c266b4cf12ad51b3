#pragma once
// The names the menus and the fight's opening show: one function per catalogue, so every
// screen reads them from the catalogue's own table.

#include <string>

namespace content {

// Weapon `number` of the catalogue (1 to 31): "Sword", "Portal Gun"; "Random weapon" for 0;
// "" outside.
std::string weaponName(int number);
// Arena index `index` of the match configuration (0 to 31; 21 is a random arena): the name of
// the template the bootstrap builds for it, from the arena catalogue.
std::string arenaName(int index);
// Accessory `number` (1 to 30; 0: "No accessory"), skin `number`, wings `number` (0 to 11),
// from the looks' catalogue.
std::string accessoryName(int number);
std::string skinName(int number);
std::string wingsName(int number);

} // namespace content
