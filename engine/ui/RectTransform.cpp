#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

// Elements made since the last canvas update, not yet in the layout tree. Never freed: an
// element may outlive any other static.
std::vector<RectTransform*>& newElements() {
    static auto* list = new std::vector<RectTransform*>();
    return *list;
}

// What is kept is only used while every element is in the layout tree: an element made since
// the last canvas update may sit between an element and the one it hangs under.
bool everyElementLinked() { return newElements().empty(); }

// The rectangle an element is laid out in, from the fields alone: its parent's, or an empty
// one at the origin.
Rect parentRectFromFields(const SceneObject& obj) {
    if (const SceneObject* p = obj.parent())
        if (const auto* prt = p->getComponent<RectTransform>()) return prt->rectFromFields();
    return {};
}

RectTransform* nearestAbove(const SceneObject& obj) {
    for (const SceneObject* o = obj.parent(); o; o = o->parent())
        if (auto* rt = o->getComponent<RectTransform>()) return rt;
    return nullptr;
}

bool isScreenSpace(const SceneObject& obj) {
    const Canvas* c = obj.getComponentInParent<Canvas>();
    return c && c->renderMode != CanvasRenderMode::WorldSpace;
}

} // namespace

LayoutVec2& LayoutVec2::operator=(Vec2 v) {
    if (v == value()) return *this;
    x.v_ = v.x;
    y.v_ = v.y;
    owner_->inputsChanged();
    return *this;
}

RectTransform::RectTransform() {
    // Told of reparenting and of moves made from outside the layout.
    setListensToChanges(true);
    auto& list = newElements();
    newIndex_ = list.size();
    list.push_back(this);
}

RectTransform::~RectTransform() {
    if (!linked_) {
        auto& list = newElements();
        list[newIndex_] = list.back();
        list[newIndex_]->newIndex_ = newIndex_;
        list.pop_back();
    }
    unhang();
    // Whatever hangs here goes with this object (or was moved away and hung elsewhere).
    for (RectTransform* d : down_) d->up_ = nullptr;
}

// ---- the layout tree ----

void RectTransform::linkNewElements() {
    auto& list = newElements();
    while (!list.empty()) {
        RectTransform* rt = list.back();
        list.pop_back();
        rt->link();
    }
}

void RectTransform::link() {
    linked_ = true;
    hangUnder(nearestAbove(object()));
    // Elements already hanging further up from under this object hang here now.
    adoptUnder(object());
    inputsChanged();
}

void RectTransform::hangUnder(RectTransform* up) {
    up_ = up;
    linkedParent_ = object().parent();
    parentHasRect_ = up && &up->object() == linkedParent_;
    if (up) up->down_.push_back(this);
}

void RectTransform::unhang() {
    if (up_) std::erase(up_->down_, this);
    up_ = nullptr;
}

void RectTransform::adoptUnder(SceneObject& obj) {
    for (SceneObject* child : obj.children()) {
        auto* rt = child->getComponent<RectTransform>();
        if (!rt) {
            adoptUnder(*child);
        } else if (rt->linked_ && rt->up_ != this) {
            rt->unhang();
            rt->hangUnder(this);
            rt->inputsChanged();
        }
    }
}

void RectTransform::inputsChanged() {
    markForLayout(*this);
    flagAbove();
}

// Its rectangle and those of everything under it are no longer what is kept.
void RectTransform::markForLayout(RectTransform& rt) {
    rt.kept_ = false;
    rt.needsLayout_ = true;
    rt.below_ = !rt.down_.empty();
    for (RectTransform* d : rt.down_) markForLayout(*d);
}

void RectTransform::flagAbove() {
    for (RectTransform* n = up_; n && !n->below_; n = n->up_) n->below_ = true;
}

