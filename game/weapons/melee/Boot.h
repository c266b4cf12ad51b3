#pragma once
// The boots (catalogue rows 8 and 11, each with its own looks and tuning). The round end
// already knows them: a boot touching a knock-out object loses the round for its own fighter.
// Until their kick is written they fight as a plain weapon.

#include "game/weapons/PlainWeapon.h"

namespace game {

class Boot : public PlainWeapon {};

} // namespace game
