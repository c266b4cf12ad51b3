#pragma once
// A scrolling texture: every frame the pattern of its own sprite is offset by elapsed game
// time x Speed tiles along x (clouds drifting, waves, lava flowing, a conveyor). The offset is
// wrapped as it is set, so it stays exact however long the game runs.

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class ParalexEffect : public eng::Component {
public:
    float Speed = 0.5f;
protected:
    void start() override;
    void update() override;
private:
    eng::SpriteRenderer* rend = nullptr;
};

} // namespace game
