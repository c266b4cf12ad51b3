#pragma once
// Shows its own sprite exactly when another sprite is shown (a glow that follows a light).

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class CopieSprite : public eng::Component {
public:
    eng::SpriteRenderer* SpriteCopie = nullptr;
protected:
    void start() override;
    void update() override;
private:
    eng::SpriteRenderer* own_ = nullptr;
};

} // namespace game
