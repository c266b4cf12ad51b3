#pragma once
// Switches its object off after timeToDesactive physics steps (the shield's timer).

#include "engine/core/Component.h"

namespace game {

class DestroyerManager : public eng::Component {
public:
    int time = 0;
    int timeToDesactive = 100;
protected:
    void onEnable() override { time = 0; }
    void fixedUpdate() override;
};

} // namespace game
