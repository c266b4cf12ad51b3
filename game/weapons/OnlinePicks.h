#pragma once
// The draws of the online-style presentation that the weapon selection takes instead of its
// own: the blue weapon and red accessory of the previews (drawn by the menus' previews), and
// the opponent's weapon (drawn with the online-style presentation).

#include "game/GameStatics.h"
#include "game/modes/WeaponChangeForOnline.h"   // the opponent's weapon, WeaponChangeForOnline::rand

namespace game {

class WeaponSkinSelection {
public:
    static inline int randomWeapon = 0;   // blue random pick (weapon number - 1)
    static inline int randomWeaopnR = 0;
    static inline int randomSkinR = 0;    // red accessory index (accessory number - 1)
    static inline const ResetBetweenRuns statics_{randomWeapon, randomWeaopnR, randomSkinR};
};

} // namespace game
