#pragma once
// Turns filled contours and thick polylines, given in output pixels, into triangles for
// SoftRaster or SDL_RenderGeometry. Anti-aliasing without shaders: every edge gets a feather
// band one pixel wide, centred on the edge, whose outer vertices are fully transparent, so
// the rasteriser's colour interpolation fades the edge over one pixel at any zoom. Lines
// thinner than a pixel are drawn two pixels wide, peaking at their coverage as alpha.
//
// Coordinates are SDL's: pixels, origin top-left, y down. The buffers are kept between
// frames, so a running game does not allocate here once they have grown.

#include <SDL_render.h>

#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Maps local coordinates to output pixels: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    float det() const { return a * d - b * c; }
    // Pixels per local unit along the local x and y axes.
    float scaleX() const { return std::sqrt(a * a + c * c); }
    float scaleY() const { return std::sqrt(b * b + d * d); }
    // This mapping followed by `outer`.
    Affine2 then(const Affine2& o) const {
        return {o.a * a + o.b * c, o.a * b + o.b * d, o.c * a + o.d * c,
                o.c * b + o.d * d, o.a * tx + o.b * ty + o.tx, o.c * tx + o.d * ty + o.ty};
    }
    static Affine2 scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
};

enum class LineJoin { Round, Miter };   // a miter sharper than the limit becomes round
enum class LineCap { Round, Butt };

struct StrokeStyle {
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
    bool closed = false;
    // Where the width lies across the path: 0 centred, +1 wholly on the left of the direction
    // of travel (x' = -dy, y' = dx), -1 wholly on the right. Outlines use it to stay inside.
    float align = 0;
    float miterLimit = 2.5f;
};

SDL_Color toSdl(Color c);

class Tessellator {
public:
    // Width of the anti-aliasing band in pixels; 0 draws hard edges (lowest quality).
    void setFeather(float px) { half_ = px > 0 ? px * 0.5f : 0.0f; }
    float feather() const { return half_ * 2.0f; }
    // Longest straight piece emitted, in pixels (0 = no limit). The software rasteriser
    // scans each triangle's bounding box, so long diagonal slivers are split.
    void setMaxPiece(float px) { maxPiece_ = px; }

    // Opaque triangles drawn apart from blended ones, and opaque axis-aligned rectangles as
    // filled rectangles: SDL's software rasteriser blends each triangle through a temporary
    // surface of its bounding box, several times slower, and fills rectangles fastest.
    void setSplitOpaque(bool on) { splitOpaque_ = on; }
    // The output's size in pixels (0 = unknown). An opaque rectangle that covers all of it
    // (the backdrop) drops everything batched before it, which it would hide.
    void setViewport(float w, float h) { viewW_ = w, viewH_ = h; }
    // The output's size for appended meshes: their triangles wholly outside it are dropped
    // (a backdrop picture is wider than the view). 0 keeps everything.
    void setCullBounds(float w, float h) { cullW_ = w, cullH_ = h; }
    // Convex fills cut into triangles that each span few pixel rows, all across the shape,
    // rather than strips across its long axis: a rasteriser that walks rows (SoftRaster)
    // pays per row of each triangle, SDL's per pixel of its bounding box.
    void setRowStrips(bool on) { rowStrips_ = on; }

    void clear() {
        verts_.clear();
        indices_.clear();
        runs_.clear();
        rects_.clear();
    }
    bool empty() const { return runs_.empty(); }
    // Moves every vertex (SDL's software rasteriser truncates positions to whole pixels;
    // half a pixel turns that into rounding).
    void translateAll(Vec2 d) {
        for (auto& v : verts_) v.position.x += d.x, v.position.y += d.y;
    }
    const std::vector<SDL_Vertex>& vertices() const { return verts_; }
    const std::vector<int>& indices() const { return indices_; }
    // Axis-aligned opaque rectangles to fill with one colour each (edges in pixels).
    struct Rectf {
        float x0, y0, x1, y1;
    };
    struct FillRect {
        Rectf r;
        SDL_Color c;
    };
    const std::vector<FillRect>& rects() const { return rects_; }
    // Consecutive stretches drawn the same way, in drawing order: opaque or blended
    // triangles (start and count in indices()), or filled rectangles (in rects()).
    struct Run {
        enum Mode { Opaque, Blend, Rects } mode;
        int start, count;
    };
    const std::vector<Run>& runs() const { return runs_; }

