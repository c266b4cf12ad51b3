/*
 * Pushes the fighter parts over the belt at every physics step.
 */
#include "game/arenas/hazards/Conveyor.h"

#include <cmath>

#include "game/arenas/hazards/FighterParts.h"

namespace game {

void Conveyor::fixedUpdate() {
    carried = 0;
    const eng::Vec2 c = transform().position().xy();
    // The default size reaches 4 units sideways and 0.5 up and down; the object's rotation is
    // ignored.
    const eng::Vec2 half = size * 0.5f;
    forEachFighterPart(scene(), [&](eng::RigidBody& rb) {
        eng::Vec2 p = rb.worldCenterOfMass() - c;
        if (std::fabs(p.x) > half.x || std::fabs(p.y) > half.y) return;
        rb.addForce({force, 0});
        ++carried;
    });
}

} // namespace game
