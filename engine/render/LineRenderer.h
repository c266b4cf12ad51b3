#pragma once
// A thick polyline with widths and colours interpolated from start to end, drawn as
// anti-aliased triangles. Points are in world space or in the object's local space.

#include <vector>

#include "engine/core/Component.h"

namespace eng {

class LineRenderer : public Component {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool roundCaps = true;

    int positionCount() const { return int(points.size()); }
    void setPositionCount(int n) { points.resize(size_t(n < 0 ? 0 : n)); }
    void setPosition(int index, Vec3 p) {
        if (index >= 0 && index < positionCount()) points[size_t(index)] = p;
    }
    Vec3 getPosition(int index) const { return points[size_t(index)]; }
    // World-space position of point i, whatever the space the points are kept in.
    Vec3 worldPoint(int index) const;
};

} // namespace eng
