/*
 * Works out how far shapes and pictures reach from their origin. Picture::measure runs on the
 * first query after a change and caches both a box and a radius in mutable fields. A nested
 * picture is measured through shapeExtent, which asks for its extent and so measures it in turn.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The box of one layer in the picture's units: exact for unturned boxes and polygons,
// the circle around it otherwise.
void layerBox(const PictureLayer& l, Vec2& lo, Vec2& hi) {
    const Shape& s = l.shape;
    const Vec2 k{std::fabs(l.scale.x), std::fabs(l.scale.y)};
    Vec2 half;
    Vec2 centre = l.position;
    if (l.angle == 0 && s.kind == ShapeKind::Polygon && !s.points.empty()) {
        lo = hi = s.points[0];
        for (Vec2 p : s.points) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        lo = {(lo.x + s.offset.x) * l.scale.x, (lo.y + s.offset.y) * l.scale.y};
        hi = {(hi.x + s.offset.x) * l.scale.x, (hi.y + s.offset.y) * l.scale.y};
        // A negative scale mirrors the box and swaps its ends, so the order is restored.
        if (lo.x > hi.x) std::swap(lo.x, hi.x);
        if (lo.y > hi.y) std::swap(lo.y, hi.y);
        lo = lo + centre;
        hi = hi + centre;
        return;
    }
    if (l.angle == 0 && s.kind != ShapeKind::Polygon && s.kind != ShapeKind::PictureShape) {
        half = {std::fabs(s.size.x) * 0.5f * k.x, std::fabs(s.size.y) * 0.5f * k.y};
        centre = centre + Vec2{s.offset.x * l.scale.x, s.offset.y * l.scale.y};
    } else {
        // The circle sits at the layer's position, and shapeExtent already includes the offset, so
        // it holds at any angle.
        float r = shapeExtent(s) * std::max(k.x, k.y);
        half = {r, r};
    }
    lo = centre - half;
    hi = centre + half;
}

} // namespace

void Picture::measure() const {
    if (measured_) return;
    measured_ = true;
    extent_ = 0;
    min_ = max_ = {};
    bool first = true;
    for (const PictureLayer& l : layers_) {
        Vec2 lo, hi;
        layerBox(l, lo, hi);
        // The first layer seeds the box; starting from zero would stretch it to the origin when
        // all layers lie to one side.
        if (first) min_ = lo, max_ = hi, first = false;
        min_ = {std::min(min_.x, lo.x), std::min(min_.y, lo.y)};
        max_ = {std::max(max_.x, hi.x), std::max(max_.y, hi.y)};
        float r = shapeExtent(l.shape) * std::max(std::fabs(l.scale.x), std::fabs(l.scale.y)) + l.position.magnitude();
        extent_ = std::max(extent_, r);
    }
}

float shapeExtent(const Shape& s) {
    float r = 0.5f * std::sqrt(s.size.x * s.size.x + s.size.y * s.size.y);
    if (s.kind == ShapeKind::Polygon) {
        r = 0;
        for (Vec2 p : s.points) r = std::max(r, p.magnitude());
    } else if (s.kind == ShapeKind::PictureShape && s.picture) {
        Vec2 f = s.picture->size();
        // The larger stretch keeps the radius sufficient on both axes: a 10 by 5 frame drawn at 20
        // by 20 gives factors 2 and 4, so 4.
        float k = std::max(f.x != 0 ? std::fabs(s.size.x / f.x) : 0.0f, f.y != 0 ? std::fabs(s.size.y / f.y) : 0.0f);
        r = s.picture->extent() * k;
    }
    return r + s.offset.magnitude();
}

} // namespace eng
