#pragma once
// The knock-back field of a weapon: a point effector on the weapon's head whose trigger circle
// is the area it acts in. Weapons set its strength and reach at start (KnockBack and
// KnockBackTaille in their fields); the scene builds it pushing the other fighter only.

#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"

namespace game {

inline void setKnockBack(eng::PointEffector* KnockBack, eng::CircleCollider* KnockBackTaille, float force,
                         float radius) {
    if (KnockBack) KnockBack->forceMagnitude = force;
    if (KnockBackTaille) KnockBackTaille->setRadius(radius);
}

} // namespace game
