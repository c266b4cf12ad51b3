#pragma once
// Marks an arena template's root with its number; nothing reads it.

#include "engine/core/Component.h"

namespace game {

class map : public eng::Component {
public:
    int MapNum = 0;
    int LevelADebloquer = 0;
};

} // namespace game
