#pragma once
// Routes the frame's pointer input (touches, and the mouse as finger 0) to UI elements of
// the screen-space canvases: press to the topmost raycast-able element under the pointer
// (or the nearest of its parents that handles pointer events), drags and the release to the
// handler that was pressed, even once the pointer has left it. A click follows the release
// when the pointer is still over the same handler. World-space canvases are not raycast:
// the game hit-tests world objects with the physics queries.
//
// Handlers may activate, deactivate or destroy objects during dispatch: a handler whose
// object is destroyed loses its capture, one that is inactive (or disabled) gets no calls.

#include <memory>

#include "engine/core/Math.h"

namespace eng {

class Runtime;
class SceneObject;
class Canvas;
class FocusNavigator;

class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);
    ~UiSystem();

    // Called once per frame, before the physics steps.
    void dispatchPointerEvents();
    // Topmost raycast-able UI element under a screen point (null if none): an active object
    // with an enabled Image or Text whose raycastTarget is set and whose rectangle contains
    // the point. Canvases with a higher sortingOrder are on top, then later-created ones;
    // inside a canvas, later in depth-first hierarchy order is on top.
    SceneObject* raycast(Vec2 screenPoint) const;
    // Drops pointer captures and the navigator (scene loads); the handlers get no further calls.
    void reset();
    // Number of pointers currently captured by a handler.
    int captureCount() const;

    // The scene's key and pad navigation (engine/ui/Focus.h), run at the start of each
    // dispatch; one at a time, the last enabled.
    void setNavigator(FocusNavigator* n) { navigator_ = n; }
    void clearNavigator(FocusNavigator* n) {
        if (navigator_ == n) navigator_ = nullptr;
    }
    FocusNavigator* navigator() const { return navigator_; }

private:
    struct Impl;
    Runtime* runtime_;
    std::unique_ptr<Impl> impl_;
    FocusNavigator* navigator_ = nullptr;
};

} // namespace eng
