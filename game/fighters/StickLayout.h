#pragma once
// What the stick layouts share with the sticks: the images under a stick's background and its
// size on screen, and one screen half of a layout with the frame's touch routing (a finger that
// comes down on a half shows that half's stick there; lifting it hides the stick again unless it
// is always visible).

#include "engine/core/Math.h"

namespace eng {
class Image;
class RectTransform;
class Runtime;
class Transform;
} // namespace eng

namespace game {

class StickBase;

namespace sticks {

// The image on child `index` of `t`, or null.
eng::Image* imageOfChild(const eng::Transform& t, int index);
// A background's size on screen, in pixels (its size delta times the canvas scale).
eng::Vec2 pixelSize(const eng::RectTransform& rt);
void enableImage(eng::Image* img, bool on);

// One screen half of a layout: its stick, background, the image shown on touch (the
// background's child 0) and the handle image it restores on release.
struct Half {
    StickBase* stick;
    eng::Image* background;
    eng::Image* handle;
    bool alwaysVisible;
    int* fingerId;
    bool right;
};

// The touches of this frame on the layout's halves.
void runLayout(eng::Runtime& rt, const Half* halves, int count);

} // namespace sticks
} // namespace game