    // A simple polygon (either winding). `colors` may be null for a uniform `color`. `inset`
    // moves the edge inwards by that many pixels (a fill under an outline); `hardEdge` skips
    // the feather (an edge hidden under an opaque outline needs none).
    void fill(const Vec2* pts, const SDL_Color* colors, SDL_Color color, int count, bool convex,
              float inset = 0, bool hardEdge = false);
    // A thick polyline with a width in pixels and a colour per point.
    void stroke(const Vec2* pts, const float* widths, const SDL_Color* colors, int count,
                const StrokeStyle& style);
    void disc(Vec2 centre, float radius, SDL_Color color);
    // An opaque rectangle of whole pixels (the frame's clear), filled as one rectangle.
    void fillRect(Rectf r, SDL_Color color);

    // Segments for an arc of `angle` radians at `radius` pixels, close to the true curve
    // within a fraction of a pixel.
    static int arcSegments(float radiusPx, float angle);

    // A batch kept to be drawn again: a picture tessellated once (ShapePainter's cache).
    struct Mesh {
        std::vector<SDL_Vertex> verts;
        std::vector<int> indices;
        std::vector<Run> runs;
        std::vector<FillRect> rects;
        void clear() {
            verts.clear();
            indices.clear();
            runs.clear();
            rects.clear();
        }
        bool empty() const { return runs.empty(); }
    };
    // The same feather, piece length and batching as `other` (no viewport: a recording keeps
    // everything).
    void configureLike(const Tessellator& other);
    // Copies the batch into `out` (its buffers are reused).
    void copyTo(Mesh& out) const;
    // Adds `mesh` mapped by `m` (its pixels to output pixels), its colours multiplied by
    // `tint`. With `clip` (a convex polygon of `clipCount` points in output pixels), only
    // what lies inside it. Rectangles stay rectangles when `m` keeps the axes.
    void appendMesh(const Mesh& mesh, const Affine2& m, SDL_Color tint, const Vec2* clip = nullptr,
                    int clipCount = 0);

private:
    void fillLayer(const Vec2* pts, const SDL_Color* colors, SDL_Color color, int count, bool convex, float inset,
                   bool hardEdge);
    void strokeLayer(const Vec2* pts, const float* widths, const SDL_Color* colors, int count, const StrokeStyle& st);
    void discLayer(Vec2 centre, float radius, SDL_Color color);
    void endLayer();
    bool fillAxisAlignedRect(float half, float inset);
    int addVertex(Vec2 p, SDL_Color c);
    void triangle(int i0, int i1, int i2);
    void triangulateConvex(int base, int n);
    bool triangulateEars(int base, int n, bool ccw);
    void column(const Vec2* lanes, SDL_Color c);
    void computeLanes(float width, float align);
    void joinColumns(Vec2 p, Vec2 d0, Vec2 d1, float len0, float len1, SDL_Color c, const StrokeStyle& st);
    void capColumns(Vec2 p, Vec2 d, bool start, SDL_Color c, const StrokeStyle& st);
    void straightColumn(Vec2 p, Vec2 n, SDL_Color c);
    void clippedTriangle(const SDL_Vertex* tri, const Vec2* clip, int clipCount);

    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    std::vector<Run> runs_;
    std::vector<int> opaqueLayer_, blendLayer_;
    std::vector<FillRect> rects_, rectLayer_;
    bool splitOpaque_ = false;
    float viewW_ = 0, viewH_ = 0;
    float cullW_ = 0, cullH_ = 0;
    bool rowStrips_ = false;
    float half_ = 0.5f;
    float maxPiece_ = 0;

    // Scratch, reused.
    std::vector<Vec2> pts_, offs_, cleanPts_;
    std::vector<SDL_Color> cleanCols_;
    std::vector<float> cleanWidths_, lens_;
    std::vector<Vec2> dirs_;
    std::vector<int> ear_;
    std::vector<Vec2> subPts_;
    std::vector<SDL_Color> subCols_;
    std::vector<float> subWidths_;
    std::vector<SDL_Vertex> clipA_, clipB_;

    // The stroke being built: lane offsets and alphas across the line, the previous column.
    static constexpr int kMaxLanes = 4;
    int laneCount_ = 0;
    float laneOff_[kMaxLanes] = {};
    float laneAlpha_[kMaxLanes] = {};
    int prevColumn_ = -1;
    int firstColumn_ = -1;
};

} // namespace eng
