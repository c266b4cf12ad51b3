#include "game/weapons/space/Baguette.h"

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/space/teleport.h"

namespace game {

eng::Color Baguette::colourOf(int spell) {
    switch (spell) {
    case Crate: return kCrateColour;
    case Teleport: return kTeleportColour;
    default: return kAttackColour;
    }
}

void Baguette::start() {
    frameStart(true);
    TrailBaguette = Baguet ? Baguet->getComponent<eng::ParticleSystem>() : nullptr;
    StatePower = runtime().random().range(0, 3);
    showSpell();
    // The fighter is whole now: the orbs get room for all of it at the fight's start.
    for (eng::SceneObject* orb : Teleportation)
        if (auto* jump = orb->getComponent<teleport>()) jump->prepare();
}

void Baguette::showSpell() {
    TrailBaguette = Baguet ? Baguet->getComponent<eng::ParticleSystem>() : nullptr;
    if (TrailBaguette) TrailBaguette->startColor = colourOf(StatePower);
}

std::vector<eng::SceneObject*>& Baguette::poolOf(int spell) {
    switch (spell) {
    case Crate: return caisse;
    case Teleport: return Teleportation;
    default: return arrow;
    }
}

void Baguette::fixedUpdate() {
    // Steering with the previous step's aim, counters, aim, arming; the trail shows the
    // charged spell while the wand may arm.
    if (frameStep({Steering::BeforeReading, true, false, true})) cast();
}

void Baguette::cast() {
    Cooldown = kCastCooldown;
    eng::SceneObject* spell = nullptr;
    for (eng::SceneObject* o : poolOf(StatePower))
        if (o && !o->isPendingDestroy() && !o->activeSelf()) {
            spell = o;
            break;
        }
    if (spell) {
        placePower(spell, transform(), kLaunchTurn);
        auto* body = spell->getComponent<eng::RigidBody>();
        switch (StatePower) {
        case Attack:
            impulseInOwnFrame(body, {-speed, -speed});
            playOneShot(source, PowerAbilityAttack);
            break;
        case Crate:
            impulseInOwnFrame(body, {-speed * 2, -speed * 2});
            spell->transform().rotate(kCrateTurn);
            spell->transform().translate({kCrateShift.x, kCrateShift.y, 0}, eng::Space::Self);
            playOneShot(source, PowerAbilityShield);
            break;
        default:
            playOneShot(source, PowerAbilityTeleport);
            impulseInOwnFrame(body, {-speed / 1.5f, -speed / 1.5f});
            break;
        }
        powerFired();
    }
    // The next spell; the trail shows it once the wand may arm again.
    StatePower = runtime().random().range(0, 3);
    TrailBaguette = Baguet ? Baguet->getComponent<eng::ParticleSystem>() : nullptr;
}

} // namespace game
