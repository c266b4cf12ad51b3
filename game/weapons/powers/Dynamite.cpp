/*
 * The fuse count and a touch on a blowsOn layer both end in blowUp.
 */
#include "game/weapons/powers/Dynamite.h"

#include "engine/core/SceneObject.h"
#include "game/weapons/PowerObjects.h"

namespace game {

void Dynamite::fixedUpdate() {
    if (++burnt_ >= fuseSteps) blowUp();
}

void Dynamite::onCollisionEnter(const eng::Collision& c) {
    if (c.gameObject && (blowsOn & eng::layerBit(c.gameObject->layer())) != 0) blowUp();
}

void Dynamite::blowUp() {
    // Once the stick is inactive, a second call places no further blast.
    if (!object().activeSelf()) return;
    placePower(blast, transform(), 0, Restart::Yes);
    object().setActive(false);
}

} // namespace game
