/*
 * Turns polygons, rectangles, discs and strokes into vertices, triangle indices and plain filled
 * rectangles, in pixel units, with soft edges made from a band of triangles that fades to zero
 * alpha. Each public shape call builds its geometry into shared scratch buffers, where triangle()
 * sorts triangles into an opaque or a blended layer and rectangles gather in a third. endLayer()
 * then moves those layers into the output lists and records runs that keep the drawing order.
 * Strokes are built as a ribbon of columns, each joined to the one before through prevColumn_, so
 * caps and joins must be emitted in path order. Finished output can be copied into a Mesh and
 * later replayed by appendMesh() with a transform, a tint and a convex clip.
 */
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kSamePointSq = 1e-4f;   // points closer than 0.01 px are one point
constexpr float kMaxFillMiter = 4.0f;   // feather spikes at sharp polygon corners stay short
constexpr int kMaxPiecesPerEdge = 128;  // a huge shape crossing the view is not cut into millions

// Rounds up, so a 250 px edge with maxPiece 100 gives 3 pieces of about 83 px. At the upper bound
// pieces may be longer than maxPiece. The division needs maxPiece above zero, which the callers
// check first.
int piecesFor(float length, float maxPiece) {
    return std::clamp(int(std::ceil(length / maxPiece)), 1, kMaxPiecesPerEdge);
}
bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Positive when b turns from a towards leftNormal(a): cross({1,0}, {0,1}) is 1 and
// leftNormal({1,0}) is {0,1}. The winding, ear, join and clip tests below all rest on this sign.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 leftNormal(Vec2 d) { return {-d.y, d.x}; }
Vec2 rotateRad(Vec2 v, float rad) {
    float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The added 0.5 turns truncation into rounding: 10 to 20 at t = 0.25 is 12.5, which becomes 13. t
// has to stay within 0 to 1, or the result can leave the byte range.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) { return uint8_t(float(a) + (float(b) - float(a)) * t + 0.5f); }
SDL_Color lerpColor(SDL_Color a, SDL_Color b, float t) {
    return {lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t), lerpByte(a.a, b.a, t)};
}
SDL_Color withAlpha(SDL_Color c, float alphaScale) {
    c.a = uint8_t(std::clamp(float(c.a) * alphaScale + 0.5f, 0.0f, 255.0f));
    return c;
}

// The corners must be given in positive winding, otherwise no point passes. A point on an edge or
// equal to a corner gives a zero product and counts as outside, so outline vertices that touch an
// ear do not block it.
bool strictlyInside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
}

} // namespace

SDL_Color toSdl(Color c) {
    auto byte = [](float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

int Tessellator::arcSegments(float radiusPx, float angle) {
    angle = std::fabs(angle);
    constexpr float kTolerance = 0.25f;   // largest gap between chord and arc, pixels
    // For tiny radii one segment per quarter turn is enough. This branch also keeps the formula
    // below within its domain: under a radius of 0.125 the argument of acos would drop below -1,
    // and a radius of 0 would divide by zero.
    if (radiusPx <= kTolerance * 2) return std::max(1, int(std::ceil(angle / (kPi * 0.5f))));
    // A chord spanning the angle s leaves a gap of r * (1 - cos(s / 2)) to its arc; solving for
    // the gap kTolerance gives this step. For radius 50 the step is about 0.2 rad, so a full
    // circle takes 32 segments.
    float step = 2.0f * std::acos(1.0f - kTolerance / radiusPx);
    return std::clamp(int(std::ceil(angle / step)), 1, 256);
}

int Tessellator::addVertex(Vec2 p, SDL_Color c) {
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = c;
    v.tex_coord = {0, 0};
    verts_.push_back(v);
    return int(verts_.size()) - 1;
}

// Triangles without area are dropped: besides being wasted work, SDL's software renderer
// pairs consecutive triangles into rectangles and mistakes some flat ones for a quad's half.
void Tessellator::triangle(int i0, int i1, int i2) {
    const SDL_FPoint a = verts_[size_t(i0)].position, b = verts_[size_t(i1)].position, c = verts_[size_t(i2)].position;
    // Twice the signed area. Only its size is tested, so both windings are accepted; callers rely
    // on the drop below to get rid of the flat triangles they produce on purpose.
    float area2 = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area2) < 1e-6f) return;
    // One corner below full alpha sends the whole triangle to the blended layer, as happens to
    // feather triangles with their transparent outer corners. With splitOpaque_ off, everything
    // goes to the blended layer and keeps its order.
    bool opaque = splitOpaque_ && verts_[size_t(i0)].color.a == 255 && verts_[size_t(i1)].color.a == 255 &&
                  verts_[size_t(i2)].color.a == 255;
    std::vector<int>& dst = opaque ? opaqueLayer_ : blendLayer_;
    dst.push_back(i0);
    dst.push_back(i1);
    dst.push_back(i2);
}

// Ends one shape or line: its opaque triangles first, then the blended ones (its edges lie
// beside its inside, not over it, so the order within one layer does not show).
void Tessellator::endLayer() {
    auto append = [&](std::vector<int>& layer, Run::Mode mode) {
        if (layer.empty()) return;
        // Taken before the insertion, because a new run has to start at the first index added
        // here.
        int start = int(indices_.size());
        if (splitOpaque_) {
            // Every other triangle, then the rest: SDL's software renderer turns two
            // consecutive triangles sharing an edge into a filled rectangle when they look
            // like one, and gets that rectangle wrong (holes, missing slivers).
            size_t tris = layer.size() / 3;
            // Five triangles come out in the order 0, 2, 4, 1, 3.
            for (int pass = 0; pass < 2; ++pass)
                for (size_t t = size_t(pass); t < tris; t += 2)
                    indices_.insert(indices_.end(), layer.begin() + long(3 * t), layer.begin() + long(3 * t + 3));
        } else {
            indices_.insert(indices_.end(), layer.begin(), layer.end());
        }
        // Extending the last run is valid because its indices end exactly where this layer's
        // begin. A run of another mode in between forces a new run, which preserves the drawing
        // order.
        if (!runs_.empty() && runs_.back().mode == mode) {
            runs_.back().count += int(layer.size());
        } else {
            runs_.push_back({mode, start, int(layer.size())});
        }
        layer.clear();
    };
    if (!rectLayer_.empty()) {
        int start = int(rects_.size());
        rects_.insert(rects_.end(), rectLayer_.begin(), rectLayer_.end());
        // Here start and count are in rectangles and refer to rects_, while for the two triangle
        // modes they are in indices and refer to indices_.
        if (!runs_.empty() && runs_.back().mode == Run::Rects) {
            runs_.back().count += int(rectLayer_.size());
        } else {
            runs_.push_back({Run::Rects, start, int(rectLayer_.size())});
        }
        rectLayer_.clear();
    }
    append(opaqueLayer_, Run::Opaque);
    append(blendLayer_, Run::Blend);
}

