/*
 * Turns a first contact into a countdown in TimeDestroy that the physics steps run down, then
 * switches the object off and may show its effect there.
 */
#include "game/weapons/shooters/ball.h"

#include "engine/core/SceneObject.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/weapons/PowerObjects.h"

namespace game {

void ball::start() {
    if (!source) source = audioSourceOf(scene(), names::SoundEffect);
}

// Without this, a countdown cut short by a switch-off would resume in the next flight.
void ball::onEnable() { TimeDestroy = 0; }

void ball::onCollisionEnter(const eng::Collision& c) {
    if (TimeDestroy > 0) return;
    TimeDestroy = kAfterContact;
    if (c.gameObject && c.gameObject->compareTag(tags::Weapon)) TimeDestroy = kAfterWeapon;
    if (InstantDestroy) TimeDestroy = kInstant;
}

void ball::fixedUpdate() {
    // Counting stops at 0 (the design counts on below it; nothing reads those values).
    if (TimeDestroy <= 0) return;
    TimeDestroy -= 1;
    if (TimeDestroy != 1) return;
    const eng::Vec3 at = transform().position();
    object().setActive(false);
    // An effect still switched on stays where it is, and no sound plays.
    if (IsViolet || !shootExplosion || shootExplosion->activeSelf()) return;
    shootExplosion->transform().setPosition(at);
    restart(shootExplosion);
    playOneShot(source, impactSound);
}

} // namespace game
