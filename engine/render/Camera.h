#pragma once
// Orthographic camera. Screen coordinates are pixels with the origin at the bottom-left;
// viewport coordinates run from (0, 0) bottom-left to (1, 1) top-right. The orthographic
// size is half the visible height in world units.

#include "engine/core/Component.h"

namespace eng {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    int depth = 0;

    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const;

    Vec3 screenToWorldPoint(Vec3 screen) const;    // z of the result = camera z + screen.z
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToViewportPoint(Vec3 world) const;

    // The enabled camera of the active object tagged "MainCamera"; failing that the first
    // enabled camera on an active object; null if there is none.
    static Camera* main(Scene& scene);
};

} // namespace eng
