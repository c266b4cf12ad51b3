#pragma once
// The spear thrower (catalogue row 24). Until its throw is written it fights as a plain weapon.

#include "game/weapons/PlainWeapon.h"

namespace game {

class Lancier : public PlainWeapon {};

} // namespace game
