/*
 * Holds the fixed table of the 31 weapon rows and answers what the menus, the command line and a
 * fight's set-up ask of it. A typed name or number goes through weaponNumber, whose result, once
 * it is 1 to 31, selects the row that buildRow builds into the scene or weaponPicture turns into a
 * layered sprite. Rows are found by position, so the table's order is part of its meaning. A
 * second table lists components that have a name and a driver but no builder; it serves only
 * listings and clearer refusals.
 */
#include "content/weapons/Catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "game/menus/Sprite.h"

namespace content::weapons {

// Each weapon's file (content/weapons/<Weapon>.cpp) builds its row.
void buildSword(const WeaponBuild&);
// The builders and pictures are reached through these declarations alone, so each definition needs
// external linkage: it stands outside its file's unnamed namespace, as brushPicture does, and
// keeps exactly this signature or the link fails.
PieceLook swordPicture();
void buildHammer(const WeaponBuild&);
PieceLook hammerPicture();
void buildGrapple(const WeaponBuild&);
PieceLook grapplePicture();
void buildPistol(const WeaponBuild&);
PieceLook pistolPicture();
void buildWand(const WeaponBuild&);
PieceLook wandPicture();
void buildYoyo(const WeaponBuild&);
PieceLook yoyoPicture();
void buildBow(const WeaponBuild&);
PieceLook bowPicture();
void buildBoots(const WeaponBuild&);
PieceLook bootsPicture();
void buildPunch(const WeaponBuild&);
PieceLook punchPicture();
void buildIceCream(const WeaponBuild&);
PieceLook iceCreamPicture();
void buildSneakers(const WeaponBuild&);
PieceLook sneakersPicture();
void buildKnife(const WeaponBuild&);
PieceLook knifePicture();
void buildGuitar(const WeaponBuild&);
PieceLook guitarPicture();
void buildKatana(const WeaponBuild&);
PieceLook katanaPicture();
void buildBombs(const WeaponBuild&);
PieceLook bombsPicture();
void buildPortalGun(const WeaponBuild&);
PieceLook portalGunPicture();
void buildScythe(const WeaponBuild&);
PieceLook scythePicture();
void buildSaw(const WeaponBuild&);
PieceLook sawPicture();
void buildAxe(const WeaponBuild&);
PieceLook axePicture();
void buildLance(const WeaponBuild&);
PieceLook lancePicture();
void buildSniper(const WeaponBuild&);
PieceLook sniperPicture();
void buildShield(const WeaponBuild&);
PieceLook shieldPicture();
void buildInfinityGauntlet(const WeaponBuild&);
PieceLook infinityGauntletPicture();
void buildSpear(const WeaponBuild&);
PieceLook spearPicture();
void buildLightsaber(const WeaponBuild&);
PieceLook lightsaberPicture();
void buildBazooka(const WeaponBuild&);
PieceLook bazookaPicture();
void buildPickaxe(const WeaponBuild&);
PieceLook pickaxePicture();
void buildShuriken(const WeaponBuild&);
PieceLook shurikenPicture();
void buildIronHand(const WeaponBuild&);
PieceLook ironHandPicture();
void buildBrush(const WeaponBuild&);
PieceLook brushPicture();
void buildElectricAxe(const WeaponBuild&);
PieceLook electricAxePicture();

namespace {

constexpr bool kBuilt = true;    // the driver's power move is written
constexpr bool kPlain = false;   // a plain stand-in drives the row until it is

using F = Family;

// Each row on two lines: what the design fixes, then what a weapon's work changes (its builder
// and whether its power is built), so that two people building two weapons change lines that
// an unchanged line keeps apart.
const std::array<CatalogueRow, 31> kRows = {{
    {1, "sword", F::Melee, 1, "", "Sword",
     buildSword, swordPicture, kBuilt},
    {2, "hammer", F::Melee, 2, "", "Hammer",
     buildHammer, hammerPicture, kBuilt},
    {3, "grapple", F::Space, 2, "", "grappin",
     buildGrapple, grapplePicture, kBuilt},
    {4, "pistol", F::Shooters, 1, "", "Gun",
     buildPistol, pistolPicture, kBuilt},
    {5, "wand", F::Space, 2, "", "Baguette",
     buildWand, wandPicture, kBuilt},
    {6, "yoyo", F::Melee, 1, "", "Yoyo",
     buildYoyo, yoyoPicture, kBuilt},
    {7, "bow", F::Shooters, 1, "arrows", "Arc",
     buildBow, bowPicture, kBuilt},
    {8, "boots", F::Melee, 2, "", "Boot",
     buildBoots, bootsPicture, kBuilt},
    {9, "punch", F::Powers, 2, "", "Gauntlet",
     buildPunch, punchPicture, kBuilt},
    {10, "ice-cream", F::Melee, 1, "", "IceCream",
     buildIceCream, iceCreamPicture, kBuilt},
    {11, "sneakers", F::Melee, 2, "", "Boot",
     buildSneakers, sneakersPicture, kBuilt},
    {12, "knife", F::Space, 1, "", "Knife",
     buildKnife, knifePicture, kBuilt},
    {13, "guitar", F::Powers, 1, "", "Guitarre",
     buildGuitar, guitarPicture, kBuilt},
    {14, "katana", F::Melee, 1, "", "katana",
     buildKatana, katanaPicture, kBuilt},
    {15, "bombs", F::Shooters, 1, "bombs", "bomb",
     buildBombs, bombsPicture, kBuilt},
    {16, "portal-gun", F::Space, 1, "portals", "PortalGun",
     buildPortalGun, portalGunPicture, kBuilt},
    {17, "scythe", F::Melee, 1, "", "Faux",
     buildScythe, scythePicture, kBuilt},
    {18, "saw", F::Melee, 2, "", "SCi",
     buildSaw, sawPicture, kBuilt},
    {19, "axe", F::Melee, 1, "", "Hache",
     buildAxe, axePicture, kBuilt},
    {20, "lance", F::Melee, 1, "", "Lance",
     buildLance, lancePicture, kBuilt},
    {21, "sniper", F::Shooters, 1, "", "Sniper",
     buildSniper, sniperPicture, kBuilt},
    {22, "shield", F::Shooters, 1, "", "Bouclier",
     buildShield, shieldPicture, kBuilt},
    {23, "infinity-gauntlet", F::Powers, 1, "", "InfinityGauntlet",
     buildInfinityGauntlet, infinityGauntletPicture, kBuilt},
    {24, "spear", F::Melee, 2, "", "Lancier",
     buildSpear, spearPicture, kBuilt},
    {25, "lightsaber", F::Powers, 2, "light sabres", "lightsab",
     buildLightsaber, lightsaberPicture, kBuilt},
    {26, "bazooka", F::Shooters, 1, "", "Bazouka",
     buildBazooka, bazookaPicture, kBuilt},
    {27, "pickaxe", F::Powers, 2, "pickaxes", "Pioche",
     buildPickaxe, pickaxePicture, kBuilt},
    {28, "shuriken", F::Shooters, 1, "", "Shuriken",
     buildShuriken, shurikenPicture, kBuilt},
    {29, "iron-hand", F::Powers, 1, "", "IronHand",
     buildIronHand, ironHandPicture, kBuilt},
    {30, "brush", F::Space, 2, "ink", "Pinceau",
     buildBrush, brushPicture, kBuilt},
    {31, "electric-axe", F::Powers, 2, "lightning", "DoubleAxe",
     buildElectricAxe, electricAxePicture, kBuilt},
}};

// Number 0 and the null builder and picture mark entries that must not be built through this
// table. Nothing here calls through them: catalogueRow and weaponPicture index kRows only, and
// weaponNumber refuses these names.
const std::array<CatalogueRow, 3> kWithoutRow = {{
    {0, "boomerang", F::Space, 1, "", "Boomerang",
     nullptr, nullptr, kBuilt},
    {0, "whip", F::Melee, 1, "", "fouet",
     nullptr, nullptr, kBuilt},
    {0, "two-player-sword", F::Melee, 1, "", "EpeDoublePlayer",
     nullptr, nullptr, kBuilt},
}};

} // namespace

const char* familyName(Family f) {
    switch (f) {
    case Family::Melee: return "melee";
    case Family::Shooters: return "shooters";
    case Family::Space: return "space";
    case Family::Powers: return "powers";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers
    // that check enum switches can point out a newly added family.
    return "?";
}

std::span<const CatalogueRow> catalogue() { return kRows; }

// Turns a number into a position by subtracting one: row 31 is at index 30. This holds only while
// kRows stays in number order without gaps. The 0 that weaponNumber gives for "random" is no row,
// so a caller has to draw a real number first.
const CatalogueRow& catalogueRow(int number) {
    DUEL_ASSERT(number >= 1 && number <= int(kRows.size()), "weapon numbers are 1 to 31");
    return kRows[size_t(number - 1)];
}

std::span<const CatalogueRow> componentsWithoutRow() { return kWithoutRow; }

// Unlike catalogueRow, this accepts any number and gives a picture without layers when no row
// matches, so a menu may pass 0 for "random". The look comes back by value, so sorting its parts
// touches a local copy; the stable sort leaves parts of equal order in the sequence their builder
// listed them.
game::Sprite weaponPicture(int number) {
    game::Sprite picture;
    if (number < 1 || number > int(kRows.size())) return picture;
    PieceLook look = kRows[size_t(number - 1)].picture();
    // Parts in their drawing order; the sides' tones stay tones, so one picture serves both.
    std::stable_sort(look.parts.begin(), look.parts.end(), [](const Part& a, const Part& b) { return a.order < b.order; });
    for (const Part& part : look.parts) {
        // The false asks for the tones of the side that is not red. That choice matters only for
        // the side inks, whose colour is replaced below.
        game::SpriteLayer l{part.shape, inkColor(part.ink, false), game::Tone::Fixed};
        if (part.ink == Ink::Side) l.tone = game::Tone::Side;
        else if (part.ink == Ink::SideDark) l.tone = game::Tone::SideDark;
        else if (part.ink == Ink::SideLight) l.tone = game::Tone::SideLight;
        // A toned layer drops the one side's colour it was just given and keeps only its tone,
        // with white as a neutral base. Otherwise that side's colour would stay in a picture meant
        // for both.
        if (l.tone != game::Tone::Fixed) l.color = eng::Color::white();
        picture.layers.push_back(std::move(l));
    }
    return picture;
}

// Tries the text as a number, then as "random", then as a row's name, matched exactly and with
// case. On success `why` is left as it was, so callers should look at it only after -1.
int weaponNumber(std::string_view text, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return -1;
    };
    int n = -1;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Counts as a number only if the whole text was consumed. "12" gives 12, while "32" and "-1"
    // parse but fail the range. "12x" stops early, and a value too big for int sets ec, so both go
    // on to the name search and end as unknown names.
    if (!text.empty() && ec == std::errc() && p == text.data() + text.size())
        return n >= 0 && n <= int(kRows.size()) ? n : fail("weapon numbers are 0 to 31");
    if (text == "random") return 0;
    for (const CatalogueRow& r : kRows)
        if (text == r.name) return r.number;
    // These names are known but cannot be picked, so they get their own reason instead of the
    // unknown-name message below.
    for (const CatalogueRow& r : kWithoutRow)
        if (text == r.name) return fail(std::string(r.name) + " has no catalogue row yet: no fight can hold it");
    return fail("no weapon is called '" + std::string(text) + "' (see --list-weapons)");
}

// Takes 1 to 31 only, as catalogueRow asserts. Builders add to the manager's pools as well as
// filling its fields: the brush's pushes its blob onto the side's ink pool, so building the same
// row twice for one side would leave two blobs there.
void buildRow(eng::Scene& scene, game::WeaponManager& manager, const WeaponSide& side, int number) {
    const CatalogueRow& row = catalogueRow(number);
    DUEL_ASSERT(row.build, "every catalogue row has its builder");
    row.build(WeaponBuild{scene, manager, side});
    // Built during the selection: finished now, so that switching them on wakes them at once.
    scene.commit();
}

std::string listing() {
    std::string out = " #  name               family    driven by         power move\n";
    // Room to spare: with the widths below, a row takes 74 characters including its newline. The
    // widths are minimums, so a name over 18 characters is not cut but pushes its later columns
    // out of line with the header; snprintf cuts only what exceeds the buffer.
    char line[160];
    for (const CatalogueRow& r : kRows) {
        std::snprintf(line, sizeof line, "%2d  %-18s %-9s %-17s %s\n", r.number, r.name, familyName(r.family),
                      r.driver, r.powerBuilt ? "built" : "not yet (plain weapon)");
        out += line;
    }
    out += "\nComponents no catalogue row uses (for a later practice mode):\n";
    for (const CatalogueRow& r : kWithoutRow) {
        // Four leading spaces stand in for the number and its gap, which keeps these columns under
        // those of the first table.
        std::snprintf(line, sizeof line, "    %-18s %-9s %-17s %s\n", r.name, familyName(r.family), r.driver,
                      r.powerBuilt ? "built" : "not yet");
        out += line;
    }
    return out;
}

} // namespace content::weapons
