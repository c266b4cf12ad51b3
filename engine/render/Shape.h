#pragma once
// Procedural shapes that sprites and UI images are drawn from (there are no image files).
// Sizes are in the object's local units before its scale; the shape is centred on the
// object's origin plus `offset`.
//
// Two kinds draw a Picture (Picture.h: many shapes drawn as one, kept tessellated between
// frames): `PictureShape` draws it stretched to `size`; `Pattern` repeats it as tiles of
// `tile` over an area of `size`, shifted by `patternOffset` (in tiles, always within [0, 1),
// so a texture scrolled for hours stays exact) and cut at the area's edges.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Picture;

enum class ShapeKind { Rectangle, RoundedRectangle, Circle, Capsule, Polygon, GradientQuad, Ring, PictureShape, Pattern };

struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    Vec2 size{1, 1};              // width and height (circle: diameter from size.x)
    Vec2 offset;                  // centre relative to the object's origin
    float cornerRadius = 0.1f;    // rounded rectangle
    float ringWidth = 0.1f;       // ring: line width in local units
    std::vector<Vec2> points;     // polygon, in local units (convex or simple)
    Color gradientTop = Color::white();     // gradient quad: multiplied by the sprite colour
    Color gradientBottom = Color::white();
    float outlineWidth = 0;       // 0 = none; in local units (not drawn for pictures)
    Color outlineColor = Color::black();
    std::shared_ptr<const Picture> picture;   // picture and pattern
    Vec2 tile{1, 1};              // pattern: one tile's size; a height of 0 repeats along x only
    Vec2 patternOffset;           // pattern: scroll in tiles, within [0, 1)

    // The scroll of a pattern (a material's texture offset): any value, kept wrapped.
    // Pass a double when the scroll grows with time (seconds x speed), so it is wrapped exactly.
    void setTextureOffset(double u, double v) { patternOffset = {wrapUnit(u), wrapUnit(v)}; }
    void setTextureOffset(Vec2 tiles) { setTextureOffset(double(tiles.x), double(tiles.y)); }
    static float wrapUnit(double v) {
        double w = v - std::floor(v);
        return w >= 1.0 ? 0.0f : float(w);
    }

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
    // The picture at its own size (a UI image stretches it to its rectangle).
    static Shape fromPicture(std::shared_ptr<const Picture> p);
    // `p` repeated in tiles of `tileSize` over `area` (tileSize.y 0: one row as high as area).
    static Shape pattern(std::shared_ptr<const Picture> p, Vec2 area, Vec2 tileSize) {
        Shape s; s.kind = ShapeKind::Pattern; s.picture = std::move(p); s.size = area; s.tile = tileSize; return s;
    }
};

} // namespace eng
