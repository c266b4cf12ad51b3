#pragma once
// Far under the void: whatever falls into it is switched off (a tumbling building piece, a
// rock), so nothing falls for ever. Fighters' parts are left alone: the knock-out zone above
// has counted their fall, and the round's end takes care of them.

#include "engine/core/Component.h"

namespace game {

class FallOut : public eng::Component {
public:
    int caught = 0;
    void onTriggerEnter(const eng::Collision& c) override;
    void onCollisionEnter(const eng::Collision& c) override { onTriggerEnter(c); }
};

} // namespace game
