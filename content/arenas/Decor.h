#pragma once
// The decor of a catalogue row, set along its ground from a seed: plants, rocks, lamps with
// their glow, torches and lanterns that pulse, crates, snowmen, warning signs and so on. None
// of it collides.

#include "content/arenas/ArenaCatalogue.h"
#include "engine/core/Scene.h"

namespace content::arenas {

void buildDecor(eng::Scene& scene, eng::SceneObject* root, const ArenaRow& row);

} // namespace content::arenas
