#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

// The rectangle an element is laid out in: its parent's, or an empty one at the origin.
Rect parentRect(const SceneObject& obj) {
    if (const SceneObject* p = obj.parent())
        if (const auto* prt = p->getComponent<RectTransform>()) return prt->rect();
    return {};
}

bool isScreenSpace(const SceneObject& obj) {
    const Canvas* c = obj.getComponentInParent<Canvas>();
    return c && c->renderMode != CanvasRenderMode::WorldSpace;
}

} // namespace

Rect RectTransform::rect() const { return rectIn(parentRect(object())); }

Rect RectTransform::rectIn(const Rect& pr) const {
    float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::anchorReference() const { return anchorReferenceIn(parentRect(object())); }

Vec2 RectTransform::anchorReferenceIn(const Rect& pr) const {
    float fx = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float fy = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * fx, pr.y + pr.height * fy};
}

Vec2 RectTransform::anchoredPosition() const {
    if (!laidOut_ && placed_) return anchoredPos_;
    Vec3 lp = transform().localPosition();
    return Vec2{lp.x, lp.y} - (laidOut_ ? lastRef_ : anchorReference());
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    anchoredPos_ = p;
    placed_ = true;
    Vec2 ref = anchorReference();
    Vec3 lp = transform().localPosition();
    transform().setLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
    if (laidOut_) lastRef_ = ref;
}

void RectTransform::layout() { layoutIn(parentRect(object())); }

void RectTransform::layoutIn(const Rect& parent) {
    Vec2 ref = anchorReferenceIn(parent);
    Vec3 lp = transform().localPosition();
    Vec2 cur{lp.x, lp.y};
    if (laidOut_) anchoredPos_ = cur - lastRef_;      // keeps a move made since the last layout
    else if (!placed_) anchoredPos_ = cur - ref;      // placed through its transform while being built
    Vec2 want = ref + anchoredPos_;
    if (want != cur) transform().setLocalPosition({want.x, want.y, lp.z});
    lastRef_ = ref;
    laidOut_ = true;
}

void RectTransform::layoutTree(SceneObject& root) { layoutUnder(root, parentRect(root)); }

// Parents first, depth first. A layout only moves transforms, so a rectangle computed for
// a parent still holds when its children are laid out.
void RectTransform::layoutUnder(SceneObject& obj, const Rect& parent) {
    Rect own;
    auto* rt = obj.getComponent<RectTransform>();
    if (rt) {
        rt->layoutIn(parent);
        own = rt->rectIn(parent);
    }
    const auto& children = obj.children();
    for (size_t i = 0; i < children.size(); ++i) layoutUnder(*children[i], own);
}

void RectTransform::getWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    const Transform& t = transform();
    out[0] = t.transformPoint({r.x, r.y, 0});
    out[1] = t.transformPoint({r.x, r.y + r.height, 0});
    out[2] = t.transformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = t.transformPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::worldRect() const {
    Vec3 c[4];
    getWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::screenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const {
    // Screen-space canvases are laid out in pixels, so the screen point is already a world
    // point; a world-space canvas goes through the press camera.
    Vec3 world{screen.x, screen.y, 0};
    if (camera && !isScreenSpace(object())) {
        world = camera->screenToWorldPoint({screen.x, screen.y, 0});
    }
    Vec3 l = transform().inverseTransformPoint(world);
    local = {l.x, l.y};
    return std::isfinite(l.x) && std::isfinite(l.y);
}

} // namespace eng
