#pragma once
// A building piece: held in place until anything touches it, then its body turns dynamic and
// it falls and tumbles for the rest of the round.

#include "engine/core/Component.h"

namespace game {

class ForMapBatimenty : public eng::Component {
public:
    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(const eng::Collision& c) override { onCollisionEnter(c); }
};

} // namespace game
