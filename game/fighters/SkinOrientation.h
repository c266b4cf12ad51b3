#pragma once
// Mirrors a fighter sprite to face the way its body driver last steered, checked every
// 0.4 s; directions close to vertical keep the current facing.

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class PlayerDirection;

class SkinOrientation : public eng::Component {
public:
    PlayerDirection* dir = nullptr;
    eng::SpriteRenderer* skin = nullptr;
    float orientation = 1;   // +1 or -1: which way the sprite is drawn
    eng::Vec2 direction;     // last non-zero direction

    void inclineTime();

protected:
    void start() override;
};

} // namespace game
