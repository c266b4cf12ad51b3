/*
 * Each frame turns the driver's step count into a share from 0 to 1 and redraws the casing and
 * fill only when that share has changed.
 */
#include "game/fighters/AbilityGauge.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/PlayerDirection.h"

namespace game {

void AbilityGauge::start() {
    if (casing) {
        width_ = casing->shape.size.x;
        height_ = casing->shape.size.y;
    }
    show(0);
}

void AbilityGauge::update() {
    float share = 0;
    const eng::SpriteRenderer* bar = driver ? driver->AbilityBarre : nullptr;
    // A bar scaled to zero counts as hidden, whatever the step count says.
    if (bar && bar->transform().localScale().x > 0)
        share = std::clamp(float(driver->AbilityControl) / float(kFiringStep), 0.0f, 1.0f);
    if (share != shown_) show(share);
}

void AbilityGauge::show(float share) {
    // Stored first, because ready() below reads it: step 38 gives 0.844, not ready, and step 39
    // gives 0.867, ready.
    shown_ = share;
    const bool on = share > 0;
    if (casing) {
        casing->setEnabled(on);
        casing->shape.outlineColor = ready() ? readyColour : edgeColour;
    }
    if (!fill) return;
    fill->setEnabled(on);
    fill->color = ready() ? readyColour : fillColour;
    // Grows from the casing's left end.
    const float inner = width_ - height_ * 0.5f, w = inner * share;
    // The fill is placed by its centre. With width 4, height 1 and share 0.5, inner is 3.5 and w
    // 1.75, so the centre is at -0.875 and the left end stays at -1.75.
    fill->transform().setLocalPosition({-inner * 0.5f + w * 0.5f, 0, 0});
    fill->transform().setLocalScale({w, height_ * 0.5f, 1});
}

} // namespace game
