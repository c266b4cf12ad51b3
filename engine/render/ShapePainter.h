#pragma once
// Draws the procedural shapes of Shape.h through a Tessellator: the outline of the shape is
// built in local units (curves with as many segments as their size on screen needs), mapped
// to pixels, filled, and stroked with its outline. Outlines lie inside the shape's edge, so a
// sprite's silhouette is exactly its size, whatever its outline (and matches its collider).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Shape.h"
#include "engine/render/Tessellator.h"

namespace eng {

class ShapePainter {
public:
    explicit ShapePainter(Tessellator& tess);
    ~ShapePainter();

    // `size` replaces shape.size (a UI image fills its rectangle); polygon points are
    // multiplied by `pointScale` (a UI image's polygon is given in rectangle sizes).
    // `tint` multiplies the shape's colours; its alpha also fades the outline.
    //
    // Pictures and patterns are drawn from their kept tessellation: a picture is tessellated
    // again only when its size on screen has changed by more than a quarter since (or it is
    // turned differently), or after it went unused for kIdleFrames frames.
    void draw(const Shape& shape, Vec2 size, Vec2 pointScale, const Affine2& toPx, Color tint);

    static constexpr int kIdleFrames = 300;
    // Ages the kept tessellations (once a frame).
    void endFrame();
    void releaseCaches() { cache_.clear(); }
    size_t cachedPictures() const { return cache_.size(); }
    // Tessellations of pictures made since the painter was made (each cache miss counts one).
    int pictureRecords() const { return records_; }

private:
    struct CachedMesh {
        Tessellator::Mesh mesh;
        Affine2 linear;        // the mapping it was tessellated with (no translation)
        float feather = -1;
        int lastUsed = 0;
    };
    // The kept mesh of `pic` for the linear mapping `linear`, and in `m` how its pixels map
    // to those of `linear` (translation 0).
    const Tessellator::Mesh& meshFor(const Picture& pic, const Affine2& linear, Affine2& m);
    void recordLayers(const Picture& pic, const Affine2& toPx, Color tint, int depth);
    void drawPicture(const Shape& s, Vec2 size, const Affine2& toPx, Color tint);
    void drawPattern(const Shape& s, Vec2 size, const Affine2& toPx, Color tint);
    void drawBasic(const Shape& shape, Vec2 size, Vec2 pointScale, const Affine2& toPx, Color tint);

    void buildContour(const Shape& shape, Vec2 size, Vec2 pointScale, float pxPerUnit, Color tint);
    void ellipse(Vec2 centre, Vec2 radii, float pxPerUnit);
    void arc(Vec2 centre, float radius, float fromDeg, float toDeg, float pxPerUnit);
    void strokeOutline(float widthPx, Color color, bool inside);

    Tessellator* tess_;
    std::unordered_map<uint64_t, CachedMesh> cache_;
    std::unique_ptr<Tessellator> recordTess_;      // made at the first picture
    std::unique_ptr<ShapePainter> recordPainter_;
    int frame_ = 0;
    int records_ = 0;
    std::vector<Vec2> local_, px_;
    std::vector<SDL_Color> cols_;
    std::vector<float> widths_;
    bool perVertexColor_ = false;
};

} // namespace eng
