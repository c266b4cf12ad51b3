#pragma once
// Switches its object off 0.1 s after its first contact (a rock that shatters where it lands).
// A switch-off before that (a pool taking the object back) cancels the pending one, so the
// object's next life is not cut short.

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class DestroyOnHit : public eng::Component {
public:
    static constexpr double kDelay = 0.1;
    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(const eng::Collision& c) override { onCollisionEnter(c); }
protected:
    void onDisable() override;
private:
    uint64_t pending_ = 0;
};

} // namespace game
