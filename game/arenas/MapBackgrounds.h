#pragma once
// The arena background pictures by background number: the part of the fighter-appearance
// data that the arenas read (its `_mapBackgrounds`). Made by code once and shared.

#include <vector>

#include "engine/render/Picture.h"

namespace game {

struct MapBackgrounds {
    std::vector<eng::PictureRef> _mapBackgrounds;
};

} // namespace game
