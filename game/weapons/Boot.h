#pragma once
// The boots. Endgame rules already know them: a boot touching a knock-out object loses the
// round for its own fighter. Until their kick is written they fight as a plain weapon.

#include "game/weapons/PlainWeapon.h"

namespace game {

class Boot : public PlainWeapon {};

} // namespace game