// Strips across the shape's long axis (or down the pixel rows, setRowStrips): the outline is
// split at its two extreme vertices along that axis, and the two chains between them are
// merged in order along it. Any such merge of a convex outline is a valid triangulation;
// the long axis keeps each triangle's bounding box small, which is what SDL's software
// rasteriser pays for, the rows keep each triangle's rows few and long, which is what ours
// pays for.
void Tessellator::triangulateConvex(int base, int n) {
    // The shape is decided on the cleaned outline, while the triangles refer to the vertices from
    // base on. Vertex base + i must therefore belong to cleanPts_[i].
    const auto& p = cleanPts_;
    Vec2 axis{0, 1};
    if (!rowStrips_) {
        Vec2 centre;
        for (int i = 0; i < n; ++i) centre += p[size_t(i)];
        centre = centre / float(n);
        float cxx = 0, cyy = 0, cxy = 0;
        for (int i = 0; i < n; ++i) {
            Vec2 d = p[size_t(i)] - centre;
            cxx += d.x * d.x, cyy += d.y * d.y, cxy += d.x * d.y;
        }
        // Angle of the direction in which the points spread most, from their covariance. With cxy
        // = 0, a wide shape has cxx > cyy and gives 0, the x axis; a tall one gives atan2(0,
        // negative) / 2, a quarter turn, the y axis.
        float theta = 0.5f * std::atan2(2 * cxy, cxx - cyy);
        axis = {std::cos(theta), std::sin(theta)};
    }
    auto along = [&](int i) { return dot(p[size_t(i)], axis); };
    int a = 0, b = 0;
    for (int i = 1; i < n; ++i) {
        if (along(i) < along(a)) a = i;
        if (along(i) > along(b)) b = i;
    }
    // No vertex lies further along the axis than another, so there are no two chains to merge.
    if (a == b) return;
    // Both chains include a and b, so the lengths add up to n + 2. With n = 6, a = 1 and b = 4
    // each is 4: 1, 2, 3, 4 going forward and 1, 0, 5, 4 going backward.
    const int len1 = (b - a + n) % n + 1, len2 = (a - b + n) % n + 1;   // vertices of each chain
    auto chain1 = [&](int k) { return (a + k) % n; };
    auto chain2 = [&](int k) { return (a - k + n) % n; };
    if (len1 < 2 || len2 < 2) return;
    triangle(base + a, base + chain1(1), base + chain2(1));
    int i = 1, j = 1;
    while (i < len1 - 1 || j < len2 - 1) {
        // Advances the chain whose next vertex comes first along the axis, or the one that has not
        // yet reached b. The final step arrives at b on both chains, and its triangle, having two
        // equal corners, is dropped by triangle(). Six vertices thus make five calls and at most
        // four triangles.
        if (i < len1 - 1 && (j == len2 - 1 || along(chain1(i + 1)) <= along(chain2(j + 1)))) {
            triangle(base + chain1(i), base + chain1(i + 1), base + chain2(j));
            ++i;
        } else {
            triangle(base + chain1(i), base + chain2(j + 1), base + chain2(j));
            ++j;
        }
    }
}

// Ear clipping over the cleaned contour; false when the outline crosses itself (the rest is
// then fanned, which is wrong only for such broken input).
bool Tessellator::triangulateEars(int base, int n, bool ccw) {
    ear_.resize(size_t(n));
    // A clockwise outline is walked backwards, so ear_ has positive winding either way. Both the
    // corner test and strictlyInside() depend on that.
    for (int i = 0; i < n; ++i) ear_[size_t(i)] = ccw ? i : n - 1 - i;
    const auto& p = cleanPts_;
    while (ear_.size() > 3) {
        size_t m = ear_.size();
        bool found = false;
        for (size_t k = 0; k < m && !found; ++k) {
            int i0 = ear_[(k + m - 1) % m], i1 = ear_[k], i2 = ear_[(k + 1) % m];
            Vec2 a = p[size_t(i0)], b = p[size_t(i1)], c = p[size_t(i2)];
            if (cross(b - a, c - b) <= 0) continue;   // reflex or flat corner
            bool blocked = false;
            // An ear may be cut only if no other remaining vertex lies within it; otherwise the
            // triangle would cover area outside the polygon.
            for (size_t q = 0; q < m && !blocked; ++q) {
                int iq = ear_[q];
                if (iq == i0 || iq == i1 || iq == i2) continue;
                blocked = strictlyInside(p[size_t(iq)], a, b, c);
            }
            if (blocked) continue;
            triangle(base + i0, base + i1, base + i2);
            // Each pass of the outer loop removes one vertex or returns, so the loop ends after at
            // most n - 3 passes.
            ear_.erase(ear_.begin() + long(k));
            found = true;
        }
        if (!found) {
            for (size_t k = 1; k + 1 < ear_.size(); ++k) triangle(base + ear_[0], base + ear_[k], base + ear_[k + 1]);
            return false;
        }
    }
    triangle(base + ear_[0], base + ear_[1], base + ear_[2]);
    return true;
}

void Tessellator::fill(const Vec2* pts, const SDL_Color* colors, SDL_Color color, int count, bool convex,
                       float inset, bool hardEdge) {
    // If the outline is rejected nothing is queued, and endLayer() then adds no run.
    fillLayer(pts, colors, color, count, convex, inset, hardEdge);
    endLayer();
}

