#pragma once
// Visits the dynamic bodies of both fighters' parts in place (under "Perso" and "Perso 2"),
// building no list: for hazards that act on the fighters during a fight.

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/SceneNames.h"

namespace game {

template <class Fn> void forEachFighterPart(const eng::Scene& scene, Fn&& fn) {
    for (const char* root : {names::Blue.root, names::Red.root}) {
        eng::SceneObject* fighter = scene.find(root);
        if (!fighter) continue;
        fighter->forEachComponentInChildren<eng::RigidBody>([&](eng::RigidBody& rb) {
            if (rb.type() == eng::BodyType::Dynamic) fn(rb);
        });
    }
}

} // namespace game
