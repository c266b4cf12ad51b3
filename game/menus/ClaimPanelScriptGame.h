#pragma once
// The menu's claim panel: a gift of skin 21 and wings 2. The claim is one change of the
// store with its flag ("FirstRightLeft"), so claiming twice (or a kill in the middle) gives
// the same two items once and changes nothing else.

#include "engine/core/Component.h"

namespace game {

class ClaimPanelScriptGame : public eng::Component {
public:
    static constexpr int kSkin = 21, kWings = 2;

    // True when this call opened anything.
    bool claim();
};

} // namespace game
