#include "game/arenas/hazards/Conveyor.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/SceneNames.h"

namespace game {

void Conveyor::fixedUpdate() {
    carried = 0;
    const eng::Vec2 c = transform().position().xy();
    const eng::Vec2 half = size * 0.5f;
    for (const char* root : {names::Blue.root, names::Red.root}) {
        eng::SceneObject* fighter = scene().find(root);
        if (!fighter) continue;
        fighter->forEachComponentInChildren<eng::RigidBody>([&](eng::RigidBody& rb) {
            if (rb.type() != eng::BodyType::Dynamic) return;
            eng::Vec2 p = rb.worldCenterOfMass() - c;
            if (std::fabs(p.x) > half.x || std::fabs(p.y) > half.y) return;
            rb.addForce({force, 0});
            ++carried;
        });
    }
}

} // namespace game
