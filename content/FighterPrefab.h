#pragma once
// The fighter ragdoll of either side, named as the game expects: blue "Perso" with "Tete",
// "Corps", "Corps 2"; red "Perso 2" with "Tete (3)", "Corps d", "Corps 2 d" and the arm tip
// "bout2".

#include "engine/core/Math.h"

namespace eng {
class Scene;
class SceneObject;
class RigidBody;
} // namespace eng

namespace content {

struct FighterRefs {
    eng::SceneObject* root = nullptr;
    eng::RigidBody* head = nullptr;     // frozen at a round end
    eng::RigidBody* torso = nullptr;    // frozen during the opening
    eng::SceneObject* armTip = nullptr; // carries the body driver; the weapons hang from it
};

FighterRefs buildFighter(eng::Scene& scene, bool red, eng::Vec2 position);

} // namespace content
