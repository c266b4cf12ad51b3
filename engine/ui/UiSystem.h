#pragma once
// Routes the frame's pointer input (touches, and the mouse as finger 0) to UI elements:
// press to the topmost raycast-able element under the pointer, drags and the release to
// the element that was pressed.

#include <memory>

#include "engine/core/Math.h"

namespace eng {

class Runtime;
class SceneObject;
class Canvas;

class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);
    ~UiSystem();

    // Called once per frame, before the physics steps.
    void dispatchPointerEvents();
    // Topmost raycast-able UI element under a screen point (null if none).
    SceneObject* raycast(Vec2 screenPoint) const;
    // Drops pointer captures (scene loads).
    void reset();

private:
    struct Impl;
    Runtime* runtime_;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
