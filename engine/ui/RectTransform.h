#pragma once
// Layout of a UI element inside its parent's rectangle: anchors, pivot and size delta.
// The anchored position (the pivot relative to the anchors) is what is kept when the parent
// changes size; the canvas lays its tree out at every update and writes the result to the
// object's Transform. For a screen-space canvas the world position of an element's transform
// is its pivot in screen pixels (origin bottom-left). Moving the transform directly (tweens,
// a dragged joystick) is picked up as a new anchored position at the next layout.
//
// A layout only does what changed: each element keeps its rectangle and anchor point until an
// input changes (its anchors, pivot or size delta, those of an element above it, its parent,
// the canvas's size or scale), and the canvas lays out only the elements whose inputs changed
// or whose transform was moved, and what is under them. The result is the same, bit for bit,
// as laying out the whole tree at every update (Canvas::incrementalLayout off).

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Camera;
class RectTransform;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;   // x, y = bottom-left corner
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// A layout input of a RectTransform: reads as a Vec2, and assigning a different value is a
// change the next layout takes up. The coordinates can be read, not written: assign the whole
// vector.
class LayoutVec2 {
public:
    class Coord {
    public:
        operator float() const { return v_; }
        Coord(const Coord&) = default;
        Coord& operator=(const Coord&) = delete;

    private:
        friend class LayoutVec2;
        explicit Coord(float v) : v_(v) {}
        float v_;
    };

    LayoutVec2(RectTransform& owner, Vec2 v) : x(v.x), y(v.y), owner_(&owner) {}
    LayoutVec2(const LayoutVec2&) = delete;
    LayoutVec2& operator=(const LayoutVec2& o) { return *this = o.value(); }
    LayoutVec2& operator=(Vec2 v);
    operator Vec2() const { return value(); }
    Vec2 value() const { return {x.v_, y.v_}; }
    friend bool operator==(const LayoutVec2& a, Vec2 b) { return a.value() == b; }

    Coord x, y;

private:
    RectTransform* owner_;
};

class RectTransform final : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    LayoutVec2 anchorMin{*this, {0.5f, 0.5f}};
    LayoutVec2 anchorMax{*this, {0.5f, 0.5f}};
    LayoutVec2 pivot{*this, {0.5f, 0.5f}};
    LayoutVec2 sizeDelta{*this, {100, 100}};

    // Pivot position relative to the anchor reference point in the parent's rectangle.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Changing the pivot keeps the rectangle where it is only when asked.
    void setPivot(Vec2 p) { pivot = p; }
    void setSizeDelta(Vec2 s) { sizeDelta = s; }

    // The rectangle in this element's local space (pivot at the origin), in canvas units.
    Rect rect() const;
    // The same, computed again from the fields of this element and every one above it, with
    // nothing kept from before (checks of the kept rectangles).
    Rect rectFromFields() const;
    // The rectangle in world space (screen pixels for a screen-space canvas).
    Rect worldRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void getWorldCorners(Vec3 out[4]) const;

    // Converts a screen point into this rectangle's local coordinates (pivot at the origin).
    // `camera` is the press camera (null for screen-space overlay). False when it fails.
    bool screenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const;

    // Places the transform from the anchors in the parent's current rectangle.
    void layout();
    // Lays out `root` and every element under it, inactive ones included, from the fields
    // alone, whatever changed.
    static void layoutTree(SceneObject& root);
    // A canvas's update: takes in the elements made since the last one, then lays out those
    // under `root` (inactive ones included) that changed since they were last laid out.
    static void linkNewElements();
    static void layoutChanged(RectTransform& root);

protected:
    void onObjectChanged(unsigned flags) override;

private:
    friend class LayoutVec2;

    Vec2 anchorReference() const;
    // The parent's rectangle: the kept one while every element is linked, else from the fields.
    Rect parentRect() const;
    // The same as rect(), anchorReference() and layout(), given the parent's rectangle: the
    // tree's layout works top-down and computes each rectangle once.
    Rect rectIn(const Rect& parent) const;
    Vec2 anchorReferenceIn(const Rect& parent) const;
    void layoutIn(const Rect& parent);
    static void layoutUnder(SceneObject& obj, const Rect& parent);

    // The layout tree: every element hangs under the nearest element above its object (an
    // object without a rectangle in between gives its children an empty parent rectangle).
    void link();
    void hangUnder(RectTransform* up);
    void unhang();
    void adoptUnder(SceneObject& obj);
    // An input changed: this element and everything under it are laid out again.
    void inputsChanged();
    void flagAbove();
    static void markForLayout(RectTransform& rt);
    // Lays out what waits under `rt`; whether something still does afterwards.
    static bool layoutBelow(RectTransform& rt);

    Vec2 anchoredPos_;
    Vec2 lastRef_;
    bool placed_ = false;    // an anchored position was given before the first layout
    bool laidOut_ = false;

    // Kept from the last layout or look-up, valid while `kept_`.
    mutable Rect rect_;
    mutable Vec2 ref_;
    mutable bool kept_ = false;
    Vec2 laidOutAt_;           // the local position the last layout left
    bool needsLayout_ = true;  // inputs changed, moved since, or the last layout is not settled
    bool below_ = false;       // something under it in the layout tree needs a layout

    RectTransform* up_ = nullptr;
    std::vector<RectTransform*> down_;
    SceneObject* linkedParent_ = nullptr;   // the object's parent when it was hung
    bool parentHasRect_ = false;            // up_ is on the object's own parent
    bool linked_ = false;
    size_t newIndex_ = 0;                   // in the list of new elements, until linked
};

} // namespace eng
