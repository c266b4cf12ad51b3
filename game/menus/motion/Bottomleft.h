#pragma once
// Pins its object to the bottom-right corner of the main camera's view (viewport point (1, 0)
// at depth 10) before the first frame.

#include "engine/core/Component.h"

namespace game {

class Bottomleft : public eng::Component {
public:
    static constexpr float kDepth = 10;

protected:
    void start() override;
};

} // namespace game
