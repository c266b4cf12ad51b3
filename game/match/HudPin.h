#pragma once
// Keeps a piece of the fight's HUD that lives under the camera (a health bar, the round's
// result) on a rectangle of the screen: the rectangle of a UI element (a slot) that the fight
// canvas lays out with its anchors, grown by `outset` canvas units on every side. Every frame
// the object's local position and x/y scale are set so that one local unit spans the
// rectangle's width and height (or, with `keepAspect`, its height both ways), whatever the
// camera's size and the screen's shape. Parents between the object and the camera may be
// pinned too: their pose is taken into account.
//
// Create it after the camera's follower, so that it reads the camera size of this frame.

#include "engine/core/Component.h"

namespace eng {
class Camera;
class RectTransform;
} // namespace eng

namespace game {

class HudPin : public eng::Component {
public:
    eng::RectTransform* slot = nullptr;
    float outset = 0;          // canvas units added on every side (negative: an inset)
    bool keepAspect = false;   // scale both ways by the rectangle's height

    // Places the object now (also run every frame).
    void place();

protected:
    void start() override;
    void update() override;

private:
    eng::Camera* camera_ = nullptr;
};

} // namespace game
