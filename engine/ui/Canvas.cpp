#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

void layoutRoot(Canvas& canvas) {
    if (canvas.renderMode == CanvasRenderMode::WorldSpace) return;
    Runtime& rt = canvas.runtime();
    float w = float(rt.screenWidth()), h = float(rt.screenHeight());
    float sf = canvas.scaleFactor();
    auto* rect = canvas.getComponent<RectTransform>();
    if (!rect) rect = &canvas.object().addComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {w / sf, h / sf};
    Transform& t = canvas.transform();
    if (t.localPosition() != Vec3{w * 0.5f, h * 0.5f, 0}) t.setLocalPosition({w * 0.5f, h * 0.5f, 0});
    if (t.localScale() != Vec3{sf, sf, 1}) t.setLocalScale({sf, sf, 1});
    for (SceneObject* child : canvas.object().children()) RectTransform::layoutTree(*child);
}

} // namespace

float CanvasScaler::scaleFactor(float screenW, float screenH) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    // Interpolate in log space, so matching halfway between width and height is fair to both.
    float lw = std::log2(screenW / referenceResolution.x);
    float lh = std::log2(screenH / referenceResolution.y);
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

float Canvas::scaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
    const auto* scaler = getComponent<CanvasScaler>();
    if (!scaler) return 1.0f;
    float sf = scaler->scaleFactor(float(runtime().screenWidth()), float(runtime().screenHeight()));
    return sf > 0 ? sf : 1.0f;
}

Vec2 Canvas::sizeInUnits() const {
    float sf = scaleFactor();
    return {float(runtime().screenWidth()) / sf, float(runtime().screenHeight()) / sf};
}

void Canvas::awake() { layoutRoot(*this); }
void Canvas::update() { layoutRoot(*this); }

} // namespace eng
