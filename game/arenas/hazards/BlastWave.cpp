/*
 * Pushes fighter parts outwards once per enable, with a linear falloff.
 */
#include "game/arenas/hazards/BlastWave.h"

#include <cmath>

#include "game/arenas/hazards/FighterParts.h"

namespace game {

void BlastWave::onEnable() {
    pushed = 0;
    if (radius <= 0) return;
    const eng::Vec2 centre = transform().position().xy();
    forEachFighterPart(scene(), [&](eng::RigidBody& rb) {
        eng::Vec2 d = rb.worldCenterOfMass() - centre;
        float dist = d.magnitude();
        if (dist >= radius) return;
        // At the very centre there is no direction to normalise, so the push goes straight up.
        eng::Vec2 dir = dist > 1e-4f ? d / dist : eng::Vec2{0, 1};
        // With the defaults, distance 2.5 gives 20 x (1 - 0.5) = 10.
        rb.addForce(dir * (impulse * (1 - dist / radius)), eng::ForceMode::Impulse);
        ++pushed;
    });
}

} // namespace game
