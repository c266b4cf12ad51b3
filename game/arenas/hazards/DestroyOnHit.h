#pragma once
// Switches its object off 0.1 s (5 physics steps) after its first contact: a rock that
// shatters where it lands. The count is its own, started again whenever the object is
// switched on, so a pooled object taken back and thrown again lives its whole life (and
// nothing is scheduled, or allocated, during the fight).

#include "engine/core/Component.h"

namespace game {

class DestroyOnHit : public eng::Component {
public:
    static constexpr int kDelaySteps = 5;   // 0.1 s
    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(const eng::Collision& c) override { onCollisionEnter(c); }
protected:
    void onEnable() override { left_ = 0; }
    void fixedUpdate() override;
private:
    int left_ = 0;   // steps until it goes; 0 = not hit
};

} // namespace game
