/*
 * Turns a UI slot's pixel rectangle into camera units, then into the local space of this object's
 * parent, and leaves the object's pose untouched whenever an early check fails.
 */
#include "game/match/HudPin.h"

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void HudPin::start() {
    camera_ = object().getComponentInParent<eng::Camera>();
    place();
}

void HudPin::update() { place(); }

void HudPin::place() {
    if (!camera_ || !slot || !slot->object().activeInHierarchy()) return;
    const float screenH = camera_->pixelHeight(), screenW = camera_->pixelWidth();
    // The height is a divisor below, and a zero camera size would collapse the piece to nothing.
    if (screenH <= 0 || camera_->orthographicSize <= 0) return;
    const eng::Canvas* canvas = slot->object().getComponentInParent<eng::Canvas>();
    // Without a canvas, one outset unit counts as one pixel.
    const float grow = outset * (canvas ? canvas->scaleFactor() : 1.0f);
    eng::Rect r = slot->worldRect();

    // The rectangle in the camera's own space (the camera does not turn).
    const float unitsPerPixel = 2.0f * camera_->orthographicSize / screenH;
    // Measured from the screen's middle: at camera size 5 and 1000 pixels of height, a slot
    // centred at y 900 lands at (900 - 500) * 0.01 = 4.
    eng::Vec2 centre{(r.x + r.width * 0.5f - screenW * 0.5f) * unitsPerPixel,
                     (r.y + r.height * 0.5f - screenH * 0.5f) * unitsPerPixel};
    eng::Vec2 size{(r.width + 2 * grow) * unitsPerPixel, (r.height + 2 * grow) * unitsPerPixel};
    if (keepAspect) size.x = size.y;

    // Down through the parents between the camera and this object, the outermost first.
    eng::SceneObject* chain[8];
    int depth = 0;
    for (eng::SceneObject* p = object().parent(); p && p != &camera_->object(); p = p->parent()) {
        if (depth == 8) return;   // not a HUD piece of the camera
        chain[depth++] = p;
    }
    // Each parent's offset and scale are undone from the camera inward, ignoring rotation: centre
    // 4 under a parent at 1 with scale 2 becomes 1.5.
    while (depth-- > 0) {
        eng::Vec3 pos = chain[depth]->transform().localPosition(), scale = chain[depth]->transform().localScale();
        if (scale.x == 0 || scale.y == 0) return;
        centre = {(centre.x - pos.x) / scale.x, (centre.y - pos.y) / scale.y};
        size = {size.x / scale.x, size.y / scale.y};
    }
    eng::Transform& t = transform();
    eng::Vec3 lp = t.localPosition();
    // Writes only on a change, and keeps the object's own z.
    if (lp.x != centre.x || lp.y != centre.y) t.setLocalPosition({centre.x, centre.y, lp.z});
    eng::Vec3 ls = t.localScale();
    if (ls.x != size.x || ls.y != size.y) t.setLocalScale({size.x, size.y, ls.z});
}

} // namespace game
