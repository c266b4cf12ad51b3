#pragma once
// Marks an arena object that the fight erases when it is still inactive once the weapons are
// chosen (decor kept for other set-ups).

#include "engine/core/Component.h"

namespace game {

class Effacable : public eng::Component {};

} // namespace game
