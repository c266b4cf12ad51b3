#pragma once
// The 31 arena templates ("Map1" to "Map31") of the catalogue: ground, knock-out zones,
// hazards, decor and the parallax layers of the background.

#include <array>

#include "engine/core/Scene.h"

namespace content {

// Template k - 1 builds "Map k".
std::array<eng::Template, 31> arenaTemplates();

// Marks an object as a knock-out zone: touching it ends the round for the fighter touched.
void makeKnockout(eng::SceneObject* zone);

namespace arenas {
struct ArenaRow;
// An arena from any row laid out as the catalogue's are (tests and tools build rows of their own).
eng::SceneObject* buildArena(eng::Scene& scene, eng::SceneObject* parent, const ArenaRow& row);
} // namespace arenas

} // namespace content
