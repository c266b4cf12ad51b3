/*
 * Turns shapes into triangles in output pixels. Basic shapes become a contour in local units,
 * which is mapped to pixels and handed to the tessellator as a fill, a stroke or both. Pictures
 * and patterns take another path: a second painter records their layers into a mesh kept per
 * picture id, and later draws just place, tint and, at a pattern's edges, clip it. The contour
 * lists are shared working space, so a contour must be used up before the next is built. endFrame
 * has to run once per frame for idle meshes to be dropped.
 */
#include "engine/render/ShapePainter.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Compares the turning direction at each corner by the sign of a cross product; two different
// signs mean not convex. Corners that are almost straight or have repeated points give nearly 0
// and are passed over, so they do not decide the result.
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

// Twice the area, with a sign for the winding. The square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1
// + 1 + 0 = 2, and the reverse order gives -2.
float signedArea2(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 u = p[i], v = p[(i + 1) % n];
        a += u.x * v.y - u.y * v.x;
    }
    return a;
}

} // namespace

// Appends both end points, so arcs added one after another are joined by straight edges; rounded
// rectangles and capsules get their sides this way. The segment count follows the radius in
// pixels, not in local units.
void ShapePainter::arc(Vec2 centre, float radius, float fromDeg, float toDeg, float pxPerUnit) {
    float span = (toDeg - fromDeg) * kDeg2Rad;
    int segs = Tessellator::arcSegments(radius * pxPerUnit, span);
    for (int i = 0; i <= segs; ++i) {
        float a = fromDeg * kDeg2Rad + span * float(i) / float(segs);
        local_.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}

// Leaves out the point at the full turn, which would repeat the first one in a closed contour.
void ShapePainter::ellipse(Vec2 centre, Vec2 radii, float pxPerUnit) {
    int segs = std::max(8, Tessellator::arcSegments(std::max(radii.x, radii.y) * pxPerUnit, 2 * kPi));
    for (int i = 0; i < segs; ++i) {
        float a = 2 * kPi * float(i) / float(segs);
        local_.push_back(centre + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y});
    }
}

// Leaves the contour in local_, and for gradients one colour per point in cols_. The built-in
// shapes run counter-clockwise with y up, and negative sizes are made positive so that this holds
// for them too. pointScale affects polygons alone, because the other kinds are built from size.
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
        // The radius is limited to half the shorter side, or the corner arcs would overlap: a 4 x
        // 1 box asking for 0.8 gets 0.5 and ends in half circles.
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
        // The longer axis carries the straight part. A 1 x 3 capsule has r = 0.5 and arc centres 1
        // above and below the middle; a square one has both centres in the middle and is a circle.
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
    case ShapeKind::PictureShape:
    case ShapeKind::Pattern: break;   // drawn from their kept meshes, never as a contour
    }
}

// Strokes the contour in px_ with the whole width on one side of it. It overwrites cols_, so a
// gradient's fill must be submitted before its outline.
void ShapePainter::strokeOutline(float widthPx, Color color, bool inside) {
    if (widthPx <= 0 || color.a <= 0 || px_.size() < 3) return;
    float area = signedArea2(px_);
    if (area == 0) return;
    // A positive area has its inside on the left of the path.
    StrokeStyle st;
    st.closed = true;
    st.join = LineJoin::Miter;
    // The side depends on the winding in pixels, which a y flip or a mirrored object reverses, so
    // the area is measured on px_. With a negative area the inside is on the right, giving -1 for
    // an inside stroke.
    st.align = ((area > 0) == inside) ? 1.0f : -1.0f;
    widths_.assign(px_.size(), widthPx);
    cols_.assign(px_.size(), toSdl(color));
    tess_->stroke(px_.data(), widths_.data(), cols_.data(), int(px_.size()), st);
}

ShapePainter::ShapePainter(Tessellator& tess) : tess_(&tess) {}
ShapePainter::~ShapePainter() = default;

