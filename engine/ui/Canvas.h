#pragma once
// Root of a UI tree. A screen-space canvas spans the screen; its scaler sets the scale
// from canvas units to pixels for a reference resolution.

#include "engine/core/Component.h"

namespace eng {

class Camera;
class CanvasScaler;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Camera* worldCamera = nullptr;
    int sortingOrder = 0;
    // Each update lays out only what changed since the last one. Off, it lays out the whole
    // tree from the fields alone, as a check that the two agree.
    bool incrementalLayout = true;

    float scaleFactor() const;   // canvas units to pixels
    Vec2 sizeInUnits() const;    // the screen in canvas units

protected:
    void awake() override;
    void update() override;      // keeps the root rectangle matched to the screen, lays out

private:
    friend class CanvasScaler;
    void layOut();
    RectTransform* root_ = nullptr;
    const CanvasScaler* scaler_ = nullptr;
    bool scalerKnown_ = false;   // from its awake on, the scaler (if any) is scaler_
};

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;   // 0 = match width, 1 = match height
    float scaleFactor(float screenW, float screenH) const;

protected:
    void awake() override;       // a scaler added to a canvas that is already up
};

} // namespace eng
