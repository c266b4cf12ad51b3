/*
 * Saves the world pose on start and on enabling, and writes it back, with z at 0, on disabling.
 */
#include "game/fighters/DistanceCorrection.h"

namespace game {

void DistanceCorrection::capture() {
    InitPosition = transform().position().xy();
    InitRotation = transform().rotation();
}

void DistanceCorrection::onDisable() {
    transform().setPositionAndRotation({InitPosition.x, InitPosition.y, 0}, InitRotation);
}

} // namespace game
