#pragma once
// Procedural shapes that sprites and UI images are drawn from (there are no image files).
// Sizes are in the object's local units before its scale; the shape is centred on the
// object's origin plus `offset`.

#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class ShapeKind { Rectangle, RoundedRectangle, Circle, Capsule, Polygon, GradientQuad, Ring };

struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    Vec2 size{1, 1};              // width and height (circle: diameter from size.x)
    Vec2 offset;                  // centre relative to the object's origin
    float cornerRadius = 0.1f;    // rounded rectangle
    float ringWidth = 0.1f;       // ring: line width in local units
    std::vector<Vec2> points;     // polygon, in local units (convex or simple)
    Color gradientTop = Color::white();     // gradient quad: multiplied by the sprite colour
    Color gradientBottom = Color::white();
    float outlineWidth = 0;       // 0 = none; in local units
    Color outlineColor = Color::black();

    static Shape rect(Vec2 size) { Shape s; s.size = size; return s; }
    static Shape rounded(Vec2 size, float radius) {
        Shape s; s.kind = ShapeKind::RoundedRectangle; s.size = size; s.cornerRadius = radius; return s;
    }
    static Shape circle(float diameter) { Shape s; s.kind = ShapeKind::Circle; s.size = {diameter, diameter}; return s; }
    static Shape capsule(Vec2 size) { Shape s; s.kind = ShapeKind::Capsule; s.size = size; return s; }
    static Shape polygon(std::vector<Vec2> pts) { Shape s; s.kind = ShapeKind::Polygon; s.points = std::move(pts); return s; }
    static Shape gradient(Vec2 size, Color top, Color bottom) {
        Shape s; s.kind = ShapeKind::GradientQuad; s.size = size; s.gradientTop = top; s.gradientBottom = bottom; return s;
    }
    static Shape ring(float diameter, float width) {
        Shape s; s.kind = ShapeKind::Ring; s.size = {diameter, diameter}; s.ringWidth = width; return s;
    }
};

} // namespace eng
