#pragma once
// The weapon catalogue: the one table of the 31 rows a side can fight with, and the weapon
// components no row uses (a later practice mode takes them by name). For each row: its number,
// its name on the command line, its family (the room of its components, game/weapons/<family>/),
// its objects per side, the pool it keeps, the component that drives it, whether its power
// move is built, and the builder of its file (content/weapons/<Weapon>.cpp).
//
// Which manager fields a row activates, in which order, and which pools the selection keeps
// are the weapon manager's own (game::WeaponManager::row); a test holds both tables together.

#include <span>
#include <string>
#include <string_view>

namespace eng {
class Scene;
}

namespace game {
class WeaponManager;
struct Sprite;
}

namespace content::weapons {

struct WeaponBuild;
struct WeaponSide;
struct PieceLook;
using BuildRow = void (*)(const WeaponBuild&);
using RowPicture = PieceLook (*)();

enum class Family { Melee, Shooters, Space, Powers };
const char* familyName(Family f);

struct CatalogueRow {
    int number;           // 1 to 31; 0 for a component no row uses
    const char* name;     // on the command line
    Family family;
    int objects;          // per side
    const char* pool;     // the pool the row keeps, "" for none
    const char* driver;   // the component that drives the row
    BuildRow build;       // builds the row's objects and pools for one side (null: no row uses it)
    RowPicture picture;   // the look of its main piece, for the menus' previews (null: no row uses it)
    bool powerBuilt;      // the driver's power move is written (else a plain stand-in drives it)
};

// Rows 1 to 31, in number order.
std::span<const CatalogueRow> catalogue();
const CatalogueRow& catalogueRow(int number);
// The weapon components that no catalogue row uses.
std::span<const CatalogueRow> componentsWithoutRow();

// The weapon number of `text`: a number 0 to 31 or a row's name ("random" is 0); -1 when it is
// neither. `why` says what is wrong then.
int weaponNumber(std::string_view text, std::string* why = nullptr);

// Builds row `number` (1 to 31) for one side: its objects and pools, switched off, with the
// manager's fields for them filled.
void buildRow(eng::Scene& scene, game::WeaponManager& manager, const WeaponSide& side, int number);

// The look of weapon `number` (1 to 31) as one picture for the menus' previews: its main
// piece, grip at the origin, pointing along +y, in the wearer's side colours. Empty for a
// number outside the catalogue.
game::Sprite weaponPicture(int number);

// The catalogue as `duel --list-weapons` prints it.
std::string listing();

} // namespace content::weapons
