#pragma once
// The weapon components no catalogue row uses, built for one side of a fight by the name the
// catalogue gives them (componentsWithoutRow()): what a practice fight puts in a fighter's
// hands instead of a row. The fight scene hands the weapon manager a builder that calls this
// one wired to the side (game::WeaponManager::buildComponent).

#include <string_view>
#include <vector>

namespace eng {
class Scene;
class SceneObject;
} // namespace eng

namespace game {
class WeaponManager;
}

namespace content::weapons {

struct WeaponSide;

// Whether buildComponent builds `name`.
bool buildsComponent(std::string_view name);

// Builds component `name` for `side`, switched off and finished (switching its objects on
// wakes them at once): the objects to switch on, in order; none for a name it does not build.
std::vector<eng::SceneObject*> buildComponent(eng::Scene& scene, game::WeaponManager& manager, const WeaponSide& side,
                                              std::string_view name);

} // namespace content::weapons