void Tessellator::fillRect(Rectf r, SDL_Color color) {
    // Written as a negated test so that NaN coordinates are rejected along with empty and reversed
    // rectangles.
    if (!(r.x1 > r.x0 && r.y1 > r.y0)) return;
    // Rectangles are recorded in Rects runs, which hold opaque colours, so the alpha passed in is
    // ignored.
    color.a = 255;
    rectLayer_.push_back({r, color});
    endLayer();
}

void Tessellator::disc(Vec2 centre, float radius, SDL_Color color) {
    discLayer(centre, radius, color);
    endLayer();
}

void Tessellator::stroke(const Vec2* pts, const float* widths, const SDL_Color* colors, int count,
                         const StrokeStyle& st) {
    strokeLayer(pts, widths, colors, count, st);
    endLayer();
}

void Tessellator::fillLayer(const Vec2* pts, const SDL_Color* colors, SDL_Color color, int count, bool convex,
                            float inset, bool hardEdge) {
    // half is the feather's reach on each side of the outline. Zero selects a single ring of
    // vertices and no feather below.
    const float half = hardEdge ? 0.0f : half_;
    cleanPts_.clear();
    cleanCols_.clear();
    for (int i = 0; i < count; ++i) {
        if (!finite(pts[i])) return;   // a broken pose draws nothing rather than garbage
        // Compared with the last point kept, not the last one read, so slow creep is not lost:
        // with x at 0, 0.006 and 0.012 the second point is dropped and the third is kept.
        if (!cleanPts_.empty() && (pts[i] - cleanPts_.back()).sqrMagnitude() < kSamePointSq) continue;
        cleanPts_.push_back(pts[i]);
        cleanCols_.push_back(colors ? colors[i] : color);
    }
    // An outline that repeats its first point at the end would otherwise have a closing edge of
    // almost no length, whose direction is meaningless.
    if (cleanPts_.size() > 1 && (cleanPts_.front() - cleanPts_.back()).sqrMagnitude() < kSamePointSq) {
        cleanPts_.pop_back();
        cleanCols_.pop_back();
    }
    if (cleanPts_.size() < 3) return;
    // Has to come before the edges are cut into pieces, since the rectangle test accepts exactly
    // four points.
    if (splitOpaque_ && fillAxisAlignedRect(half, inset)) return;

    // Long edges are split with their colours interpolated. The new points lie on the old edges,
    // so the outline itself does not change; the closing edge is included through the % n.
    if (maxPiece_ > 0) {
        subPts_.clear();
        subCols_.clear();
        size_t n = cleanPts_.size();
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = cleanPts_[i], b = cleanPts_[(i + 1) % n];
            SDL_Color ca = cleanCols_[i], cb = cleanCols_[(i + 1) % n];
            int pieces = piecesFor((b - a).magnitude(), maxPiece_);
            subPts_.push_back(a);
            subCols_.push_back(ca);
            for (int k = 1; k < pieces; ++k) {
                float t = float(k) / float(pieces);
                subPts_.push_back(a + (b - a) * t);
                subCols_.push_back(lerpColor(ca, cb, t));
            }
        }
        cleanPts_.swap(subPts_);
        cleanCols_.swap(subCols_);
    }

    const int n = int(cleanPts_.size());
    // Shoelace sum: twice the signed area, positive for counter-clockwise order in the sense of
    // cross(). An outline that is nearly flat is dropped, as it has no usable inside.
    float area2 = 0;
    for (int i = 0; i < n; ++i) area2 += cross(cleanPts_[size_t(i)], cleanPts_[size_t((i + 1) % n)]);
    if (std::fabs(area2) < 1e-3f) return;
    // Positive area: the inside is on the left of each edge, so outwards is the right.
    float outSign = area2 > 0 ? -1.0f : 1.0f;

    offs_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        Vec2 p0 = cleanPts_[size_t((i + n - 1) % n)], p1 = cleanPts_[size_t(i)], p2 = cleanPts_[size_t((i + 1) % n)];
        Vec2 o0 = leftNormal((p1 - p0).normalized()) * outSign;
        Vec2 o1 = leftNormal((p2 - p1).normalized()) * outSign;
        Vec2 m = o0 + o1;
        float ml = m.magnitude();
        // The two edges fold back on each other and their normals cancel, so there is no bisector
        // to normalise; the first edge's normal is used instead.
        if (ml < 1e-4f) {
            offs_[size_t(i)] = o0;
            continue;
        }
        m = m / ml;
        // Dividing by cosHalf makes the offset long enough that both neighbouring edges move by
        // one unit. At a right angle cosHalf is 0.707 and the offset is 1.414 long. The lower
        // bound limits that length to kMaxFillMiter.
        float cosHalf = std::max(dot(m, o0), 1.0f / kMaxFillMiter);
        offs_[size_t(i)] = m / cosHalf;
    }

    const int base = int(verts_.size());
    if (half > 0) {
        // The inner ring takes vertices base to base + n - 1, the transparent outer ring the next
        // n; the feather loop below counts on this layout. With half = 0.5 and inset = 1 the rings
        // lie 1.5 and 0.5 px inside the outline, centring the fade on the inset edge.
        for (int i = 0; i < n; ++i) addVertex(cleanPts_[size_t(i)] - offs_[size_t(i)] * (half + inset), cleanCols_[size_t(i)]);
        for (int i = 0; i < n; ++i) {
            SDL_Color c = cleanCols_[size_t(i)];
            // Only alpha goes to zero. Keeping the colour stops the fade from drifting towards
            // another hue.
            c.a = 0;
            addVertex(cleanPts_[size_t(i)] + offs_[size_t(i)] * (half - inset), c);
        }
    } else {
        for (int i = 0; i < n; ++i) addVertex(cleanPts_[size_t(i)] - offs_[size_t(i)] * inset, cleanCols_[size_t(i)]);
    }
    if (convex) {
        triangulateConvex(base, n);
    } else {
        triangulateEars(base, n, area2 > 0);
    }
    if (half > 0) {
        // One quad per edge, cut into two triangles, between the inner ring and the outer ring.
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            triangle(base + i, base + j, base + n + j);
            triangle(base + i, base + n + j, base + n + i);
        }
    }
}

