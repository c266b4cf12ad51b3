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

namespace game {
class PlayerDirection;
}

namespace content {

struct FighterRefs {
    eng::SceneObject* root = nullptr;      // "Perso" / "Perso 2"
    eng::RigidBody* head = nullptr;        // "Tete" / "Tete (3)": frozen at a round end
    eng::RigidBody* torso = nullptr;       // "Corps" / "Corps d": frozen during the opening
    eng::RigidBody* torso2 = nullptr;      // "Corps 2" / "Corps 2 d"
    eng::SceneObject* armTip = nullptr;    // "bout" / "bout2": carries the body driver; weapons hang from it
    eng::RigidBody* armTipBody = nullptr;
    game::PlayerDirection* driver = nullptr;
    eng::SceneObject* legs[2] = {nullptr, nullptr};   // carry Jambe
    eng::SceneObject* feet[2] = {nullptr, nullptr};   // carry Pied
    eng::SceneObject* shield = nullptr;    // the power block's shield (inactive)
    eng::SceneObject* offHand = nullptr;   // the other arm's tip, for two-handed weapons (may be null)
};

FighterRefs buildFighter(eng::Scene& scene, bool red, eng::Vec2 position);

} // namespace content
