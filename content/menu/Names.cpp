#include "content/menu/Names.h"

#include <cctype>

#include "content/appearance/Appearance.h"
#include "game/match/GameBeginManager.h"

namespace content {
namespace {

// The weapon rows by number, as the weapons' table names them (its objects carry the game's
// own French names; these are the player's).
constexpr const char* kWeapons[31] = {
    "sword",   "hammer", "grapple",  "pistol", "wand",    "yoyo",      "bow",        "boots",
    "punch",   "ice-cream", "sneakers", "knife",  "guitar",  "katana",    "bombs",      "portal-gun",
    "scythe",  "saw",    "axe",      "lance",  "sniper",  "shield",    "infinity-gauntlet", "spear",
    "lightsaber", "bazooka", "pickaxe", "shuriken", "iron-hand", "brush", "electric-axe",
};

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

template <class Rows> std::string lookName(const Rows& rows, int number) {
    for (const auto& r : rows)
        if (r.number == number) return r.name;
    return "";
}

} // namespace

std::string weaponName(int number) {
    if (number == 0) return "Random weapon";
    if (number < 1 || number > 31) return "";
    return displayName(kWeapons[number - 1]);
}

std::string arenaName(int index) {
    if (index < 0 || index >= game::GameBeginManager::kArenaCount) return "";
    const int templateNumber = game::GameBeginManager::arena(index).templateNumber;
    if (templateNumber == 0) return "Random arena";
    return "Arena " + std::to_string(templateNumber);
}

std::string accessoryName(int number) {
    if (number == 0) return "No accessory";
    return lookName(appearance::accessories(), number);
}

std::string skinName(int number) { return lookName(appearance::skins(), number); }
std::string wingsName(int number) { return lookName(appearance::wings(), number); }

} // namespace content