// An opaque rectangle along the pixel axes (backdrops, panels, bars), uniform or with a
// gradient along one axis: its inside becomes filled rectangles, one per colour step, which
// the software renderer fills many times faster than triangles; only its edges are triangles.
bool Tessellator::fillAxisAlignedRect(float half, float inset) {
    // Returning false leaves the output and the cleaned outline untouched, so fillLayer() can go
    // on with the general path. Returning true means the shape is fully handled.
    if (cleanPts_.size() != 4) return false;
    float x0 = cleanPts_[0].x, x1 = x0, y0 = cleanPts_[0].y, y1 = y0;
    for (Vec2 p : cleanPts_) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    constexpr float kEps = 1e-3f;
    SDL_Color corner[2][2] = {};   // [bottom/top in pixels: y0 = 0][x0 = 0]
    bool seen[2][2] = {};
    for (size_t i = 0; i < 4; ++i) {
        Vec2 p = cleanPts_[i];
        bool onX0 = std::fabs(p.x - x0) < kEps, onX1 = std::fabs(p.x - x1) < kEps;
        bool onY0 = std::fabs(p.y - y0) < kEps, onY1 = std::fabs(p.y - y1) < kEps;
        // Each point must sit on a corner of the bounding box and be opaque. A turned rectangle or
        // one translucent corner falls back to triangles.
        if ((!onX0 && !onX1) || (!onY0 && !onY1) || cleanCols_[i].a != 255) return false;
        int yi = onY0 ? 0 : 1, xi = onX0 ? 0 : 1;
        if (seen[yi][xi]) return false;
        seen[yi][xi] = true;
        corner[yi][xi] = cleanCols_[i];
    }
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    // Vertical means that both ends of each horizontal side match, so the colour changes along y
    // only. A uniform rectangle passes both tests and is treated as vertical. The comparison can
    // leave out alpha because every corner was checked to be 255.
    bool vertical = same(corner[0][0], corner[0][1]) && same(corner[1][0], corner[1][1]);
    bool horizontal = same(corner[0][0], corner[1][0]) && same(corner[0][1], corner[1][1]);
    if (!vertical && !horizontal) return false;

    const float in = half + inset, out = half - inset;
    Rectf inner{x0 + in, y0 + in, x1 - in, y1 - in};
    // Covering the whole output (rounded to pixels as the rectangles are), it hides all that
    // came before in this batch, which need not be drawn.
    if (viewW_ > 0 && inner.x0 < 0.5f && inner.y0 < 0.5f && inner.x1 >= viewW_ - 0.5f && inner.y1 >= viewH_ - 0.5f &&
        opaqueLayer_.empty() && blendLayer_.empty() && rectLayer_.empty()) {
        // Must happen before this shape adds its first band or vertex, and before base is read
        // below.
        clear();
    }
    if (inner.x1 > inner.x0 && inner.y1 > inner.y0) {
        SDL_Color from = vertical ? corner[0][0] : corner[0][0], to = vertical ? corner[1][0] : corner[0][1];
        float span = vertical ? inner.y1 - inner.y0 : inner.x1 - inner.x0;
        int levels = std::max({std::abs(int(from.r) - int(to.r)), std::abs(int(from.g) - int(to.g)),
                               std::abs(int(from.b) - int(to.b))});
        // One band per step of the channel that changes most, but no more than one per pixel. Red
        // going from 10 to 30 has 21 levels: over 300 px that makes 21 bands, over 12 px only 12.
        // The inner max keeps the clamp's upper bound at 1 or more for spans under a pixel.
        int bands = std::clamp(levels + 1, 1, std::max(1, int(span)));
        if (same(from, to)) bands = 1;
        for (int k = 0; k < bands; ++k) {
            // The end of band k and the start of band k + 1 come from the same expression, so
            // neighbouring bands share their edge exactly and leave no gap.
            float a = float(k) / float(bands), b = float(k + 1) / float(bands);
            float mid = (a + b) * 0.5f;
            // The colour at the band's middle, measured on the full rectangle.
            float full = vertical ? (inner.y0 + span * mid - y0) / (y1 - y0) : (inner.x0 + span * mid - x0) / (x1 - x0);
            FillRect r;
            r.c = lerpColor(from, to, clamp01(full));
            r.c.a = 255;
            r.r = vertical ? Rectf{inner.x0, inner.y0 + span * a, inner.x1, inner.y0 + span * b}
                           : Rectf{inner.x0 + span * a, inner.y0, inner.x0 + span * b, inner.y1};
            rectLayer_.push_back(r);
        }
    }
    if (half > 0) {
        // The feather: a ring of four quads between the inner and the outer rectangle.
        Vec2 cornersIn[4] = {{x0 + in, y0 + in}, {x1 - in, y0 + in}, {x1 - in, y1 - in}, {x0 + in, y1 - in}};
        Vec2 cornersOut[4] = {{x0 - out, y0 - out}, {x1 + out, y0 - out}, {x1 + out, y1 + out}, {x0 - out, y1 + out}};
        // Follows the order of cornersIn around the rectangle, so the last two entries run x1 then
        // x0.
        SDL_Color cols[4] = {corner[0][0], corner[0][1], corner[1][1], corner[1][0]};
        int base = int(verts_.size());
        for (int i = 0; i < 4; ++i) addVertex(cornersIn[i], cols[i]);
        for (int i = 0; i < 4; ++i) addVertex(cornersOut[i], withAlpha(cols[i], 0));
        for (int i = 0; i < 4; ++i) {
            int j = (i + 1) % 4;
            triangle(base + i, base + j, base + 4 + j);
            triangle(base + i, base + 4 + j, base + 4 + i);
        }
    }
    return true;
}