void RectTransform::onObjectChanged(unsigned flags) {
    if (!linked_) return;   // laid out at the next canvas update anyway
    const SceneObject* parent = object().parent();
    // Moved to another parent, or one of its objects without a rectangle was.
    if (parent != linkedParent_ || ((flags & ScaleChanged) && !parentHasRect_ && nearestAbove(object()) != up_)) {
        unhang();
        hangUnder(nearestAbove(object()));
        inputsChanged();
        return;
    }
    if (needsLayout_) return;
    // Its own position set from outside (an object above moving leaves it as it is).
    const Vec3 lp = transform().localPosition();
    if (Vec2{lp.x, lp.y} != laidOutAt_) {
        needsLayout_ = true;
        flagAbove();
    }
}

// ---- rectangles ----

Rect RectTransform::parentRect() const {
    if (!linked_ || !everyElementLinked()) return parentRectFromFields(object());
    return up_ && parentHasRect_ ? up_->rect() : Rect{};
}

Rect RectTransform::rect() const {
    if (kept_ && everyElementLinked()) return rect_;
    const Rect parent = parentRect();
    rect_ = rectIn(parent);
    ref_ = anchorReferenceIn(parent);
    kept_ = linked_ && everyElementLinked();
    return rect_;
}

Rect RectTransform::rectFromFields() const { return rectIn(parentRectFromFields(object())); }

Rect RectTransform::rectIn(const Rect& pr) const {
    const Vec2 min = anchorMin, max = anchorMax, piv = pivot, size = sizeDelta;
    float w = pr.width * (max.x - min.x) + size.x;
    float h = pr.height * (max.y - min.y) + size.y;
    return {-piv.x * w, -piv.y * h, w, h};
}

Vec2 RectTransform::anchorReference() const {
    if (!(kept_ && everyElementLinked())) rect();
    return ref_;
}

Vec2 RectTransform::anchorReferenceIn(const Rect& pr) const {
    const Vec2 min = anchorMin, max = anchorMax, piv = pivot;
    float fx = min.x + (max.x - min.x) * piv.x;
    float fy = min.y + (max.y - min.y) * piv.y;
    return {pr.x + pr.width * fx, pr.y + pr.height * fy};
}

// ---- placing ----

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

void RectTransform::layout() { layoutIn(parentRect()); }

void RectTransform::layoutIn(const Rect& parent) {
    Vec2 ref = anchorReferenceIn(parent);
    Vec3 lp = transform().localPosition();
    Vec2 cur{lp.x, lp.y};
    if (laidOut_) anchoredPos_ = cur - lastRef_;      // keeps a move made since the last layout
    else if (!placed_) anchoredPos_ = cur - ref;      // placed through its transform while being built
    Vec2 want = ref + anchoredPos_;
    rect_ = rectIn(parent);
    ref_ = ref;
    kept_ = linked_;
    laidOutAt_ = want;
    // The anchored position is a difference of floats, so a layout may round a position moved
    // from outside; one layout settles it in every case tried, and should the next one round
    // it again, it is laid out again at the next update, as laying out everything would.
    needsLayout_ = ref + (want - ref) != want;
    if (want != cur) transform().setLocalPosition({want.x, want.y, lp.z});
    lastRef_ = ref;
    laidOut_ = true;
}

void RectTransform::layoutChanged(RectTransform& root) {
    if (root.below_) root.below_ = layoutBelow(root);
}

bool RectTransform::layoutBelow(RectTransform& rt) {
    const Rect own = rt.rect();
    bool waiting = false;
    // Index loop: a layout moves transforms, and whoever follows them may add elements.
    for (size_t i = 0; i < rt.down_.size(); ++i) {
        RectTransform& d = *rt.down_[i];
        if (d.needsLayout_) d.layoutIn(d.parentHasRect_ ? own : Rect{});
        if (d.below_) d.below_ = layoutBelow(d);
        waiting = waiting || d.needsLayout_ || d.below_;
    }
    return waiting;
}

void RectTransform::layoutTree(SceneObject& root) { layoutUnder(root, parentRectFromFields(root)); }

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

// ---- geometry ----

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
