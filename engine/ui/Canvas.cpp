/*
 * Keeps a screen-space canvas's root rectangle and transform matched to the screen, and works out
 * the scale between canvas units and pixels. Waking and every update run the same layout pass: it
 * links new elements into the layout tree, writes the root's size, position and scale, then lays
 * out what hangs below. A world-space canvas stops after the linking, and its scale is 1.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float CanvasScaler::scaleFactor(float screenW, float screenH) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    // Interpolate in log space, so matching halfway between width and height is fair to both.
    float lw = std::log2(screenW / referenceResolution.x);
    float lh = std::log2(screenH / referenceResolution.y);
    // With a 1280x720 reference on a 2560x720 screen, lw is 1 and lh is 0: a match of 0 gives 2, a
    // match of 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

void CanvasScaler::awake() {
    // Needed when the scaler wakes after its canvas, which by then trusts scaler_ and no longer
    // searches.
    if (auto* canvas = getComponent<Canvas>()) canvas->scaler_ = this;
}

float Canvas::scaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
    const auto* scaler = scalerKnown_ ? scaler_ : getComponent<CanvasScaler>();
    if (!scaler) return 1.0f;
    float sf = scaler->scaleFactor(float(runtime().screenWidth()), float(runtime().screenHeight()));
    // A screen side of 0 can turn the formula into 0 or NaN; both fail this test, and callers
    // divide by the result.
    return sf > 0 ? sf : 1.0f;
}

Vec2 Canvas::sizeInUnits() const {
    float sf = scaleFactor();
    return {float(runtime().screenWidth()) / sf, float(runtime().screenHeight()) / sf};
}

void Canvas::awake() {
    if (!scaler_) scaler_ = getComponent<CanvasScaler>();
    scalerKnown_ = true;
    layOut();
}

void Canvas::update() { layOut(); }

// The root rectangle spans the screen in canvas units; setting it changes nothing when the
// screen and the scale stayed as they were.
void Canvas::layOut() {
    RectTransform::linkNewElements();
    if (renderMode == CanvasRenderMode::WorldSpace) return;
    if (!root_) {
        root_ = getComponent<RectTransform>();
        if (!root_) root_ = &object().addComponent<RectTransform>();
        // A rectangle added just above has only queued itself; until it is linked, no element
        // hangs under it for layoutChanged to reach.
        RectTransform::linkNewElements();
    }
    Runtime& rt = runtime();
    float w = float(rt.screenWidth()), h = float(rt.screenHeight());
    float sf = scaleFactor();
    RectTransform& rect = *root_;
    rect.anchorMin = Vec2{0.5f, 0.5f};
    rect.anchorMax = Vec2{0.5f, 0.5f};
    rect.pivot = Vec2{0.5f, 0.5f};
    rect.sizeDelta = Vec2{w / sf, h / sf};
    Transform& t = transform();
    if (t.localPosition() != Vec3{w * 0.5f, h * 0.5f, 0}) t.setLocalPosition({w * 0.5f, h * 0.5f, 0});
    if (t.localScale() != Vec3{sf, sf, 1}) t.setLocalScale({sf, sf, 1});
    if (incrementalLayout) {
        RectTransform::layoutChanged(rect);
    } else {
        for (SceneObject* child : object().children()) RectTransform::layoutTree(*child);
    }
}

} // namespace eng