void Tessellator::discLayer(Vec2 centre, float radius, SDL_Color color) {
    // The negated comparison also rejects a NaN radius.
    if (!(radius > 0) || color.a == 0 || !finite(centre) || !std::isfinite(radius)) return;
    if (half_ > 0 && radius < 2 * half_) {
        // A speck: a transparent ring around a centre whose alpha carries the coverage.
        int segs = std::max(6, arcSegments(radius + half_, 2 * kPi));
        // With half_ = 0.5 a radius of 0.25 gives a centre alpha of 0.25 and a ring at 0.75 px.
        // The dot fades out as it shrinks instead of vanishing between pixel centres.
        SDL_Color inner = withAlpha(color, std::min(1.0f, radius / (2 * half_)));
        SDL_Color outer = color;
        outer.a = 0;
        int c = addVertex(centre, inner);
        for (int i = 0; i < segs; ++i)
            addVertex(centre + rotateRad({radius + half_, 0}, 2 * kPi * float(i) / float(segs)), outer);
        for (int i = 0; i < segs; ++i) triangle(c, c + 1 + i, c + 1 + (i + 1) % segs);
        return;
    }
    int segs = std::max(8, arcSegments(radius, 2 * kPi));
    pts_.resize(size_t(segs));
    for (int i = 0; i < segs; ++i) pts_[size_t(i)] = centre + rotateRad({radius, 0}, 2 * kPi * float(i) / float(segs));
    // The outline is passed in pts_ rather than cleanPts_, because fillLayer() clears cleanPts_
    // before it reads its input.
    fillLayer(pts_.data(), nullptr, color, segs, true, 0, false);
}

void Tessellator::computeLanes(float width, float align) {
    width = std::max(width, 0.0f);
    // Offsets run along the left normal of the path. For width 10, align 0 gives 5 and -5, align 1
    // puts the whole width on the left (10 and 0), and align -1 puts it on the right.
    float offL = width * (1 + align) * 0.5f, offR = -width * (1 - align) * 0.5f;
    // The lane count depends on half_ alone, not on the width. column() needs that: it joins lane
    // k to lane k of the previous column, even where a line tapers from thick to thin.
    if (half_ <= 0) {
        laneCount_ = 2;
        laneOff_[0] = offL, laneOff_[1] = offR;
        laneAlpha_[0] = laneAlpha_[1] = 1;
    } else if (width >= 2 * half_) {
        laneCount_ = 4;
        // Lanes go from left to right. Width 10, centred, with half_ = 0.5 gives 5.5, 4.5, -4.5
        // and -5.5, the outer two transparent.
        laneOff_[0] = offL + half_, laneOff_[1] = offL - half_, laneOff_[2] = offR + half_, laneOff_[3] = offR - half_;
        laneAlpha_[0] = 0, laneAlpha_[1] = 1, laneAlpha_[2] = 1, laneAlpha_[3] = 0;
    } else {
        // Thinner than the feather: a soft line of twice the feather's width whose peak alpha
        // carries its coverage (wide enough that no pixel centre along it is missed).
        float mid = (offL + offR) * 0.5f;
        float reach = 2 * half_;
        float a = width / reach;
        laneCount_ = 4;
        // The two middle lanes coincide, so the quad between them is flat and gets dropped; they
        // exist to keep four lanes. Width 0.25 with half_ = 0.5 gives lanes 1, 0, 0, -1 and a peak
        // alpha of 0.25, and the area under that tent is again 0.25.
        laneOff_[0] = mid + reach, laneOff_[1] = mid, laneOff_[2] = mid, laneOff_[3] = mid - reach;
        laneAlpha_[0] = 0, laneAlpha_[1] = a, laneAlpha_[2] = a, laneAlpha_[3] = 0;
    }
}

void Tessellator::column(const Vec2* lanes, SDL_Color c) {
    int base = int(verts_.size());
    for (int k = 0; k < laneCount_; ++k) addVertex(lanes[k], withAlpha(c, laneAlpha_[k]));
    // A negative prevColumn_ marks the start of a ribbon, where there is nothing to join to yet.
    // Otherwise each pair of neighbouring lanes forms a quad with the previous column.
    if (prevColumn_ >= 0) {
        for (int k = 0; k + 1 < laneCount_; ++k) {
            int a0 = prevColumn_ + k, a1 = a0 + 1, b0 = base + k, b1 = b0 + 1;
            triangle(a0, a1, b1);
            triangle(a0, b1, b0);
        }
    }
    // Remembered so that a closed path can be joined back to its beginning.
    if (firstColumn_ < 0) firstColumn_ = base;
    prevColumn_ = base;
}

void Tessellator::straightColumn(Vec2 p, Vec2 n, SDL_Color c) {
    Vec2 lanes[kMaxLanes];
    for (int k = 0; k < laneCount_; ++k) lanes[k] = p + n * laneOff_[k];
    column(lanes, c);
}

void Tessellator::capColumns(Vec2 p, Vec2 d, bool start, SDL_Color c, const StrokeStyle& st) {
    Vec2 n = leftNormal(d);
    Vec2 lanes[kMaxLanes];
    if (st.cap == LineCap::Round) {
        float rmax = 0;
        for (int k = 0; k < laneCount_; ++k) rmax = std::max(rmax, std::fabs(laneOff_[k]));
        // The outermost lane needs the finest steps, and all lanes share one count because each
        // step emits a whole column.
        int segs = arcSegments(rmax, kPi * 0.5f);
        float along = start ? -1.0f : 1.0f;
        for (int j = 0; j <= segs; ++j) {
            float t = float(j) / float(segs);
            // Columns must follow the path, so a start cap opens from its tip to full width and an
            // end cap closes the other way. For a lane at 5, the first start column has sin 0 and
            // cos 1 and sits at p - 5d; the last sits at p + 5n, where the body begins. Lanes at 5
            // and -5 meet at the tip.
            float a = kPi * 0.5f * (start ? t : 1.0f - t);
            float s = std::sin(a), co = std::cos(a);
            for (int k = 0; k < laneCount_; ++k) {
                float o = laneOff_[k];
                lanes[k] = p + n * (o * s) + d * (along * std::fabs(o) * co);
            }
            column(lanes, c);
        }
        return;
    }
    SDL_Color clearC = c;
    clearC.a = 0;
    if (start) {
        // A flat cap gets its feather from an extra transparent column half_ beyond the end:
        // before the solid one at the start, after it at the end.
        if (half_ > 0) straightColumn(p - d * half_, n, clearC);
        straightColumn(p, n, c);
    } else {
        straightColumn(p, n, c);
        if (half_ > 0) straightColumn(p + d * half_, n, clearC);
    }
}

