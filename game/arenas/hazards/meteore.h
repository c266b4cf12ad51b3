#pragma once
// Marks a falling rock of an object rain (MeteoreApparition); it has no behaviour of its own.

#include "engine/core/Component.h"

namespace game {

class meteore : public eng::Component {};

} // namespace game
