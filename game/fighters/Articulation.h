#pragma once
// Marks a joint outline sprite of a fighter. No behaviour: the fight bootstrap finds these to
// colour or remove the outlines.

#include "engine/core/Component.h"

namespace game {
class Articulation : public eng::Component {};
} // namespace game
