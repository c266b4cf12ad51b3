#include "engine/render/ShapePainter.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool isConvex(const std::vector<Vec2>& p) {
    size_t n = p.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        float cr = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (std::fabs(cr) < 1e-9f) continue;
        int s = cr > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

float signedArea2(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 u = p[i], v = p[(i + 1) % n];
        a += u.x * v.y - u.y * v.x;
    }
    return a;
}

} // namespace

void ShapePainter::arc(Vec2 centre, float radius, float fromDeg, float toDeg, float pxPerUnit) {
    float span = (toDeg - fromDeg) * kDeg2Rad;
    int segs = Tessellator::arcSegments(radius * pxPerUnit, span);
    for (int i = 0; i <= segs; ++i) {
        float a = fromDeg * kDeg2Rad + span * float(i) / float(segs);
        local_.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}

void ShapePainter::ellipse(Vec2 centre, Vec2 radii, float pxPerUnit) {
    int segs = std::max(8, Tessellator::arcSegments(std::max(radii.x, radii.y) * pxPerUnit, 2 * kPi));
    for (int i = 0; i < segs; ++i) {
        float a = 2 * kPi * float(i) / float(segs);
        local_.push_back(centre + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y});
    }
}

void ShapePainter::buildContour(const Shape& s, Vec2 size, Vec2 pointScale, float pxPerUnit, Color tint) {
    local_.clear();
    cols_.clear();
    perVertexColor_ = false;
    float w = std::fabs(size.x), h = std::fabs(size.y);
    Vec2 c = s.offset;
    switch (s.kind) {
    case ShapeKind::Rectangle:
    case ShapeKind::GradientQuad:
        local_.push_back(c + Vec2{-w * 0.5f, -h * 0.5f});
        local_.push_back(c + Vec2{w * 0.5f, -h * 0.5f});
        local_.push_back(c + Vec2{w * 0.5f, h * 0.5f});
        local_.push_back(c + Vec2{-w * 0.5f, h * 0.5f});
        if (s.kind == ShapeKind::GradientQuad) {
            perVertexColor_ = true;
            SDL_Color bottom = toSdl(multiply(s.gradientBottom, tint)), top = toSdl(multiply(s.gradientTop, tint));
            cols_ = {bottom, bottom, top, top};
        }
        break;
    case ShapeKind::RoundedRectangle: {
        float r = std::clamp(s.cornerRadius, 0.0f, std::min(w, h) * 0.5f);
        float hx = w * 0.5f - r, hy = h * 0.5f - r;
        arc(c + Vec2{hx, -hy}, r, -90, 0, pxPerUnit);
        arc(c + Vec2{hx, hy}, r, 0, 90, pxPerUnit);
        arc(c + Vec2{-hx, hy}, r, 90, 180, pxPerUnit);
        arc(c + Vec2{-hx, -hy}, r, 180, 270, pxPerUnit);
        break;
    }
    case ShapeKind::Circle:
    case ShapeKind::Ring:
        ellipse(c, {w * 0.5f, h * 0.5f}, pxPerUnit);
        break;
    case ShapeKind::Capsule:
        if (h >= w) {
            float r = w * 0.5f, hy = h * 0.5f - r;
            arc(c + Vec2{0, hy}, r, 0, 180, pxPerUnit);
            arc(c + Vec2{0, -hy}, r, 180, 360, pxPerUnit);
        } else {
            float r = h * 0.5f, hx = w * 0.5f - r;
            arc(c + Vec2{hx, 0}, r, -90, 90, pxPerUnit);
            arc(c + Vec2{-hx, 0}, r, 90, 270, pxPerUnit);
        }
        break;
    case ShapeKind::Polygon:
        for (Vec2 p : s.points) local_.push_back(c + Vec2{p.x * pointScale.x, p.y * pointScale.y});
        break;
    }
}

void ShapePainter::strokeOutline(float widthPx, Color color, bool inside) {
    if (widthPx <= 0 || color.a <= 0 || px_.size() < 3) return;
    float area = signedArea2(px_);
    if (area == 0) return;
    // A positive area has its inside on the left of the path.
    StrokeStyle st;
    st.closed = true;
    st.join = LineJoin::Miter;
    st.align = ((area > 0) == inside) ? 1.0f : -1.0f;
    widths_.assign(px_.size(), widthPx);
    cols_.assign(px_.size(), toSdl(color));
    tess_->stroke(px_.data(), widths_.data(), cols_.data(), int(px_.size()), st);
}

void ShapePainter::draw(const Shape& s, Vec2 size, Vec2 pointScale, const Affine2& toPx, Color tint) {
    if (tint.a <= 0) return;
    float pxPerUnit = std::max(toPx.scaleX(), toPx.scaleY());
    float widthScale = std::sqrt(std::fabs(toPx.det()));   // pixels per unit for line widths
    if (pxPerUnit <= 0) return;
    buildContour(s, size, pointScale, pxPerUnit, tint);
    if (local_.size() < 3) return;
    px_.resize(local_.size());
    for (size_t i = 0; i < local_.size(); ++i) px_[i] = toPx.apply(local_[i]);

    float outlinePx = s.outlineWidth > 0 ? s.outlineWidth * widthScale : 0.0f;
    Color outline = s.outlineColor.withAlpha(s.outlineColor.a * tint.a);
    if (s.kind == ShapeKind::Ring) {
        float ringPx = std::max(0.0f, s.ringWidth) * widthScale;
        Color band = multiply(Color::white(), tint);
        strokeOutline(ringPx, band, true);
        if (outlinePx > 0) {
            strokeOutline(outlinePx, outline, true);
            // The inner edge: the same ellipse, smaller by the ring width, outlined outwards.
            Shape inner = s;
            inner.kind = ShapeKind::Circle;
            float rw = std::max(0.0f, s.ringWidth);
            Vec2 innerSize{std::fabs(size.x) - 2 * rw, std::fabs(size.y) - 2 * rw};
            if (innerSize.x > 0 && innerSize.y > 0) {
                buildContour(inner, innerSize, pointScale, pxPerUnit, tint);
                px_.resize(local_.size());
                for (size_t i = 0; i < local_.size(); ++i) px_[i] = toPx.apply(local_[i]);
                strokeOutline(outlinePx, outline, false);
            }
        }
        return;
    }

    bool convex = s.kind != ShapeKind::Polygon || isConvex(local_);
    // The fill's edge lies under the middle of the outline; an opaque outline hides it.
    float inset = outlinePx > 0 ? outlinePx * 0.5f : 0.0f;
    bool hidden = outlinePx >= 1.5f && outline.a >= 1.0f;
    if (perVertexColor_) {
        tess_->fill(px_.data(), cols_.data(), {}, int(px_.size()), convex, inset, hidden);
    } else {
        tess_->fill(px_.data(), nullptr, toSdl(tint), int(px_.size()), convex, inset, hidden);
    }
    if (outlinePx > 0) strokeOutline(outlinePx, outline, true);
}

} // namespace eng