void Tessellator::joinColumns(Vec2 p, Vec2 d0, Vec2 d1, float len0, float len1, SDL_Color c,
                              const StrokeStyle& st) {
    Vec2 n0 = leftNormal(d0), n1 = leftNormal(d1);
    float cr = cross(d0, d1), dt = dot(d0, d1);
    // Turns below roughly 0.6 degrees need no corner; one column along the averaged normal joins
    // both segments.
    if (dt > 0.99995f) {
        straightColumn(p, (n0 + n1).normalized(), c);
        return;
    }
    Vec2 m = n0 + n1;
    float ml = m.magnitude();
    float miterScale;
    if (ml < 1e-4f) {   // the path folds straight back
        m = n0;
        miterScale = 0;
    } else {
        m = m / ml;
        // One over the cosine of half the turn, the stretch that puts a lane on the offset lines
        // of both segments. A right-angle turn gives 1.414.
        miterScale = 1.0f / std::max(dot(m, n0), 1e-4f);
    }
    // Tangent of half the turn, 1 for a right angle. Times a lane's offset, it tells how far along
    // the segment that lane's miter point lies. For a path folding back it becomes 0, so
    // innerScale() returns 0 and inner lanes collapse onto p.
    float tanHalf = std::sqrt(std::max(0.0f, miterScale * miterScale - 1.0f));
    float shortest = std::min(len0, len1);
    // Inner corners meet at the miter point unless that lies beyond a neighbouring segment.
    auto innerScale = [&](float o) {
        float ao = std::fabs(o);
        if (ao * tanHalf <= shortest || ao <= 0) return miterScale;
        // Limits the point to the reach of the shorter neighbour. In a right-angle turn with a
        // lane at 5 and a shortest segment of 3, the scale is sqrt(1 + 0.36), about 1.17, instead
        // of 1.41.
        return std::sqrt(1.0f + (shortest / ao) * (shortest / ao));
    };
    bool turnLeft = cr >= 0;
    // In a left turn the outer side is the right one, where offsets are negative. When align moves
    // the line to one side, there may be no outer lanes at all, and rmax below then stays 0.
    auto isOuter = [&](float o) { return turnLeft ? o < 0 : o > 0; };
    Vec2 lanes[kMaxLanes];
    // Miters over the limit, folded paths and other join styles continue to the arc below.
    if (st.join == LineJoin::Miter && miterScale > 0 && miterScale <= st.miterLimit) {
        for (int k = 0; k < laneCount_; ++k) {
            float o = laneOff_[k];
            lanes[k] = p + m * (o * (isOuter(o) ? miterScale : innerScale(o)));
        }
        column(lanes, c);
        return;
    }
    float theta = std::acos(std::clamp(dt, -1.0f, 1.0f));
    float rmax = 0;
    for (int k = 0; k < laneCount_; ++k)
        if (isOuter(laneOff_[k])) rmax = std::max(rmax, std::fabs(laneOff_[k]));
    int segs = arcSegments(rmax, theta);
    float sign = turnLeft ? 1.0f : -1.0f;
    for (int j = 0; j <= segs; ++j) {
        // Sweeps from n0 at j = 0 to n1 at j = segs. Inner lanes keep the same point in every
        // column, so the quads next to them narrow to a fan and those between two inner lanes are
        // flat and dropped.
        Vec2 dir = rotateRad(n0, sign * theta * float(j) / float(segs));
        for (int k = 0; k < laneCount_; ++k) {
            float o = laneOff_[k];
            lanes[k] = isOuter(o) ? p + dir * o : p + m * (o * innerScale(o));
        }
        column(lanes, c);
    }
}

void Tessellator::strokeLayer(const Vec2* pts, const float* widths, const SDL_Color* colors, int count,
                              const StrokeStyle& st) {
    cleanPts_.clear();
    cleanCols_.clear();
    cleanWidths_.clear();
    for (int i = 0; i < count; ++i) {
        // Unlike in fillLayer(), a broken point is skipped and the line continues through its
        // neighbours.
        if (!finite(pts[i]) || !std::isfinite(widths[i])) continue;
        if (!cleanPts_.empty() && (pts[i] - cleanPts_.back()).sqrMagnitude() < kSamePointSq) continue;
        cleanPts_.push_back(pts[i]);
        cleanCols_.push_back(colors[i]);
        cleanWidths_.push_back(widths[i]);
    }
    bool closed = st.closed;
    if (closed && cleanPts_.size() > 1 && (cleanPts_.front() - cleanPts_.back()).sqrMagnitude() < kSamePointSq) {
        cleanPts_.pop_back();
        cleanCols_.pop_back();
        cleanWidths_.pop_back();
    }
    if (cleanPts_.empty()) return;
    if (cleanPts_.size() == 1) {
        // A lone point has no direction for a cap, so it becomes a dot or nothing. The arguments
        // are passed by value, which matters because discLayer() can lead to fillLayer() clearing
        // these same arrays.
        if (st.cap == LineCap::Round && !closed) discLayer(cleanPts_[0], cleanWidths_[0] * 0.5f, cleanCols_[0]);
        return;
    }
    // Two points enclose nothing; closing them would draw the same segment back over itself.
    if (cleanPts_.size() < 3) closed = false;

    if (maxPiece_ > 0) {
        subPts_.clear();
        subCols_.clear();
        subWidths_.clear();
        size_t n = cleanPts_.size();
        // An open path has one segment fewer than points. The loop stores only each segment's
        // start and inner points, so the last point of an open path is added afterwards.
        size_t segsCount = closed ? n : n - 1;
        for (size_t i = 0; i < segsCount; ++i) {
            size_t j = (i + 1) % n;
            Vec2 a = cleanPts_[i], b = cleanPts_[j];
            int pieces = piecesFor((b - a).magnitude(), maxPiece_);
            subPts_.push_back(a);
            subCols_.push_back(cleanCols_[i]);
            subWidths_.push_back(cleanWidths_[i]);
            for (int k = 1; k < pieces; ++k) {
                float t = float(k) / float(pieces);
                subPts_.push_back(a + (b - a) * t);
                subCols_.push_back(lerpColor(cleanCols_[i], cleanCols_[j], t));
                subWidths_.push_back(lerp(cleanWidths_[i], cleanWidths_[j], t));
            }
        }
        if (!closed) {
            subPts_.push_back(cleanPts_.back());
            subCols_.push_back(cleanCols_.back());
            subWidths_.push_back(cleanWidths_.back());
        }
        cleanPts_.swap(subPts_);
        cleanCols_.swap(subCols_);
        cleanWidths_.swap(subWidths_);
    }

    const int n = int(cleanPts_.size());
    const int segs = closed ? n : n - 1;
    dirs_.resize(size_t(segs));
    lens_.resize(size_t(segs));
    for (int i = 0; i < segs; ++i) {
        Vec2 v = cleanPts_[size_t((i + 1) % n)] - cleanPts_[size_t(i)];
        lens_[size_t(i)] = v.magnitude();
        // The length cannot be zero here, because points that nearly coincide were removed above.
        dirs_[size_t(i)] = v / lens_[size_t(i)];
    }

    // Forget any earlier ribbon, or the first column would be joined to it.
    prevColumn_ = -1;
    firstColumn_ = -1;
    auto at = [&](int i) { return size_t(i); };
    if (!closed) {
        // The lanes are shared state, so they have to be set for each point's width before its cap
        // or join is emitted.
        computeLanes(cleanWidths_[0], st.align);
        capColumns(cleanPts_[0], dirs_[0], true, cleanCols_[0], st);
        for (int i = 1; i < n - 1; ++i) {
            computeLanes(cleanWidths_[at(i)], st.align);
            joinColumns(cleanPts_[at(i)], dirs_[at(i - 1)], dirs_[at(i)], lens_[at(i - 1)], lens_[at(i)],
                        cleanCols_[at(i)], st);
        }
        computeLanes(cleanWidths_[at(n - 1)], st.align);
        capColumns(cleanPts_[at(n - 1)], dirs_[at(n - 2)], false, cleanCols_[at(n - 1)], st);
    } else {
        // Each point of a closed path is a join; point 0 takes its incoming direction from the
        // last segment, and there are no caps.
        for (int i = 0; i < n; ++i) {
            int prev = (i + n - 1) % n;
            computeLanes(cleanWidths_[at(i)], st.align);
            joinColumns(cleanPts_[at(i)], dirs_[at(prev)], dirs_[at(i)], lens_[at(prev)], lens_[at(i)],
                        cleanCols_[at(i)], st);
        }
        // Close the ribbon onto its first column.
        for (int k = 0; k + 1 < laneCount_; ++k) {
            int a0 = prevColumn_ + k, a1 = a0 + 1, b0 = firstColumn_ + k, b1 = b0 + 1;
            triangle(a0, a1, b1);
            triangle(a0, b1, b0);
        }
    }
    prevColumn_ = -1;
    firstColumn_ = -1;
}

