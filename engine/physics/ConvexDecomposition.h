#pragma once
// Geometry helpers that turn collider outlines into shapes Box2D accepts: convex polygons of
// 3 to 8 well separated vertices with a real area. Box2D aborts on anything else, so every
// polygon goes through here first.

#include <vector>

#include "engine/core/Math.h"

namespace eng::geom {

// Box2D welds vertices closer than half its linear slop; we weld at the full slop to stay
// clear of that limit, and drop pieces whose area is below kMinArea.
constexpr float kWeldDistance = 0.005f;
constexpr float kMinArea = 1e-6f;
constexpr int kMaxPolygonVertices = 8;

float signedArea(const Vec2* p, int n);

// Convex hull, counter-clockwise, without collinear or welded points. Returns the count
// written to `out` (room for `n` points is needed); below 3 means degenerate.
int convexHull(const Vec2* in, int n, Vec2* out);

// Splits a simple polygon (either winding) into convex counter-clockwise pieces of at most
// `maxVertices` points each. Returns false when the outline is not simple (no ear can be
// cut) or degenerate; `out` then holds nothing.
bool decomposeConvex(const std::vector<Vec2>& outline, std::vector<std::vector<Vec2>>& out,
                     int maxVertices = kMaxPolygonVertices);

} // namespace eng::geom
