#include "game/weapons/PlainWeapon.h"

namespace game {

void PlainWeapon::fixedUpdate() {
    direction = normalise(readInput());
    if (!direction.isZero()) Power = direction;
    steer();
    arm();
    timeFirsAtt += 1;
    takeRelease();
}

} // namespace game
