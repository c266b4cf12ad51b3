#pragma once
// A bounce block that flashes green when touched and fades back in about 18 physics steps.

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class blockrepul : public eng::Component {
public:
    eng::SpriteRenderer* Bloc = nullptr;
    float colorIntensity = 0;

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void fixedUpdate() override;
};

} // namespace game