// ------------------------------------------------------------------ recorded meshes

void Tessellator::configureLike(const Tessellator& o) {
    splitOpaque_ = o.splitOpaque_;
    rowStrips_ = o.rowStrips_;
    half_ = o.half_;
    maxPiece_ = o.maxPiece_;
    // A zero view size turns off the full-cover test in fillAxisAlignedRect(), so while recording
    // no shape discards those before it.
    viewW_ = viewH_ = 0;
}

void Tessellator::copyTo(Mesh& out) const {
    // Takes only what endLayer() has moved to the output lists. Indices count from the first
    // vertex of this tessellator, and appendMesh() shifts them by its own base.
    out.verts.assign(verts_.begin(), verts_.end());
    out.indices.assign(indices_.begin(), indices_.end());
    out.runs.assign(runs_.begin(), runs_.end());
    out.rects.assign(rects_.begin(), rects_.end());
}

namespace {

SDL_Color tinted(SDL_Color c, SDL_Color t) {
    // Rounded product in which 255 acts as one: 200 with 255 stays 200, and 128 with 128 gives 64.
    auto mul = [](uint8_t a, uint8_t b) { return uint8_t((unsigned(a) * unsigned(b) + 127u) / 255u); };
    return {mul(c.r, t.r), mul(c.g, t.g), mul(c.b, t.b), mul(c.a, t.a)};
}

// Signed distance of p from the clip edge a -> b, positive inside (the clip's winding given).
float edgeSide(Vec2 a, Vec2 b, Vec2 p, float winding) { return cross(b - a, p - a) * winding; }

SDL_Vertex mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
    v.color = lerpColor(a.color, b.color, t);
    v.tex_coord = {0, 0};
    return v;
}

} // namespace

// One triangle cut to the convex clip polygon (Sutherland-Hodgman), then fanned.
void Tessellator::clippedTriangle(const SDL_Vertex* tri, const Vec2* clip, int clipCount) {
    float area = 0;
    for (int i = 0; i < clipCount; ++i) area += cross(clip[i], clip[(i + 1) % clipCount]);
    // The sign makes the inside positive for either direction of the clip polygon.
    const float winding = area >= 0 ? 1.0f : -1.0f;
    clipA_.assign(tri, tri + 3);
    for (int e = 0; e < clipCount && !clipA_.empty(); ++e) {
        Vec2 a = clip[e], b = clip[(e + 1) % clipCount];
        clipB_.clear();
        for (size_t i = 0, n = clipA_.size(); i < n; ++i) {
            const SDL_Vertex& p = clipA_[i];
            const SDL_Vertex& q = clipA_[(i + 1) % n];
            float dp = edgeSide(a, b, {p.position.x, p.position.y}, winding);
            float dq = edgeSide(a, b, {q.position.x, q.position.y}, winding);
            if (dp >= 0) clipB_.push_back(p);
            // The edge crosses the clip line, so dp and dq have different signs and dp - dq is not
            // zero. Distances of 3 and -1 give t = 0.75. edgeSide() is scaled by the clip edge's
            // length, but that factor cancels in the ratio.
            if ((dp >= 0) != (dq >= 0)) clipB_.push_back(mix(p, q, dp / (dp - dq)));
        }
        clipA_.swap(clipB_);
    }
    if (clipA_.size() < 3) return;
    int base = int(verts_.size());
    // The vertices go in before the fan is made, since triangle() reads positions and alphas from
    // verts_. A triangle cut by a convex polygon stays convex, so a fan from its first vertex
    // covers it.
    for (const SDL_Vertex& v : clipA_) verts_.push_back(v);
    for (int i = 1; i + 1 < int(clipA_.size()); ++i) triangle(base, base + i, base + i + 1);
}

