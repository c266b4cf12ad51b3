/*
 * Takes hold of the first fighter touched, recording its enabled colliders and its bodies'
 * constraints before changing them, then counts physics steps until restore works from those
 * records. The record vectors are filled only up to their reserved capacity, so a touch allocates
 * nothing.
 */
#include "game/weapons/sabre/electricity.h"

#include "engine/audio/Audio.h"
#include "engine/core/Collision.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/Pied.h"

namespace game {

electricity::electricity() {
    colliders_.reserve(kRoom);
    bodies_.reserve(kRoom);
}

void electricity::start() {
    if (!source)
        if (eng::SceneObject* o = scene().find(names::SoundEffect)) source = o->getComponent<eng::AudioSource>();
}

void electricity::fixedUpdate() {
    // With restoreSteps at 20, the twentieth step after the touch brings left_ to 0 and restores,
    // once.
    if (left_ > 0 && --left_ == 0) restore();
}

void electricity::onTriggerEnter(const eng::Collision& c) {
    if (spent_ || !c.gameObject) return;
    const int layer = c.gameObject->layer();
    if (layer != layers::BlueParts && layer != layers::RedParts) return;   // a fighter's body only
    ParentStick = c.gameObject->parent();
    if (!ParentStick) return;
    spent_ = true;
    colliders_.clear();
    bodies_.clear();
    ParentStick->forEachComponentInChildren<eng::Collider>([this](eng::Collider& col) {
        // A collider already off is not recorded, so restore cannot switch it on; one beyond the
        // reserved room stays solid.
        if (!col.enabled() || colliders_.size() == colliders_.capacity()) return;
        colliders_.push_back(&col);
        col.setEnabled(false);
    });
    ParentStick->forEachComponentInChildren<eng::RigidBody>([this](eng::RigidBody& rb) {
        if (bodies_.size() == bodies_.capacity()) return;
        Pied* foot = rb.getComponent<Pied>();
        // Recorded before the two changes below, which overwrite these values.
        bodies_.push_back({&rb, rb.constraints(), foot, foot ? foot->haut : false});
        if (foot) foot->haut = false;
        // Replaces the constraints, so a body frozen in position can move during the shock.
        rb.setConstraints(eng::FreezeRotation);
    });
    playOneShot(source, PowerAbility1);
    left_ = restoreSteps;
}

void electricity::restore() {
    for (eng::Collider* col : colliders_) col->setEnabled(true);
    for (const Held& h : bodies_) {
        // Only what is still as the shock left it.
        if (h.body->constraints() == unsigned(eng::FreezeRotation)) h.body->setConstraints(h.constraints);
    }
    colliders_.clear();
    bodies_.clear();
    // Ends holding(), so a later onDisable does not restore again.
    left_ = 0;
}

} // namespace game
