/*
 * Looks a component up by name in a small table and runs its builder for one side. The lookup also
 * answers whether a name can be built, so the two public functions cannot disagree.
 */
#include "content/weapons/ComponentsByName.h"

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"

namespace content::weapons {

// Each component's file (content/weapons/<Weapon>.cpp) builds it.
std::vector<eng::SceneObject*> buildWhip(const WeaponBuild&);
std::vector<eng::SceneObject*> buildTwoPlayerSword(const WeaponBuild&);
std::vector<eng::SceneObject*> buildBoomerang(const WeaponBuild&);

namespace {

using BuildComponent = std::vector<eng::SceneObject*> (*)(const WeaponBuild&);

struct ByName {
    const char* name;   // as in the catalogue's componentsWithoutRow()
    BuildComponent build;
};

// Names must match the catalogue's second table letter for letter; unlike the rows there, their
// order is free.
const ByName kBuilders[] = {
    {"whip", buildWhip},
    {"two-player-sword", buildTwoPlayerSword},
    {"boomerang", buildBoomerang},
};

BuildComponent builderOf(std::string_view name) {
    for (const ByName& b : kBuilders)
        if (name == b.name) return b.build;
    return nullptr;
}

} // namespace

bool buildsComponent(std::string_view name) { return builderOf(name) != nullptr; }

std::vector<eng::SceneObject*> buildComponent(eng::Scene& scene, game::WeaponManager& manager, const WeaponSide& side,
                                              std::string_view name) {
    BuildComponent build = builderOf(name);
    // An unknown name leaves before anything is created, so the scene and the manager stay
    // untouched.
    if (!build) return {};
    std::vector<eng::SceneObject*> objects = build(WeaponBuild{scene, manager, side});
    scene.commit();
    return objects;
}

} // namespace content::weapons