void ShapePainter::draw(const Shape& s, Vec2 size, Vec2 pointScale, const Affine2& toPx, Color tint) {
    if (tint.a <= 0) return;
    if (s.kind == ShapeKind::PictureShape) return drawPicture(s, size, toPx, tint);
    if (s.kind == ShapeKind::Pattern) return drawPattern(s, size, toPx, tint);
    drawBasic(s, size, pointScale, toPx, tint);
}

void ShapePainter::drawBasic(const Shape& s, Vec2 size, Vec2 pointScale, const Affine2& toPx, Color tint) {
    // The larger scale picks the curve's segment count, so the stretched axis stays smooth, while
    // line widths use the mean: scales 4 and 9 give 9 here and 6 below.
    float pxPerUnit = std::max(toPx.scaleX(), toPx.scaleY());
    float widthScale = std::sqrt(std::fabs(toPx.det()));   // pixels per unit for line widths
    if (pxPerUnit <= 0) return;
    buildContour(s, size, pointScale, pxPerUnit, tint);
    if (local_.size() < 3) return;
    px_.resize(local_.size());
    for (size_t i = 0; i < local_.size(); ++i) px_[i] = toPx.apply(local_[i]);

    float outlinePx = s.outlineWidth > 0 ? s.outlineWidth * widthScale : 0.0f;
    // The tint fades the outline through its alpha but does not change its colour.
    Color outline = s.outlineColor.withAlpha(s.outlineColor.a * tint.a);
    if (s.kind == ShapeKind::Ring) {
        float ringPx = std::max(0.0f, s.ringWidth) * widthScale;
        Color band = multiply(Color::white(), tint);
        // The band grows inwards from the contour, so the ring's outer diameter stays at its size.
        strokeOutline(ringPx, band, true);
        if (outlinePx > 0) {
            strokeOutline(outlinePx, outline, true);
            // The inner edge: the same ellipse, smaller by the ring width, outlined outwards.
            Shape inner = s;
            inner.kind = ShapeKind::Circle;
            float rw = std::max(0.0f, s.ringWidth);
            // A ring of diameter 2 and width 0.3 has an inner edge of diameter 1.4. When the band
            // reaches the middle there is no inner edge to outline. Building this contour replaces
            // the outer one, so the outer strokes come first.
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

    // The other kinds are convex by construction, and an affine map keeps that, so testing the
    // local points is enough.
    bool convex = s.kind != ShapeKind::Polygon || isConvex(local_);
    // The fill's edge lies under the middle of the outline; an opaque outline hides it.
    float inset = outlinePx > 0 ? outlinePx * 0.5f : 0.0f;
    // An outline of 3 pixels gives an inset of 1.5. A thinner or translucent outline leaves this
    // false, since the fill's edge could show through.
    bool hidden = outlinePx >= 1.5f && outline.a >= 1.0f;
    if (perVertexColor_) {
        tess_->fill(px_.data(), cols_.data(), {}, int(px_.size()), convex, inset, hidden);
    } else {
        tess_->fill(px_.data(), nullptr, toSdl(tint), int(px_.size()), convex, inset, hidden);
    }
    if (outlinePx > 0) strokeOutline(outlinePx, outline, true);
}

// ------------------------------------------------------------------ pictures

namespace {

constexpr float kReuseScale = 1.25f;   // a kept mesh serves from 1/1.25 to 1.25 of its size
constexpr int kMaxDepth = 8;           // pictures inside pictures
constexpr int kMaxTiles = 512;         // tiles of one pattern in one draw

// Without the translation a mesh depends on size and angle alone, so moving a picture does not
// force a new recording.
Affine2 linearOf(const Affine2& a) { return {a.a, a.b, a.c, a.d, 0, 0}; }

// `m` when it only scales uniformly, by a factor within the reuse range.
bool reusable(const Affine2& m) {
    float k = std::sqrt(std::fabs(m.det()));
    // Written as a negated range so that a NaN scale is refused as well.
    if (!(k > 1.0f / kReuseScale && k < kReuseScale)) return false;
    const float tol = 1e-3f * k;
    // m is relative to the recorded mesh, so a picture that keeps its angle passes however it is
    // turned. Off-diagonal terms mean a new turn or skew, unequal a and d a stretch, and a
    // negative a a half turn.
    return std::fabs(m.b) < tol && std::fabs(m.c) < tol && std::fabs(m.a - m.d) < tol && m.a > 0;
}

// Scales, then turns, then moves. With scale (2, 1) and 90 degrees, (1, 0) becomes (2, 0) and then
// (0, 2) before the position is added.
Affine2 layerAffine(const PictureLayer& l) {
    float a = l.angle * kDeg2Rad, c = std::cos(a), sn = std::sin(a);
    return {l.scale.x * c, -l.scale.y * sn, l.scale.x * sn, l.scale.y * c, l.position.x, l.position.y};
}

} // namespace

// Drops meshes not drawn for more than kIdleFrames frames. References returned by meshFor must not
// be kept past this call.
void ShapePainter::endFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kIdleFrames) it = cache_.erase(it);
        else ++it;
    }
}

