#pragma once
// Marker components of the ad layer, found by their type.

#include "engine/core/Component.h"

namespace game {

// On a watch-video button; what it unlocks is a weapon when set.
class WatchVideoBtn : public eng::Component {
public:
    bool ischeckweapon = false;
};

} // namespace game
