/*
 * Each time the figure is enabled, everything is hidden first and then at most one weapon is
 * shown, with its gloves or sneakers. Every early return therefore leaves the figure empty-handed,
 * not showing an earlier weapon.
 */
#include "game/modes/WeaponChangeForOnline.h"

#include "game/GameContext.h"
#include "game/match/GameManager.h"

namespace game {

void WeaponChangeForOnline::onEnable() {
    for (eng::SceneObject* w : weapons) setActive(w, false);
    setActive(gloves, false);
    setActive(sneaker1, false);
    setActive(sneaker2, false);

    int k = -1;
    if (nameGb == "1") {
        const GameManager* gm = findGameManager(scene());
        if (!gm || gm->weaponB == 0) return;
        // weaponB counts from 1, with 0 meaning none: weapon 9 becomes element 8, which also shows
        // the gloves.
        k = gm->weaponB - 1;
    } else if (nameGb == "2") {
        k = rand;   // drawn for this load before anything read it
    } else {
        return;
    }
    if (k < 0 || size_t(k) >= weapons.size()) return;
    setActive(weapons[size_t(k)], true);
    if (k == kGlovesWeapon) setActive(gloves, true);
    if (k == kSneakersWeapon) {
        setActive(sneaker1, true);
        setActive(sneaker2, true);
    }
}

} // namespace game
