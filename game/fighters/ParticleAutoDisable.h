#pragma once
// The spark that deactivates its object once the particle system on it has finished, so that
// the next hit can restart it.

#include "engine/core/Component.h"

namespace game {

class ParticleAutoDisable : public eng::Component {
protected:
    void update() override;
};

} // namespace game
