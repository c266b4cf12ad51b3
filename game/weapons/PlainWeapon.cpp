#include "game/weapons/PlainWeapon.h"

namespace game {

// The order of the common frame: input, power vector, steering, arming, the step count, the
// release (which fires nothing).
void PlainWeapon::fixedUpdate() {
    readDirection();
    keepPower();
    steer();
    steer(companion, maniment);
    arm();
    timeFirsAtt += 1;
    takeRelease();
}

} // namespace game
