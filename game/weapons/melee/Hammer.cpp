#include "game/weapons/melee/Hammer.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/weapons/KnockBack.h"

namespace game {

void Hammer::start() {
    Sword::start();
    if (SwordCharge) SwordCharge->sortingLayer = kForeground;
    setKnockBack(KnockBack, KnockBackTaille, kKnockBackForce, kKnockBackRadius);
}

// The push along the head's own axis, its sense set by the side of the last aim.
void Hammer::dashMove() {
    if (!rbSword) return;
    const float push = speed2 * stepLength();
    if (Powerhit.x < 0) rbSword->addRelativeForce(eng::rotate({0, push}, kHeadAcross));
    else if (Powerhit.x > 0) rbSword->addRelativeForce(eng::rotate({0, -push}, kHeadAcross));
}

} // namespace game
