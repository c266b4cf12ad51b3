#pragma once
// The draws of the online-style presentation that the weapon selection takes instead of its
// own: the blue weapon and red accessory of the previews (WeaponSkinSelection, a menu
// component), the opponent's weapon. The presentation components are built with the menus.

#include "game/menus/WeaponSkinSelection.h"

#include "game/GameStatics.h"

namespace game {

class WeaponChangeForOnline {
public:
    static inline int rand = 0;           // the opponent's weapon (weapon number - 1)
    static inline const ResetBetweenRuns statics_{rand};
};

} // namespace game
