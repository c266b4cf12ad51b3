#include "content/weapons/Catalogue.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Assert.h"
#include "engine/core/Scene.h"

namespace content::weapons {

// Each weapon's file (content/weapons/<Weapon>.cpp) builds its row.
void buildSword(const WeaponBuild&);
void buildHammer(const WeaponBuild&);
void buildGrapple(const WeaponBuild&);
void buildPistol(const WeaponBuild&);
void buildWand(const WeaponBuild&);
void buildYoyo(const WeaponBuild&);
void buildBow(const WeaponBuild&);
void buildBoots(const WeaponBuild&);
void buildPunch(const WeaponBuild&);
void buildIceCream(const WeaponBuild&);
void buildSneakers(const WeaponBuild&);
void buildKnife(const WeaponBuild&);
void buildGuitar(const WeaponBuild&);
void buildKatana(const WeaponBuild&);
void buildBombs(const WeaponBuild&);
void buildPortalGun(const WeaponBuild&);
void buildScythe(const WeaponBuild&);
void buildSaw(const WeaponBuild&);
void buildAxe(const WeaponBuild&);
void buildLance(const WeaponBuild&);
void buildSniper(const WeaponBuild&);
void buildShield(const WeaponBuild&);
void buildInfinityGauntlet(const WeaponBuild&);
void buildSpear(const WeaponBuild&);
void buildLightsaber(const WeaponBuild&);
void buildBazooka(const WeaponBuild&);
void buildPickaxe(const WeaponBuild&);
void buildShuriken(const WeaponBuild&);
void buildIronHand(const WeaponBuild&);
void buildBrush(const WeaponBuild&);
void buildElectricAxe(const WeaponBuild&);

namespace {

constexpr bool kBuilt = true;    // the driver's power move is written
constexpr bool kPlain = false;   // a plain stand-in drives the row until it is

using F = Family;

// Each row on two lines: what the design fixes, then what a weapon's work changes (its builder
// and whether its power is built), so that two people building two weapons change lines that
// an unchanged line keeps apart.
const std::array<CatalogueRow, 31> kRows = {{
    {1, "sword", F::Melee, 1, "", "Sword",
     buildSword, kBuilt},
    {2, "hammer", F::Melee, 2, "", "Hammer",
     buildHammer, kPlain},
    {3, "grapple", F::Space, 2, "", "grappin",
     buildGrapple, kPlain},
    {4, "pistol", F::Shooters, 1, "", "Gun",
     buildPistol, kPlain},
    {5, "wand", F::Space, 2, "", "Baguette",
     buildWand, kPlain},
    {6, "yoyo", F::Melee, 1, "", "Yoyo",
     buildYoyo, kPlain},
    {7, "bow", F::Shooters, 1, "arrows", "Arc",
     buildBow, kPlain},
    {8, "boots", F::Melee, 2, "", "Boot",
     buildBoots, kPlain},
    {9, "punch", F::Powers, 2, "", "Gauntlet",
     buildPunch, kPlain},
    {10, "ice-cream", F::Melee, 1, "", "IceCream",
     buildIceCream, kPlain},
    {11, "sneakers", F::Melee, 2, "", "Boot",
     buildSneakers, kPlain},
    {12, "knife", F::Space, 1, "", "Knife",
     buildKnife, kPlain},
    {13, "guitar", F::Powers, 1, "", "Guitarre",
     buildGuitar, kPlain},
    {14, "katana", F::Melee, 1, "", "katana",
     buildKatana, kPlain},
    {15, "bombs", F::Shooters, 1, "bombs", "bomb",
     buildBombs, kPlain},
    {16, "portal-gun", F::Space, 1, "portals", "PortalGun",
     buildPortalGun, kPlain},
    {17, "scythe", F::Melee, 1, "", "Faux",
     buildScythe, kPlain},
    {18, "saw", F::Melee, 2, "", "SCi",
     buildSaw, kPlain},
    {19, "axe", F::Melee, 1, "", "Hache",
     buildAxe, kPlain},
    {20, "lance", F::Melee, 1, "", "Lance",
     buildLance, kPlain},
    {21, "sniper", F::Shooters, 1, "", "Sniper",
     buildSniper, kPlain},
    {22, "shield", F::Shooters, 1, "", "Bouclier",
     buildShield, kPlain},
    {23, "infinity-gauntlet", F::Powers, 1, "", "InfinityGauntlet",
     buildInfinityGauntlet, kPlain},
    {24, "spear", F::Melee, 2, "", "Lancier",
     buildSpear, kPlain},
    {25, "lightsaber", F::Powers, 2, "light sabres", "lightsab",
     buildLightsaber, kPlain},
    {26, "bazooka", F::Shooters, 1, "", "Bazouka",
     buildBazooka, kPlain},
    {27, "pickaxe", F::Powers, 2, "pickaxes", "Pioche",
     buildPickaxe, kPlain},
    {28, "shuriken", F::Shooters, 1, "", "Shuriken",
     buildShuriken, kPlain},
    {29, "iron-hand", F::Powers, 1, "", "IronHand",
     buildIronHand, kPlain},
    {30, "brush", F::Space, 2, "ink", "Pinceau",
     buildBrush, kPlain},
    {31, "electric-axe", F::Powers, 2, "lightning", "DoubleAxe",
     buildElectricAxe, kPlain},
}};

const std::array<CatalogueRow, 3> kWithoutRow = {{
    {0, "boomerang", F::Space, 1, "", "Boomerang",
     nullptr, kPlain},
    {0, "whip", F::Melee, 1, "", "fouet",
     nullptr, kPlain},
    {0, "two-player-sword", F::Melee, 1, "", "EpeDoublePlayer",
     nullptr, kPlain},
}};

} // namespace

const char* familyName(Family f) {
    switch (f) {
    case Family::Melee: return "melee";
    case Family::Shooters: return "shooters";
    case Family::Space: return "space";
    case Family::Powers: return "powers";
    }
    return "?";
}

std::span<const CatalogueRow> catalogue() { return kRows; }

const CatalogueRow& catalogueRow(int number) {
    DUEL_ASSERT(number >= 1 && number <= int(kRows.size()), "weapon numbers are 1 to 31");
    return kRows[size_t(number - 1)];
}

std::span<const CatalogueRow> componentsWithoutRow() { return kWithoutRow; }

int weaponNumber(std::string_view text, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return -1;
    };
    int n = -1;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (!text.empty() && ec == std::errc() && p == text.data() + text.size())
        return n >= 0 && n <= int(kRows.size()) ? n : fail("weapon numbers are 0 to 31");
    if (text == "random") return 0;
    for (const CatalogueRow& r : kRows)
        if (text == r.name) return r.number;
    for (const CatalogueRow& r : kWithoutRow)
        if (text == r.name) return fail(std::string(r.name) + " has no catalogue row yet: no fight can hold it");
    return fail("no weapon is called '" + std::string(text) + "' (see --list-weapons)");
}

void buildRow(eng::Scene& scene, game::WeaponManager& manager, const WeaponSide& side, int number) {
    const CatalogueRow& row = catalogueRow(number);
    DUEL_ASSERT(row.build, "every catalogue row has its builder");
    row.build(WeaponBuild{scene, manager, side});
    // Built during the selection: finished now, so that switching them on wakes them at once.
    scene.commit();
}

std::string listing() {
    std::string out = " #  name               family    driven by         power move\n";
    char line[160];
    for (const CatalogueRow& r : kRows) {
        std::snprintf(line, sizeof line, "%2d  %-18s %-9s %-17s %s\n", r.number, r.name, familyName(r.family),
                      r.driver, r.powerBuilt ? "built" : "not yet (plain weapon)");
        out += line;
    }
    out += "\nComponents no catalogue row uses (for a later practice mode):\n";
    for (const CatalogueRow& r : kWithoutRow) {
        std::snprintf(line, sizeof line, "    %-18s %-9s %-17s %s\n", r.name, familyName(r.family), r.driver,
                      r.powerBuilt ? "built" : "not yet");
        out += line;
    }
    return out;
}

} // namespace content::weapons
