/*
 * Multiplies the position and scale remembered at start by current over reference camera size: at
 * reference 5 and size 10 both double, while z keeps its starting value.
 */
#include "game/fighters/ZoomScaledHud.h"

#include "engine/render/Camera.h"

namespace game {

void ZoomScaledHud::start() {
    camera_ = object().getComponentInParent<eng::Camera>();
    basePos_ = transform().localPosition();
    baseScale_ = transform().localScale();
}

void ZoomScaledHud::update() {
    if (!camera_ || referenceSize <= 0) return;
    float k = camera_->orthographicSize / referenceSize;
    transform().setLocalPosition({basePos_.x * k, basePos_.y * k, basePos_.z});
    transform().setLocalScale(baseScale_ * k);
}

} // namespace game
