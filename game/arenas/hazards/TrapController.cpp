/*
 * A matching contact sets Etat, which lets fixedUpdate count up to kFuseSteps; then the mine is
 * switched off and its blast restarted at the same position. disarm() resets the flag, counter and
 * tint, so the mine can be used again after being re-enabled.
 */
#include "game/arenas/hazards/TrapController.h"

#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"

namespace game {
namespace {

bool isFighterOrWeapon(const eng::SceneObject* o) {
    return o && (o->layer() == layers::BlueParts || o->layer() == layers::RedParts || o->compareTag(tags::Weapon));
}

void tint(eng::SceneObject* o, eng::Color c) {
    if (!o) return;
    if (auto* s = o->getComponent<eng::SpriteRenderer>()) s->color = c;
}

} // namespace

void TrapController::disarm() {
    timeDisapear = 0;
    Etat = false;
    tint(piege, eng::Color::white());
}

void TrapController::start() {
    disarm();
    if (!source) source = audioSourceOf(scene(), names::SoundEffect);
}

// A further touch during the fuse plays the sound again but leaves the count alone, so it does not
// delay the blast.
void TrapController::onCollisionEnter(const eng::Collision& c) {
    if (!isFighterOrWeapon(c.gameObject)) return;
    playOneShot(source, PowerAbility, kVolume);
    Etat = true;
    tint(piege, ColorGrenade);
}

void TrapController::fixedUpdate() {
    if (!Etat) return;
    if (++timeDisapear < kFuseSteps) return;
    timeDisapear = 0;
    eng::Vec3 at = transform().position();
    // This runs onDisable, which disarms the mine; without an Explose it still disappears.
    object().setActive(false);
    if (!Explose) return;
    Explose->setActive(false);
    Explose->transform().setPosition(at);
    Explose->setActive(true);
}

} // namespace game