// Draws the layers in list order through the recording painter, multiplying colours on the way
// down. Nested pictures are flattened into the same mesh.
void ShapePainter::recordLayers(const Picture& pic, const Affine2& toPx, Color tint, int depth) {
    for (const PictureLayer& l : pic.layers()) {
        Affine2 a = layerAffine(l).then(toPx);
        Color c = multiply(l.color, tint);
        if (l.shape.kind == ShapeKind::PictureShape && l.shape.picture) {
            const Picture& sub = *l.shape.picture;
            // The depth limit ends the recursion even for a picture that contains itself, and the
            // size test guards the divisions below.
            if (depth >= kMaxDepth || sub.size().x == 0 || sub.size().y == 0) continue;
            Affine2 fit = Affine2::scale(l.shape.size.x / sub.size().x, l.shape.size.y / sub.size().y);
            recordLayers(sub, Affine2::translate(l.shape.offset).then(fit.then(a)), c, depth + 1);
            continue;
        }
        recordPainter_->draw(l.shape, l.shape.size, {1, 1}, a, c);
    }
}

// Returns a mesh for the picture and, in m, what turns it into the wanted size. Recorded at 40
// pixels per unit and wanted at 48, it is reused with a scale of 1.2; at 52 the factor 1.3 is out
// of range and a new recording replaces the old. A changed feather also forces one.
const Tessellator::Mesh& ShapePainter::meshFor(const Picture& pic, const Affine2& linear, Affine2& m) {
    CachedMesh& e = cache_[pic.id()];
    e.lastUsed = frame_;
    if (e.feather == tess_->feather() && !e.mesh.empty()) {
        const Affine2& l0 = e.linear;
        float det = l0.det();
        if (det != 0) {
            Affine2 inv{l0.d / det, -l0.b / det, -l0.c / det, l0.a / det, 0, 0};
            m = inv.then(linear);
            if (reusable(m)) return e.mesh;
        }
    }
    // Made on first need: a painter that created its recorder in the constructor would create
    // painters without end.
    if (!recordTess_) {
        recordTess_ = std::make_unique<Tessellator>();
        recordPainter_ = std::make_unique<ShapePainter>(*recordTess_);
    }
    recordTess_->configureLike(*tess_);
    recordTess_->clear();
    // Recorded in white, so one mesh serves every tint; the colour is applied when the mesh is
    // appended.
    recordLayers(pic, linear, Color::white(), 0);
    recordTess_->copyTo(e.mesh);
    e.linear = linear;
    e.feather = tess_->feather();
    ++records_;
    m = {};
    return e.mesh;
}

