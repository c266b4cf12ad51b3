/*
 * Paints a canvas by one recursive walk from its root object. drawCanvasTree packs the painter,
 * the counters and the mapping to pixels into a Pass, and drawObject carries it down the tree,
 * drawing an object's own enabled images and texts before its children. What reaches the painter
 * is counted in the stats.
 */
#include "engine/ui/UiDraw.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

struct Pass {
    Painter& painter;
    Renderer::Stats& stats;
    Affine2 worldToPx;
    float canvasPxPerUnit;   // output pixels per canvas unit, before any element's own scale
};

void drawImage(Pass& p, const Image& img, const SceneObject& o) {
    const auto* rt = o.getComponent<RectTransform>();
    if (!rt || img.color.a <= 0) return;
    Rect r = rt->rect();
    // The negated form also turns away a NaN size, which a test for <= 0 would let through.
    if (!(r.width > 0 && r.height > 0)) return;
    Affine2 toPx = Affine2::translate({r.x + r.width * 0.5f, r.y + r.height * 0.5f})
                       .then(objectAffine(o.transform()))
                       .then(p.worldToPx);
    Vec2 centre = toPx.apply({img.shape.offset.x, img.shape.offset.y});
    float w = r.width * toPx.scaleX(), h = r.height * toPx.scaleY();
    // Half the diagonal covers the rectangle at any rotation, with 2 pixels to spare: 30 x 40
    // pixels gives a radius of 27.
    if (!p.painter.visible(centre, 0.5f * std::sqrt(w * w + h * h) + 2.0f)) {
        ++p.stats.culled;
        return;
    }
    p.painter.shape(img.shape, {r.width, r.height}, {r.width, r.height}, toPx, img.color);
    ++p.stats.uiElements;
}

void drawText(Pass& p, const Text& t, const SceneObject& o) {
    const auto* rt = o.getComponent<RectTransform>();
    if (!rt || t.text.empty() || t.color.a <= 0 || t.fontSize <= 0) return;
    Rect r = rt->rect();
    Affine2 toPx = objectAffine(o.transform()).then(p.worldToPx);
    float exact = float(t.fontSize) * toPx.scaleY();
    if (exact < 0.5f) return;
    // Glyphs at the canvas's own scale, so that an element tweened in size reuses them.
    int pt = int(std::lround(float(t.fontSize) * p.canvasPxPerUnit));
    // With font size 32 and 1.5 pixels per unit, pt is 48. An element scaled by 1.2 needs 57.6 and
    // keeps 48; scaled by 1.5 it needs 72, a ratio of 1.5, and takes a stepped size.
    if (pt <= 0 || exact / float(pt) < 0.8f || exact / float(pt) > 1.25f) pt = TextCache::steppedPointSize(exact);
    Painter::TextBlock b;
    b.text = t.text;
    b.pointSize = pt;
    // Brings the glyphs back to canvas units, since toPx scales them again: 32 / 48 here.
    b.em = float(t.fontSize) / float(pt);
    b.bold = t.bold;
    b.align = t.alignment;
    b.box = r;
    b.wrapWidth = r.width > 0 ? r.width : 0;
    p.painter.text(b, toPx, t.color);
    ++p.stats.uiElements;
}

void drawObject(Pass& p, const SceneObject& o) {
    if (!o.activeInHierarchy() || o.isPendingDestroy()) return;
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (const auto* img = dynamic_cast<const Image*>(c.get())) {
            drawImage(p, *img, o);
        } else if (const auto* txt = dynamic_cast<const Text*>(c.get())) {
            drawText(p, *txt, o);
        }
    }
    const auto& kids = o.children();
    for (size_t i = 0; i < kids.size(); ++i) drawObject(p, *kids[i]);
}

} // namespace

void drawCanvasTree(Painter& painter, const Canvas& canvas, const Affine2& worldToPx, Renderer::Stats& stats) {
    float unit = objectAffine(canvas.transform()).then(worldToPx).scaleY();
    Pass p{painter, stats, worldToPx, unit};
    drawObject(p, canvas.object());
}

} // namespace eng
