/*
 * Computes point lists and small adjustments from which pictures are put together. The circular
 * outlines come from arc, which segment, band and crescent reuse, while ellipse and stroke work
 * out their points directly. Angles are given in degrees. Shapes, paints and point lists are taken
 * by value and returned changed, so calls can be nested.
 */
#include "content/appearance/Draw.h"

#include <algorithm>
#include <cmath>

namespace content::appearance::draw {

using eng::kDeg2Rad;

Paint shade(Paint p, Color towards, float t) {
    // Side tones pass through unchanged. The target takes the paint's own alpha first, so mixing
    // never changes the transparency.
    if (p.tone == Tone::Fixed) p.color = eng::lerp(p.color, towards.withAlpha(p.color.a), t);
    return p;
}

Shape placed(Shape s, Vec2 at) {
    s.offset = at;
    return s;
}

Shape lined(Shape s, float width, Color c) {
    s.outlineWidth = width;
    s.outlineColor = c;
    return s;
}

std::vector<Vec2> arc(Vec2 c, float r, float fromDeg, float toDeg, int n) {
    std::vector<Vec2> pts;
    pts.reserve(size_t(n) + 1);
    // Both ends are included, giving n + 1 points; n is the divisor, so it must be at least 1.
    for (int i = 0; i <= n; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(n)) * kDeg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> segment(Vec2 c, float r, float fromDeg, float toDeg, int n) { return arc(c, r, fromDeg, toDeg, n); }

std::vector<Vec2> band(Vec2 c, float r, float y0, float y1, float minX) {
    y0 = std::clamp(y0, -r, r);
    y1 = std::clamp(y1, -r, r);
    float a0 = std::asin(y0 / r) / kDeg2Rad, a1 = std::asin(y1 / r) / kDeg2Rad;
    std::vector<Vec2> pts = arc(c, r, a0, a1, 8);
    // Mirrors the right arc: with r 10, y0 0 and y1 5 the right runs 0 to 30 degrees, the left 150
    // to 180. Only these left points are held to minX.
    std::vector<Vec2> left = arc(c, r, 180 - a1, 180 - a0, 8);
    for (Vec2& p : left) p.x = std::max(p.x, c.x + minX);
    pts.insert(pts.end(), left.begin(), left.end());
    return pts;
}

std::vector<Vec2> ellipse(Vec2 c, Vec2 radii, float angleDeg, int n) {
    std::vector<Vec2> pts;
    pts.reserve(size_t(n));
    float ca = std::cos(angleDeg * kDeg2Rad), sa = std::sin(angleDeg * kDeg2Rad);
    // Stops before n, since the point at 360 degrees would repeat the first.
    for (int i = 0; i < n; ++i) {
        float a = 2 * eng::kPi * float(i) / float(n);
        float x = radii.x * std::cos(a), y = radii.y * std::sin(a);
        pts.push_back({c.x + x * ca - y * sa, c.y + x * sa + y * ca});
    }
    return pts;
}

std::vector<Vec2> crescent(Vec2 c, float r, float w, float fromDeg, float toDeg, int n) {
    std::vector<Vec2> outer = arc(c, r + w / 2, fromDeg, toDeg, n);
    // The inner arc runs backwards so that the joined outline does not cross itself.
    std::vector<Vec2> inner = arc(c, r - w / 2, toDeg, fromDeg, n);
    outer.insert(outer.end(), inner.begin(), inner.end());
    return outer;
}

std::vector<Vec2> stroke(Vec2 a, Vec2 b, float w) {
    Vec2 d = (b - a).normalized();
    // Half the width, square to the stroke: from (0,0) to (10,0) with w 2 this is (0,1).
    Vec2 n{-d.y * w / 2, d.x * w / 2};
    return {a - n, b - n, b + n, a + n};
}

std::vector<Vec2> rotated(std::vector<Vec2> pts, float deg, Vec2 about) {
    float ca = std::cos(deg * kDeg2Rad), sa = std::sin(deg * kDeg2Rad);
    for (Vec2& p : pts) {
        Vec2 d = p - about;
        p = {about.x + d.x * ca - d.y * sa, about.y + d.x * sa + d.y * ca};
    }
    return pts;
}

std::vector<Vec2> moved(std::vector<Vec2> pts, Vec2 by) {
    for (Vec2& p : pts) p += by;
    return pts;
}

std::vector<Vec2> mirroredX(std::vector<Vec2> pts) {
    for (Vec2& p : pts) p.x = -p.x;
    std::reverse(pts.begin(), pts.end());
    return pts;
}

} // namespace content::appearance::draw