void ShapePainter::drawPicture(const Shape& s, Vec2 size, const Affine2& toPx, Color tint) {
    if (!s.picture) return;
    const Picture& pic = *s.picture;
    if (pic.size().x == 0 || pic.size().y == 0) return;
    Affine2 a = Affine2::scale(size.x / pic.size().x, size.y / pic.size().y)
                    .then(Affine2::translate(s.offset))
                    .then(toPx);
    if (a.det() == 0) return;
    Affine2 m;
    const Tessellator::Mesh& mesh = meshFor(pic, linearOf(a), m);
    // meshFor worked without a position, so the place on the output is filled in here.
    m.tx = a.tx;
    m.ty = a.ty;
    tess_->appendMesh(mesh, m, toSdl(tint));
}

// Tiles from the area's left (bottom) edge, shifted back by the scroll: tile k starts at
// edge + (k - offset) * tile, so a growing offset moves the picture towards -x (-y).
void ShapePainter::drawPattern(const Shape& s, Vec2 size, const Affine2& toPx, Color tint) {
    if (!s.picture) return;
    const Picture& pic = *s.picture;
    float w = std::fabs(size.x), h = std::fabs(size.y);
    // A tile size of 0 or less falls back to the area's own extent on that axis.
    float tw = s.tile.x > 0 ? s.tile.x : w, th = s.tile.y > 0 ? s.tile.y : h;
    if (pic.size().x == 0 || pic.size().y == 0 || w <= 0 || h <= 0 || tw <= 0 || th <= 0) return;
    if (toPx.det() == 0) return;
    Affine2 tileMap = Affine2::scale(tw / pic.size().x, th / pic.size().y).then(toPx);
    Affine2 m;
    const Tessellator::Mesh& mesh = meshFor(pic, linearOf(tileMap), m);

    const Vec2 c = s.offset;
    const float x0 = c.x - w * 0.5f, x1 = c.x + w * 0.5f, y0 = c.y - h * 0.5f, y1 = c.y + h * 0.5f;
    Vec2 clip[4] = {toPx.apply({x0, y0}), toPx.apply({x1, y0}), toPx.apply({x1, y1}), toPx.apply({x0, y1})};
    // Wrapped again because patternOffset is a public field and can be set without
    // setTextureOffset.
    const float u = Shape::wrapUnit(s.patternOffset.x), v = s.tile.y > 0 ? Shape::wrapUnit(s.patternOffset.y) : 0.0f;
    // The scroll can bring in one more tile. An area 10 wide with tiles of 4 and u = 0.5 needs
    // ceil(2.5 + 0.5) = 3 tiles, starting at -2, 2 and 6 from the edge and ending exactly at 10.
    const int nx = int(std::ceil(w / tw + u)), ny = s.tile.y > 0 ? int(std::ceil(h / th + v)) : 1;
    // Beyond the limit the whole pattern is left out, not cut short.
    if (nx * ny > kMaxTiles) return;
    const SDL_Color t = toSdl(tint);
    // The drawing's box in the area's units, around a tile's centre.
    const Vec2 fit{tw / pic.size().x, th / pic.size().y};
    Vec2 lo{pic.boundsMin().x * fit.x, pic.boundsMin().y * fit.y}, hi{pic.boundsMax().x * fit.x, pic.boundsMax().y * fit.y};
    for (int j = 0; j < ny; ++j) {
        float ty0 = s.tile.y > 0 ? y0 + (float(j) - v) * th : y0;
        for (int i = 0; i < nx; ++i) {
            float tx0 = x0 + (float(i) - u) * tw;
            Vec2 centre = toPx.apply({tx0 + tw * 0.5f, ty0 + th * 0.5f});
            m.tx = centre.x;
            m.ty = centre.y;
            // Only tiles whose drawing reaches past the area are cut to it.
            Vec2 cc{tx0 + tw * 0.5f, ty0 + th * 0.5f};
            // The test uses the drawing's bounds, not the tile's, because a picture may reach past
            // its own size. Tiles wholly inside skip the clipping.
            bool inside = cc.x + lo.x >= x0 && cc.x + hi.x <= x1 && cc.y + lo.y >= y0 && cc.y + hi.y <= y1;
            if (inside) tess_->appendMesh(mesh, m, t);
            else tess_->appendMesh(mesh, m, t, clip, 4);
        }
    }
}

} // namespace eng
