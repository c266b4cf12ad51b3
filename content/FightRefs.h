#pragma once
// What the fight scene's builder hands to the parts that wire controls and the duel into it.

#include "content/FighterPrefab.h"

namespace eng {
class Camera;
class Scene;
class SceneObject;
} // namespace eng

namespace game {
class GameBeginManager;
}

namespace content {

struct FightRefs {
    eng::Camera* camera = nullptr;
    FighterRefs blue, red;
    eng::SceneObject* barLeft = nullptr;    // "BarreGauche"
    eng::SceneObject* barRight = nullptr;   // "BarreDroite"
    eng::SceneObject* endMessage = nullptr; // "EndMessage"
    eng::SceneObject* canvas = nullptr;     // the fight's screen-space canvas
    eng::SceneObject* leftStick = nullptr;  // "Left Joystick"
    eng::SceneObject* rightStick = nullptr; // "Right Joystick"
    game::GameBeginManager* boot = nullptr;
};

// The joysticks, their layout controller and the physics layer matrix of the fight.
void wireControls(eng::Scene& scene, FightRefs& refs);
// Weapons, hits, health bars, round end and the fight camera.
void wireDuel(eng::Scene& scene, FightRefs& refs);
// The skin offer's panel, on the loads that may offer one (after the camera's follower).
void buildFightOffer(eng::Scene& scene, FightRefs& refs);

} // namespace content
