#pragma once
// The draws of the online-style presentation that the weapon selection takes instead of its
// own: the blue weapon and red accessory of the previews, the opponent's weapon. The
// presentation components that draw them are built with the menus.

#include "game/GameStatics.h"

namespace game {

class WeaponSkinSelection {
public:
    static inline int randomWeapon = 0;   // blue random pick (weapon number - 1)
    static inline int randomWeaopnR = 0;
    static inline int randomSkinR = 0;    // red accessory index (accessory number - 1)
    static inline const ResetBetweenRuns statics_{randomWeapon, randomWeaopnR, randomSkinR};
};

class WeaponChangeForOnline {
public:
    static inline int rand = 0;           // the opponent's weapon (weapon number - 1)
    static inline const ResetBetweenRuns statics_{rand};
};

} // namespace game
