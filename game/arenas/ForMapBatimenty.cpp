/*
 * Turns a kinematic body dynamic on contact; later contacts find it dynamic and change nothing.
 */
#include "game/arenas/ForMapBatimenty.h"

#include "engine/physics/RigidBody.h"

namespace game {

void ForMapBatimenty::onCollisionEnter(const eng::Collision&) {
    auto* rb = getComponent<eng::RigidBody>();
    if (rb && rb->type() == eng::BodyType::Kinematic) rb->setType(eng::BodyType::Dynamic);
}

} // namespace game