void Tessellator::appendMesh(const Mesh& mesh, const Affine2& m, SDL_Color tint, const Vec2* clip, int clipCount) {
    if (mesh.empty()) return;
    // Ends whatever is still queued, so the mesh is drawn after it.
    endLayer();
    const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const bool keepsAxes = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    // The clip's bounds, and whether it is exactly that rectangle (rectangles cut by it).
    float cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    bool clipIsBox = false;
    if (clip && clipCount >= 3) {
        cx0 = cx1 = clip[0].x;
        cy0 = cy1 = clip[0].y;
        for (int i = 1; i < clipCount; ++i) {
            cx0 = std::min(cx0, clip[i].x), cx1 = std::max(cx1, clip[i].x);
            cy0 = std::min(cy0, clip[i].y), cy1 = std::max(cy1, clip[i].y);
        }
        // Four points, each on a corner of the bounds, let rectangles be cut by plain min and max
        // instead of being turned into triangles.
        clipIsBox = clipCount == 4;
        for (int i = 0; i < clipCount && clipIsBox; ++i)
            clipIsBox = (std::fabs(clip[i].x - cx0) < 1e-3f || std::fabs(clip[i].x - cx1) < 1e-3f) &&
                        (std::fabs(clip[i].y - cy0) < 1e-3f || std::fabs(clip[i].y - cy1) < 1e-3f);
    } else {
        // Fewer than three points enclose no area; the mesh is then drawn unclipped.
        clip = nullptr;
    }
    auto map = [&](const SDL_Vertex& v) {
        SDL_Vertex o = v;
        Vec2 p = m.apply({v.position.x, v.position.y});
        o.position = {p.x, p.y};
        if (!plainTint) o.color = tinted(v.color, tint);
        return o;
    };
    // Every vertex mapped once; triangles wholly inside the clip use them as they are.
    const int base = int(verts_.size());
    // Keeps the mesh's vertex order, so mesh index i becomes base + i.
    for (const SDL_Vertex& v : mesh.verts) verts_.push_back(map(v));
    auto inside = [&](int i) {
        const SDL_FPoint p = verts_[size_t(i)].position;
        return p.x >= cx0 && p.x <= cx1 && p.y >= cy0 && p.y <= cy1;
    };
    // Wholly off the output: every corner beyond the same edge.
    const bool cull = cullW_ > 0 && cullH_ > 0;
    auto offOutput = [&](int i0, int i1, int i2) {
        const SDL_FPoint a = verts_[size_t(i0)].position, b = verts_[size_t(i1)].position, c = verts_[size_t(i2)].position;
        constexpr float e = 2;   // feathers reach a pixel out
        return (a.x < -e && b.x < -e && c.x < -e) || (a.y < -e && b.y < -e && c.y < -e) ||
               (a.x > cullW_ + e && b.x > cullW_ + e && c.x > cullW_ + e) ||
               (a.y > cullH_ + e && b.y > cullH_ + e && c.y > cullH_ + e);
    };
    for (const Run& run : mesh.runs) {
        if (run.mode == Run::Rects) {
            for (int k = run.start; k < run.start + run.count; ++k) {
                const FillRect& fr = mesh.rects[size_t(k)];
                SDL_Color c = plainTint ? fr.c : tinted(fr.c, tint);
                Vec2 p0 = m.apply({fr.r.x0, fr.r.y0}), p1 = m.apply({fr.r.x1, fr.r.y1});
                // A mirroring transform can swap the two corners, so they are sorted again.
                Rectf r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
                if (cull && keepsAxes && (r.x1 < 0 || r.y1 < 0 || r.x0 > cullW_ || r.y0 > cullH_)) continue;
                // A rectangle stays one only if it is still axis-aligned and opaque after tinting,
                // and any clip is a box; Rects runs carry no blending.
                if (keepsAxes && c.a == 255 && (!clip || clipIsBox)) {
                    if (clip) r = {std::max(r.x0, cx0), std::max(r.y0, cy0), std::min(r.x1, cx1), std::min(r.y1, cy1)};
                    if (r.x1 > r.x0 && r.y1 > r.y0) rectLayer_.push_back({r, c});
                    continue;
                }
                // Turned, translucent or cut by a slanted clip: two triangles.
                SDL_Vertex q[4];
                Vec2 corners[4] = {{fr.r.x0, fr.r.y0}, {fr.r.x1, fr.r.y0}, {fr.r.x1, fr.r.y1}, {fr.r.x0, fr.r.y1}};
                for (int i = 0; i < 4; ++i) {
                    Vec2 p = m.apply(corners[i]);
                    q[i].position = {p.x, p.y};
                    q[i].color = c;
                    q[i].tex_coord = {0, 0};
                }
                SDL_Vertex t0[3] = {q[0], q[1], q[2]}, t1[3] = {q[0], q[2], q[3]};
                if (clip) {
                    clippedTriangle(t0, clip, clipCount);
                    clippedTriangle(t1, clip, clipCount);
                } else {
                    int b = int(verts_.size());
                    for (const SDL_Vertex& v : q) verts_.push_back(v);
                    triangle(b, b + 1, b + 2);
                    triangle(b, b + 2, b + 3);
                }
            }
            endLayer();
            continue;
        }
        // The bound k + 2 makes sure that only whole triples of indices are read.
        for (int k = run.start; k + 2 < run.start + run.count; k += 3) {
            int i0 = base + mesh.indices[size_t(k)], i1 = base + mesh.indices[size_t(k + 1)],
                i2 = base + mesh.indices[size_t(k + 2)];
            if (cull && offOutput(i0, i1, i2)) continue;
            // A box is convex, so three corners inside it put the whole triangle inside. With a
            // clip of another shape every triangle goes through the cutting.
            if (!clip || (clipIsBox && inside(i0) && inside(i1) && inside(i2))) {
                triangle(i0, i1, i2);
                continue;
            }
            // Copied out of verts_, because clippedTriangle() appends to that vector and a
            // reallocation would leave pointers into it dangling.
            SDL_Vertex tri[3] = {verts_[size_t(i0)], verts_[size_t(i1)], verts_[size_t(i2)]};
            clippedTriangle(tri, clip, clipCount);
        }
        // Ending the layer after each recorded run keeps the mesh's runs in their order, even when
        // tinting moves opaque triangles to the blended layer.
        endLayer();
    }
}

} // namespace eng
