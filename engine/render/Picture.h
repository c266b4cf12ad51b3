#pragma once
// A picture made of shapes: a skyline, a mountain range, a decor piece, drawn as one sprite or
// UI image. It is tessellated once and the triangles are kept (ShapePainter's cache), so a
// backdrop of hundreds of shapes costs a copy of its vertices per frame, not their outlines.
// A picture is immutable once it is shared (Shape holds it as a pointer to const); build a
// new one to change it.
//
// Layers are drawn in order, each shape placed at `position`, turned by `angle` degrees and
// scaled by `scale` in the picture's own units. `size` is the picture's frame, centred on its
// origin: a UI image or a sprite with another size stretches the frame to it, a pattern fits
// it to one tile. A layer that is itself a picture is drawn in place.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Shape.h"

namespace eng {

struct PictureLayer {
    Shape shape;
    Color color = Color::white();
    Vec2 position;
    float angle = 0;
    Vec2 scale{1, 1};
};

class Picture {
public:
    explicit Picture(Vec2 frame) : size_(frame), id_(nextId()) {}

    Picture& add(Shape s, Color c = Color::white(), Vec2 position = {}, float angle = 0, Vec2 scale = {1, 1}) {
        layers_.push_back({std::move(s), c, position, angle, scale});
        measured_ = false;
        return *this;
    }

    const std::vector<PictureLayer>& layers() const { return layers_; }
    Vec2 size() const { return size_; }
    // Unique in the run: the key of the picture's tessellation.
    uint64_t id() const { return id_; }
    // Radius around the origin that holds every layer (culling).
    float extent() const {
        measure();
        return extent_;
    }
    // A box around the origin that holds every layer (whether tiles reach past their frame).
    Vec2 boundsMin() const {
        measure();
        return min_;
    }
    Vec2 boundsMax() const {
        measure();
        return max_;
    }

private:
    void measure() const;
    static uint64_t nextId() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    std::vector<PictureLayer> layers_;
    Vec2 size_;
    uint64_t id_;
    mutable bool measured_ = false;
    mutable float extent_ = 0;
    mutable Vec2 min_, max_;
};

using PictureRef = std::shared_ptr<const Picture>;

inline Shape Shape::fromPicture(std::shared_ptr<const Picture> p) {
    Shape s;
    s.kind = ShapeKind::PictureShape;
    s.size = p ? p->size() : Vec2{1, 1};
    s.picture = std::move(p);
    return s;
}

// Radius around a shape's origin that holds all of it, in its local units.
float shapeExtent(const Shape& s);

} // namespace eng
