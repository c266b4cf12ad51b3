#pragma once
// The arena backgrounds, made by code from a seed: for each theme a far picture (the one the
// background number names, shown on "levelbackground") and the two parallax layers in front
// of it. Every picture is drawn in the units of the background root under the camera: the
// view is 27.4 units high at any zoom, centred on the camera, wider than 64 units at 21:9.

#include <cstdint>

#include "engine/render/Picture.h"
#include "game/arenas/MapBackgrounds.h"

namespace content::arenas {

enum class Scenery {
    Mesas, CloudBanks, Hills, Pines, Sea, Dunes, Jungle, Skyline, Farmland, Ruins, Volcano, Marsh, Toys, Factory,
    Peaks, TreeTops, Castle, Railway, Canyon, Temple, Garden, Lagoon, SnowField, Space, Countryside, CloudTemple,
    HighSky, FloatingRuins, Pyramids, FrozenLake, RoseArches
};

struct BackgroundLayers {
    eng::PictureRef far;    // also the background picture of the arena's number
    eng::PictureRef mid, near;
};

// The layers of `scenery`, seeded by `seed`, coloured from the sky's top and horizon colours.
BackgroundLayers makeBackground(Scenery scenery, uint32_t seed, eng::Color skyTop, eng::Color horizon);

// The layers of template "Map k" (made once, shared by every fight).
const BackgroundLayers& backgroundOf(int templateNumber);

// The background pictures by background number (made once, shared by every fight).
const game::MapBackgrounds& mapBackgrounds();

} // namespace content::arenas
