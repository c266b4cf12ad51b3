#pragma once
// The banner of each round's start in the fight scene: both weapons and the arena by name.

namespace eng {
class Scene;
class SceneObject;
} // namespace eng

namespace content::menu {

// Built after the weapon selection and the bootstrap (it reads their choices when it starts).
void matchBanner(eng::Scene& scene, eng::SceneObject* fightCanvas);

} // namespace content::menu
