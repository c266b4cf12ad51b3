#pragma once
// Layout of a UI element inside its parent's rectangle: anchors, pivot and size delta.
// The anchored position (the pivot relative to the anchors) is what is kept when the parent
// changes size; the canvas lays its tree out every frame and writes the result to the
// object's Transform. For a screen-space canvas the world position of an element's transform
// is its pivot in screen pixels (origin bottom-left). Moving the transform directly (tweens,
// a dragged joystick) is picked up as a new anchored position at the next layout.

#include "engine/core/Component.h"

namespace eng {

class Camera;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;   // x, y = bottom-left corner
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // Pivot position relative to the anchor reference point in the parent's rectangle.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    void setAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Changing the pivot keeps the rectangle where it is only when asked.
    void setPivot(Vec2 p) { pivot = p; }

    // The rectangle in this element's local space (pivot at the origin), in canvas units.
    Rect rect() const;
    // The rectangle in world space (screen pixels for a screen-space canvas).
    Rect worldRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void getWorldCorners(Vec3 out[4]) const;

    // Converts a screen point into this rectangle's local coordinates (pivot at the origin).
    // `camera` is the press camera (null for screen-space overlay). False when it fails.
    bool screenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const;

    // Places the transform from the anchors in the parent's current rectangle (the canvas
    // calls it for its whole tree, parents first).
    void layout();
    // Lays out `root` and every element under it, inactive ones included.
    static void layoutTree(SceneObject& root);

private:
    Vec2 anchorReference() const;
    // The same as rect(), anchorReference() and layout(), given the parent's rectangle: the
    // tree's layout works top-down and computes each rectangle once.
    Rect rectIn(const Rect& parent) const;
    Vec2 anchorReferenceIn(const Rect& parent) const;
    void layoutIn(const Rect& parent);
    static void layoutUnder(SceneObject& obj, const Rect& parent);
    Vec2 anchoredPos_;
    Vec2 lastRef_;
    bool placed_ = false;    // an anchored position was given before the first layout
    bool laidOut_ = false;
};

} // namespace eng
