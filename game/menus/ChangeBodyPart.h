#pragma once
// Redraws a fighter part with the chosen skin whenever it is enabled. The skin art comes with
// the fighter appearance work; until then a re-enable only marks the part as refreshed.

#include "engine/core/Component.h"

namespace game {

class ChangeBodyPart : public eng::Component {
public:
    int refreshes = 0;
protected:
    void onEnable() override { ++refreshes; }
};

} // namespace game
