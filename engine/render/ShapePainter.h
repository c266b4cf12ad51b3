#pragma once
// Draws the procedural shapes of Shape.h through a Tessellator: the outline of the shape is
// built in local units (curves with as many segments as their size on screen needs), mapped
// to pixels, filled, and stroked with its outline. Outlines lie inside the shape's edge, so a
// sprite's silhouette is exactly its size, whatever its outline (and matches its collider).

#include <vector>

#include "engine/render/Shape.h"
#include "engine/render/Tessellator.h"

namespace eng {

class ShapePainter {
public:
    explicit ShapePainter(Tessellator& tess) : tess_(&tess) {}

    // `size` replaces shape.size (a UI image fills its rectangle); polygon points are
    // multiplied by `pointScale` (a UI image's polygon is given in rectangle sizes).
    // `tint` multiplies the shape's colours; its alpha also fades the outline.
    void draw(const Shape& shape, Vec2 size, Vec2 pointScale, const Affine2& toPx, Color tint);

private:
    void buildContour(const Shape& shape, Vec2 size, Vec2 pointScale, float pxPerUnit, Color tint);
    void ellipse(Vec2 centre, Vec2 radii, float pxPerUnit);
    void arc(Vec2 centre, float radius, float fromDeg, float toDeg, float pxPerUnit);
    void strokeOutline(float widthPx, Color color, bool inside);

    Tessellator* tess_;
    std::vector<Vec2> local_, px_;
    std::vector<SDL_Color> cols_;
    std::vector<float> widths_;
    bool perVertexColor_ = false;
};

} // namespace eng
