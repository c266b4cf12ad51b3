/*
 * Freezes the rotation of a whole fighter on an opposing touch and lifts the freeze through a
 * scheduled call. Eletric stays set between the two, so ParentStick still names the same fighter
 * when ElectricChange reads it.
 */
#include "game/weapons/sabre/disemblr.h"

#include "engine/audio/Audio.h"
#include "engine/core/Collision.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"

namespace game {

void disemblr::findSource() {
    if (source) return;
    if (eng::SceneObject* o = scene().find(names::SoundEffect)) source = o->getComponent<eng::AudioSource>();
}

void disemblr::onTriggerEnter(const eng::Collision& c) {
    if (Eletric || !c.gameObject) return;
    const int own = object().layer(), other = c.gameObject->layer();
    const bool blueOnRed = own == layers::BlueWeapon && other == layers::RedParts;
    const bool redOnBlue = own == layers::RedWeapon && other == layers::BlueParts;
    if (!blueOnRed && !redOnBlue) return;
    ParentStick = c.gameObject->parent();
    if (!ParentStick) return;
    if (EffetLier) EffetLier->setActive(true);
    // The flag is added to the constraints already there, so a body held in position stays held.
    ParentStick->forEachComponentInChildren<eng::RigidBody>(
        [](eng::RigidBody& rb) { rb.setConstraints(rb.constraints() | eng::FreezeRotation); });
    // Set only once a parent was found; a touch on a parentless object leaves the trigger ready.
    Eletric = true;
    // A timed call: it runs on though the shock that carries this is switched off meanwhile.
    runtime().scheduler().invoke(this, kSeconds, [this] { ElectricChange(); });
    playOneShot(source, PowerAbility);
}

void disemblr::ElectricChange() {
    if (ParentStick)
        ParentStick->forEachComponentInChildren<eng::RigidBody>([](eng::RigidBody& rb) {
            // Only the rotation bit is cleared: FreezePosition with FreezeRotation goes back to
            // FreezePosition.
            if (rb.constraints() != unsigned(eng::FreezePosition))
                rb.setConstraints(rb.constraints() & ~unsigned(eng::FreezeRotation));
        });
    Eletric = false;
}

} // namespace game
