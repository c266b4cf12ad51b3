/*
 * Turns the numbers used by the menus into display names. Weapons, arenas, accessories, skins and
 * wings each go to their own catalogue, and an unknown number gives an empty string instead of an
 * error. Number 0 has its own wording for weapons and accessories.
 */
#include "content/menu/Names.h"

#include <cctype>

#include "content/appearance/Appearance.h"
#include "content/arenas/ArenaCatalogue.h"
#include "content/weapons/Catalogue.h"
#include "game/match/GameBeginManager.h"

namespace content {
namespace {

// "portal-gun" -> "Portal Gun".
std::string displayName(const char* row) {
    std::string out;
    bool wordStart = true;
    for (const char* c = row; *c; ++c) {
        if (*c == '-') {
            out += ' ';
            wordStart = true;
            continue;
        }
        out += wordStart ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
        wordStart = false;
    }
    return out;
}

// A linear search by the row's own number, so the table may have gaps or any order; the first
// match wins.
template <class Rows> std::string lookName(const Rows& rows, int number) {
    for (const auto& r : rows)
        if (r.number == number) return r.name;
    return "";
}

} // namespace

std::string weaponName(int number) {
    if (number == 0) return "Random weapon";
    if (number < 1 || number > int(weapons::catalogue().size())) return "";
    return displayName(weapons::catalogueRow(number).name);
}

std::string arenaName(int index) {
    if (index < 0 || index >= game::GameBeginManager::kArenaCount) return "";
    // The index goes through the match configuration first: template 0 means a random arena.
    const int templateNumber = game::GameBeginManager::arena(index).templateNumber;
    if (templateNumber == 0) return "Random arena";
    return arenas::arenaRow(templateNumber).name;
}

std::string accessoryName(int number) {
    if (number == 0) return "No accessory";
    return lookName(appearance::accessories(), number);
}

std::string skinName(int number) { return lookName(appearance::skins(), number); }
std::string wingsName(int number) { return lookName(appearance::wings(), number); }

} // namespace content
