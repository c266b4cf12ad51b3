/*
 * On contact with a fighter's part, looks up weak-point bodies under that part's parent, changes
 * their drag and balance, and applies torque until the countdown ends. take() records what it
 * changes in a Held slot and giveBack() undoes it from there. Both ways out, the countdown and an
 * early switch-off, go through restore().
 */
#include "game/weapons/shooters/GunShell.h"

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/Equilibre.h"

namespace game {

void GunShell::start() {
    if (!source) source = audioSourceOf(scene(), names::SoundEffect);
    timeDisapear = 0;
    Etat = false;
}

void GunShell::onEnable() {
    timeDisapear = 0;
    Etat = false;
}

void GunShell::onCollisionEnter(const eng::Collision& c) {
    if (Etat || !c.gameObject) return;
    const int layer = c.gameObject->layer();
    if (layer != layers::BlueParts && layer != layers::RedParts) return;
    Parentstick = c.gameObject->parent();
    rotationSide = runtime().random().range(0, 2) == 1 ? -kSpin : kSpin;
    // A fighter has two weak points; a part without a parent, or a body with fewer, spins
    // what there is.
    if (Parentstick) {
        Parentstick->forEachComponentInChildren<eng::RigidBody>([this](eng::RigidBody& rb) {
            if (!rb.object().compareTag(tags::WeakPoint)) return;
            if (!Corps1) {
                Corps1 = &rb;
                take(rb, held1_);
            } else {
                // Every later one becomes Corps2; one it replaces is given back at once.
                if (Corps2) giveBack(Corps2, held2_);
                Corps2 = &rb;
                take(rb, held2_);
            }
        });
    }
    Etat = true;
    // fixedUpdate() counts down before it pushes, so torque is applied at 39 down to 1.
    timeDisapear = kSpinSteps;
}

void GunShell::take(eng::RigidBody& body, Held& held) {
    held.drag = body.linearDrag();
    body.setLinearDrag(kSpinDrag);
    held.balance = nullptr;
    // A balance already off is not recorded, so this shell will not switch on what something else
    // switched off.
    if (auto* balance = body.getComponent<Equilibre>(); balance && balance->enabled()) {
        balance->setEnabled(false);
        held.balance = balance;
    }
}

void GunShell::giveBack(eng::RigidBody*& body, Held& held) {
    // If two shells overlap on a body with drag 0, the second records 100. When the first ends
    // first it sets 0, and the second then finds 0 instead of 100 and leaves it.
    if (body && !body->isDestroyed() && body->linearDrag() == kSpinDrag) body->setLinearDrag(held.drag);
    if (held.balance && !held.balance->isDestroyed() && !held.balance->enabled()) held.balance->setEnabled(true);
    held.balance = nullptr;
    body = nullptr;
}

void GunShell::restore() {
    giveBack(Corps1, held1_);
    giveBack(Corps2, held2_);
    Parentstick = nullptr;
}

void GunShell::fixedUpdate() {
    if (!Etat) return;
    timeDisapear -= 1;
    const float spin = rotationSide * runtime().clock().fixedDeltaTime();
    if (Corps1) Corps1->addTorque(spin, eng::ForceMode::Impulse);
    if (Corps2) Corps2->addTorque(spin, eng::ForceMode::Impulse);
    if (timeDisapear == 1) {
        restore();
        object().setActive(false);
    }
}

void GunShell::onDisable() {
    // After a full spin the slots are already empty, as restore() ran before setActive(false); on
    // an early switch-off they are still filled.
    if (Corps1 || Corps2) restore();
    Etat = false;
    timeDisapear = 0;
}

} // namespace game
