#pragma once
// The look of the scythe's wave: keeps its object (a ring and a disc of radius 1 in its own
// units) the size of the wave's circle collider on the parent object, and fades it as the wave
// shrinks, so the player sees the wave's reach as it is.

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class WaveRing : public eng::Component {
public:
    eng::CircleCollider* wave = nullptr;
    float fullRadius = 15;   // the radius at which the ring is at its own alpha

protected:
    void start() override {
        object().forEachComponent<eng::SpriteRenderer>([this](eng::SpriteRenderer& s) {
            if (sprites_ < kSprites) {
                sprite_[sprites_] = &s;
                alpha_[sprites_++] = s.color.a;
            }
        });
        follow();
    }
    void update() override { follow(); }

private:
    static constexpr int kSprites = 4;
    void follow() {
        if (!wave) return;
        const float r = wave->radius();
        transform().setLocalScale({r, r, 1});
        const float fade = fullRadius > 0 ? eng::clamp01(0.35f + 0.65f * r / fullRadius) : 1.0f;
        for (int i = 0; i < sprites_; ++i) sprite_[i]->color.a = alpha_[i] * fade;
    }
    eng::SpriteRenderer* sprite_[kSprites] = {};
    float alpha_[kSprites] = {};
    int sprites_ = 0;
};

} // namespace game
