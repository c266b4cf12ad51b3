#pragma once
// A blast's glow fading out over the last part of its life (its eng::Lifetime), so a blast that
// stopped on a fighter does not hang on screen at full strength and then vanish.

#include <array>

#include "engine/core/Component.h"

namespace eng {
class Lifetime;
class SpriteRenderer;
} // namespace eng

namespace game {

class BlastFade : public eng::Component {
public:
    static constexpr int kMaxSprites = 4;
    int fadeSteps = 10;   // the last steps of life over which the glow goes

    // Set-up: a sprite of the blast and the alpha it has at full strength.
    void add(eng::SpriteRenderer* sprite);

protected:
    void awake() override;
    void onEnable() override { apply(); }
    void fixedUpdate() override { apply(); }

private:
    void apply();
    eng::Lifetime* life_ = nullptr;
    std::array<eng::SpriteRenderer*, kMaxSprites> sprites_{};
    std::array<float, kMaxSprites> alpha_{};
    int count_ = 0;
};

} // namespace game
