#pragma once
// One builder per ground recipe of the catalogue, and the height of the ground under a point
// (where hazards and decor are set down).

#include "content/arenas/ArenaCatalogue.h"
#include "engine/core/Scene.h"

namespace content::arenas {

// The ground and the knock-out zones of `row` under `root`.
void buildLayout(eng::Scene& scene, eng::SceneObject* root, const ArenaRow& row);

// Top of the ground at x (where a fighter would stand), or a very low value over a gap.
float groundTop(const Geometry& g, float x);
inline constexpr float kNoGround = -100;

} // namespace content::arenas
