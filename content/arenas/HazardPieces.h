#pragma once
// The hazards of a catalogue row, built with their scene values: mines and their blasts,
// breakable blocks, falling blocks, moving platforms, rising pillars and their plates, the
// moving saw, the station's trains and lights, the object rain, countdown bombs, building
// pieces and conveyor belts.

#include "content/arenas/ArenaCatalogue.h"
#include "engine/core/Scene.h"

namespace content::arenas {

void buildHazards(eng::Scene& scene, eng::SceneObject* root, const ArenaRow& row);

// A blast: a push away from its centre (fighters only), a flash and sparks, gone after its
// life. Switched off until something sets it off.
eng::SceneObject* blast(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, float radius, float impulse);

} // namespace content::arenas
