#pragma once
// Pointer events routed by the UI system to the topmost raycast-able element under the
// pointer (or the nearest of its parents that handles them). A drag stays with the element
// that was pressed; the release arrives there once.

#include "engine/core/Math.h"

namespace eng {

class Camera;

struct PointerEventData {
    int pointerId = 0;                 // finger id; the mouse is 0
    Vec2 position;                     // screen pixels, origin bottom-left
    Vec2 delta;                        // movement since this pointer's last event
    Vec2 pressPosition;
    Camera* pressEventCamera = nullptr; // null for screen-space overlay canvases
};

// Mixed into a component that wants pointer events.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
};

} // namespace eng
