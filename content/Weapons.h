#pragma once
// Every weapon object of the catalogue, for both sides, built inactive in the fight scene and
// handed to the weapon manager; the projectile and effect pools beside them. A weapon's grip
// is its origin and it points along its local +y; it hangs from its fighter's arm tip by a
// hinge (the second object of a two-handed weapon from the other hand, footwear from the
// feet). Each weapon keeps its tuning values in one struct in Weapons.cpp.

#include "game/menus/Sprite.h"

namespace eng {
class Scene;
class SceneObject;
} // namespace eng

namespace game {
class LeftJoystick;
class RightJoystick;
class WeaponManager;
class barre;
} // namespace game

namespace content {

struct FighterRefs;

// What the weapons of one side are wired to.
struct WeaponSide {
    bool red = false;
    const FighterRefs* own = nullptr;
    const FighterRefs* enemy = nullptr;
    game::barre* enemyBar = nullptr;        // the health the weapon's hits take
    eng::SceneObject* spark = nullptr;      // the side's hit spark
    game::LeftJoystick* leftStick = nullptr;
    game::RightJoystick* rightStick = nullptr;
};

// Builds one side's weapons and pools and fills the manager's fields for that side.
void buildWeapons(eng::Scene& scene, game::WeaponManager& manager, const WeaponSide& side);

// The side's hit spark: a short burst that switches itself off.
eng::SceneObject* buildSpark(eng::Scene& scene, bool red);

// The look of weapon `number` (1 to 31, the catalogue's numbers) as one picture for the menus'
// previews: its main piece, grip at the origin, pointing along +y, in the wearer's side
// colours. Empty for a number outside the catalogue.
game::Sprite weaponPicture(int number);

} // namespace content
