/*
 * Scales the alpha of the registered sprites by the share of the fade left, on enabling and at
 * each physics step.
 */
#include "game/weapons/shooters/BlastFade.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Lifetime.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void BlastFade::add(eng::SpriteRenderer* sprite) {
    DUEL_ASSERT(count_ < kMaxSprites, "a blast fades at most kMaxSprites sprites");
    if (!sprite || count_ >= kMaxSprites) return;
    sprites_[size_t(count_)] = sprite;
    // Kept so that apply() scales from it and does not compound.
    alpha_[size_t(count_)] = sprite->color.a;
    ++count_;
}

void BlastFade::awake() { life_ = getComponent<eng::Lifetime>(); }

void BlastFade::apply() {
    float strength = 1;
    // With fadeSteps 10 and 4 steps remaining the strength is 0.4; without a lifetime it stays 1.
    if (life_ && fadeSteps > 0) strength = std::clamp(float(life_->remaining()) / float(fadeSteps), 0.0f, 1.0f);
    for (int i = 0; i < count_; ++i) sprites_[size_t(i)]->color.a = alpha_[size_t(i)] * strength;
}

} // namespace game
