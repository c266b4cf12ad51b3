#pragma once
// The small drawing kit of the appearance pictures: paints (a colour or a tone of the side
// colour), layers of placed shapes, and point lists for the curved shapes (arcs, circle
// segments, bands of a circle, ellipses, crescents).

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shape.h"
#include "game/menus/Sprite.h"

namespace content::appearance::draw {

using eng::Color;
using eng::Shape;
using eng::Vec2;
using game::SpriteLayer;
using game::Tone;

struct Paint {
    Color color = Color::white();
    Tone tone = Tone::Fixed;
};

constexpr Color rgb(int r, int g, int b, float a = 1) { return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, a}; }
constexpr Paint fixed(Color c) { return {c, Tone::Fixed}; }
constexpr Paint fixed(int r, int g, int b, float a = 1) { return {rgb(r, g, b, a), Tone::Fixed}; }
constexpr Paint side(float alpha = 1) { return {Color(1, 1, 1, alpha), Tone::Side}; }
constexpr Paint sideDark(float alpha = 1) { return {Color(1, 1, 1, alpha), Tone::SideDark}; }
constexpr Paint sideLight(float alpha = 1) { return {Color(1, 1, 1, alpha), Tone::SideLight}; }
// The same paint, more transparent.
constexpr Paint faded(Paint p, float alpha) {
    p.color.a *= alpha;
    return p;
}
// A fixed paint mixed towards another colour (shades of one material).
Paint shade(Paint p, Color towards, float t);

inline SpriteLayer layer(Shape s, Paint p) { return {std::move(s), p.color, p.tone}; }

Shape placed(Shape s, Vec2 at);
inline Shape circle(float d, Vec2 at = {}) { return placed(Shape::circle(d), at); }
inline Shape capsule(Vec2 size, Vec2 at = {}) { return placed(Shape::capsule(size), at); }
inline Shape rect(Vec2 size, Vec2 at = {}) { return placed(Shape::rect(size), at); }
inline Shape rounded(Vec2 size, float r, Vec2 at = {}) { return placed(Shape::rounded(size, r), at); }
inline Shape poly(std::vector<Vec2> pts) { return Shape::polygon(std::move(pts)); }
inline Shape ring(float d, float width, Vec2 at = {}) { return placed(Shape::ring(d, width), at); }
// The shape with an ink line inside its edge.
Shape lined(Shape s, float width, Color c);

// Points on a circle from `fromDeg` to `toDeg` (counter-clockwise for from < to).
std::vector<Vec2> arc(Vec2 c, float r, float fromDeg, float toDeg, int n = 16);
// The part of a circle cut off by the chord between two of its points.
std::vector<Vec2> segment(Vec2 c, float r, float fromDeg, float toDeg, int n = 18);
// The part of a circle between the heights y0 < y1 (relative to its centre), only where x
// is at least `minX` (relative too).
std::vector<Vec2> band(Vec2 c, float r, float y0, float y1, float minX = -1e9f);
std::vector<Vec2> ellipse(Vec2 c, Vec2 radii, float angleDeg = 0, int n = 20);
// A curved stroke: the ring between radii r - w / 2 and r + w / 2 from one angle to another.
std::vector<Vec2> crescent(Vec2 c, float r, float w, float fromDeg, float toDeg, int n = 12);
// A straight stroke from a to b of width w.
std::vector<Vec2> stroke(Vec2 a, Vec2 b, float w);
std::vector<Vec2> rotated(std::vector<Vec2> pts, float deg, Vec2 about = {});
std::vector<Vec2> moved(std::vector<Vec2> pts, Vec2 by);
std::vector<Vec2> mirroredX(std::vector<Vec2> pts);   // x -> -x, order reversed (stays counter-clockwise)

} // namespace content::appearance::draw
