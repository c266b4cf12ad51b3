#pragma once
// The draws of the online-style presentation that the weapon selection takes instead of its
// own: the blue weapon and red accessory of the previews (WeaponSkinSelection, a menu
// component), and the opponent's weapon (WeaponChangeForOnline, drawn with the online-style
// presentation).

#include "game/menus/WeaponSkinSelection.h"
#include "game/modes/WeaponChangeForOnline.h"   // the opponent's weapon, WeaponChangeForOnline::rand
